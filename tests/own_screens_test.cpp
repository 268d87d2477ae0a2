// The own pictures' screens' arithmetic: their scene names, the crop view between screen and picture, the
// pictures as textures, and the zoom the wheel and a pinch report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "own/check_copy.h"
#include "own/crop_view.h"
#include "own/suitability.h"
#include "own/picture_texture.h"
#include "own/rgba_picture.h"
#include "platform/input.h"
#include "scenes/own_scene_names.h"

namespace zenvi::testing {
namespace {

TEST(OwnSceneNamesTest, OnlyOwnAndADecimalIdNameAnOwnPuzzle) {
    const struct {
        const char* name;
        std::optional<int> id;
    } cases[] = {{"Own1", 1},           {"Own42", 42},          {"Own100", 100},        {"Own0", 0},
                 {"Own", std::nullopt}, {"Own07", std::nullopt}, {"Own-3", std::nullopt}, {"Own+3", std::nullopt},
                 {"Own3x", std::nullopt}, {"OwnPictures", std::nullopt}, {"OwnCrop", std::nullopt},
                 {"own3", std::nullopt}, {"Own9999999999", std::nullopt}, {"1-1x2", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(scenes::ownPuzzleId(c.name), c.id) << c.name;
    EXPECT_EQ(scenes::ownPuzzleId(scenes::ownPuzzleScene(57)), 57);
}

TEST(CropViewTest, MapsThePictureAndItsFrameOntoTheScreenWithYTurnedOver) {
    // 2000 × 1000 into a 1000 × 800 box at (540, 1200): half a screen pixel a picture pixel, 1000 × 500.
    const own::CropView view = own::CropView::fitted(2000, 1000, {540.0f, 1200.0f}, {1000.0f, 800.0f});
    EXPECT_FLOAT_EQ(view.scale, 0.5f);
    EXPECT_EQ(view.pictureRect(), (platform::Rect{40.0f, 950.0f, 1000.0f, 500.0f}));
    // The frame's top left corner is 200 pixels down the picture: 100 screen pixels below its top edge.
    EXPECT_EQ(view.frameRect({400.0f, 200.0f, 600.0f, 600.0f}), (platform::Rect{240.0f, 1050.0f, 300.0f, 300.0f}));
    const platform::Vec2 corner = view.toSource({40.0f, 1450.0f});
    EXPECT_FLOAT_EQ(corner.x, 0.0f);
    EXPECT_FLOAT_EQ(corner.y, 0.0f);
    const platform::Vec2 move = view.toSourceMove({10.0f, 10.0f});  // right and up on the screen
    EXPECT_FLOAT_EQ(move.x, 20.0f);
    EXPECT_FLOAT_EQ(move.y, -20.0f);
    // A tall picture is held by the box's height.
    EXPECT_FLOAT_EQ(own::CropView::fitted(300, 1600, {0.0f, 0.0f}, {1000.0f, 800.0f}).scale, 0.5f);
    EXPECT_FLOAT_EQ(own::CropView::fitted(0, 0, {0.0f, 0.0f}, {1000.0f, 800.0f}).scale, 1.0f);
}

own::RgbaPicture twoRows() {
    // A red top row and a blue bottom row, four pixels wide; the last column of each half transparent.
    own::RgbaPicture picture{4, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool top = y == 0;
            picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(top ? 255 : 0), 0,
                                                         static_cast<std::uint8_t>(top ? 0 : 255),
                                                         static_cast<std::uint8_t>(x == 3 ? 0 : 255)});
        }
    return picture;
}

TEST(PictureTextureTest, AShrunkPictureAveragesWhatEachTexelCoversAndIsNeverEnlarged) {
    const auto whole = own::fittedTextureOf(twoRows(), 4, 2);
    ASSERT_EQ(whole->width(), 4);
    ASSERT_EQ(whole->height(), 2);
    EXPECT_EQ(whole->at(0, 1), (platform::Pixel{255, 0, 0, 255}));  // the top row, last in the texture
    EXPECT_EQ(whole->at(0, 0), (platform::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(whole->at(3, 0).a, 0);

    const auto half = own::fittedTextureOf(twoRows(), 2, 100);  // held by the width: 2 × 1
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(half->at(0, 0), (platform::Pixel{128, 0, 128, 255}));
    EXPECT_EQ(half->at(1, 0), (platform::Pixel{128, 0, 128, 128}));
    // Never enlarged; nothing from nothing or from pixels that do not match the size.
    EXPECT_EQ(own::fittedTextureOf(twoRows(), 400, 400)->width(), 4);
    EXPECT_TRUE(own::fittedTextureOf(own::RgbaPicture{}, 10, 10)->empty());
    EXPECT_TRUE(own::fittedTextureOf(own::RgbaPicture{3, 3, std::vector<std::uint8_t>(5)}, 10, 10)->empty());
}

TEST(InputZoomTest, AFramesWheelNotchesAndPinchStepsMultiplyAndLastThatFrameOnly) {
    platform::Input input;
    EXPECT_FLOAT_EQ(input.zoomThisFrame(), 1.0f);
    input.zoomBy(2.0f, {10.0f, 20.0f});
    input.zoomBy(1.5f, {30.0f, 40.0f});
    input.zoomBy(0.0f, {0.0f, 0.0f});  // no factor at all is no zoom
    EXPECT_FLOAT_EQ(input.zoomThisFrame(), 3.0f);
    EXPECT_EQ(input.zoomCentre(), (platform::Vec2{30.0f, 40.0f}));
    input.endFrame();
    EXPECT_FLOAT_EQ(input.zoomThisFrame(), 1.0f);
}

}  // namespace
}  // namespace zenvi::testing

namespace zenvi::testing {
namespace {

// A photo of 3000 × 2000 with detail everywhere: stripes of every pitch, so that shrinking shows.
own::RgbaPicture detailedPhoto() {
    own::RgbaPicture photo{3000, 2000, std::vector<std::uint8_t>(3000u * 2000u * 4u)};
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) {
            std::uint8_t* const p = photo.pixels.data() + (static_cast<std::size_t>(y) * photo.width + x) * 4;
            p[0] = static_cast<std::uint8_t>((x * 255) / photo.width);
            p[1] = static_cast<std::uint8_t>((x / (1 + y / 200)) % 2 * 200);
            p[2] = static_cast<std::uint8_t>((y * 255) / photo.height);
            p[3] = 255;
        }
    return photo;
}

double meanDifference(const own::RgbaPicture& a, const own::RgbaPicture& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

TEST(CheckCopyTest, TheCheckCutsFromTheSmallerCopyOnlyWhileItHoldsTheGridsPixels) {
    EXPECT_FALSE(own::checkCopyOf(own::blankPicture(2048, 1000)).picture.valid());  // small enough as it is
    const own::RgbaPicture photo = detailedPhoto();
    const own::CheckCopy copy = own::checkCopyOf(photo);
    ASSERT_TRUE(copy.picture.valid());
    EXPECT_EQ(copy.picture.width, 2048);

    // The largest 3×3 frame (2000 across, 1365 in the copy, 960 needed): nearly the photo's own cut, within 3 %
    // of the range even where stripes one pixel apart alias, and the same tiles marked.
    const own::CropFrame largest = own::largestCentredCrop(photo.width, photo.height, own::OwnGrid::Rotate3x3);
    const own::RgbaPicture fromCopy = own::cutForCheck(photo, copy, largest, own::OwnGrid::Rotate3x3);
    const own::RgbaPicture fromPhoto = own::cropAndScale(photo, largest, own::OwnGrid::Rotate3x3);
    ASSERT_EQ(fromCopy.width, fromPhoto.width);
    EXPECT_LT(meanDifference(fromCopy, fromPhoto), 0.03 * 255.0);
    const own::Suitability checkedCopy = own::checkSuitability(fromCopy, own::OwnGrid::Rotate3x3);
    const own::Suitability checkedPhoto = own::checkSuitability(fromPhoto, own::OwnGrid::Rotate3x3);
    ASSERT_EQ(checkedCopy.tiles.size(), checkedPhoto.tiles.size());
    for (std::size_t i = 0; i < checkedCopy.tiles.size(); ++i) EXPECT_EQ(checkedCopy.tiles[i].marked, checkedPhoto.tiles[i].marked) << i;

    // Zoomed in to 1200 across (820 in the copy): cut from the photo itself, exactly as it will be kept.
    const own::CropFrame close{900.0f, 400.0f, 1200.0f, 1200.0f};
    EXPECT_EQ(own::cutForCheck(photo, copy, close, own::OwnGrid::Rotate3x3).pixels,
              own::cropAndScale(photo, close, own::OwnGrid::Rotate3x3).pixels);
}

}  // namespace
}  // namespace zenvi::testing
