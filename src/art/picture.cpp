// The pictures' public face: shapes from names, and painting a name at a size.
#include "art/picture.h"

#include <array>
#include <cstdint>

#include "art/paint_canvas.h"
#include "art/picture_names.h"
#include "art/themes.h"

namespace zenvi::art {
namespace {

// Turns a name into pixels. One recipe read from the name picks the theme painter, seeds its
// random generator and sets the variant; the painter fills a canvas, which is then rendered to a
// texture. The shape and theme queries read the same recipe, but the size painted comes from the
// caller.
constexpr int kLargestSide = 16384;
constexpr std::int64_t kMostPixels = std::int64_t{64} << 20;

}  // namespace

namespace easel {

void paintTheme(int theme, Canvas& canvas, Rng& rng, int variant) {
    using Painter = void (*)(Canvas&, Rng&, int);
    static constexpr std::array<Painter, 14> kPainters{
        paintDawnMountains, paintSeaAndSails, paintAutumnForest, paintNightCity,     paintDesert,
        paintCoralReef,     paintSpace,       paintFlowerMeadow, paintWinterVillage, paintTropicalIsland,
        paintStainedGlass,  paintLanterns,    paintFarmFields,   paintAurora};
    // Themes count from 1 and the table from 0, so 14 lands on entry 13; a number outside 1..14
    // falls back to the first painter.
    const int index = theme >= 1 && theme <= 14 ? theme - 1 : 0;
    kPainters[static_cast<std::size_t>(index)](canvas, rng, variant);
}

}  // namespace easel

PictureShape pictureShapeOf(std::string_view name) { return recipeOf(name).shape; }

int themeOf(std::string_view name) { return recipeOf(name).theme; }

platform::Texture paintPicture(std::string_view name, int width, int height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return {};
    // 16384 by 4096 is exactly the limit and is still painted.
    if (static_cast<std::int64_t>(width) * height > kMostPixels) return {};
    const PictureRecipe recipe = recipeOf(name);
    easel::Canvas canvas(easel::Frame{width, height});
    easel::Rng rng(recipe.seed);
    easel::paintTheme(recipe.theme, canvas, rng, recipe.variant);
    return canvas.render(static_cast<std::uint32_t>(recipe.seed >> 32));
}

}  // namespace zenvi::art
