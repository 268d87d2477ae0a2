// Lines measured and drawn anti-aliased with FreeType, white with the coverage in alpha.
#include "platform/freetype/freetype_text.h"

#include <algorithm>

#include "platform/freetype/freetype_face.h"
#include "platform/freetype/line_shape.h"

namespace zenvi::platform::freetype {

namespace {

// Sizes beyond this are clamped: nothing in the game is that big, and FreeType would allocate a lot.
constexpr int kLargestSize = 512;
// A line of more pixels than this is not drawn (a 16384 × 4096 texture is 256 MB).
constexpr long long kLargestLine = 16384ll * 4096;

int floorPixels(int value) { return (value & -64) / 64; }

// Adds a glyph's coverage to the line: where glyphs overlap, their coverage bits are or-ed, as lines have
// always been drawn. y counts rows from the top.
void stamp(Texture& line, const GlyphImage& glyph, int left, int top) {
    const int fromX = std::max(0, -left), toX = std::min(glyph.box.width, line.width() - left);
    const int fromY = std::max(0, -top), toY = std::min(glyph.box.rows, line.height() - top);
    for (int row = fromY; row < toY; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::ptrdiff_t>(row) * glyph.box.width;
        const int y = line.height() - 1 - (top + row);
        for (int column = fromX; column < toX; ++column) {
            Pixel p = line.at(left + column, y);
            p.a |= coverage[column];
            line.set(left + column, y, p);
        }
    }
}

}  // namespace

std::filesystem::path FreeTypeTextRasterizer::defaultFont(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<FreeTypeTextRasterizer> FreeTypeTextRasterizer::open(const std::filesystem::path& regular,
                                                                     const std::filesystem::path& bold,
                                                                     std::string* error) {
    std::shared_ptr<Library> library = Library::open(error);
    if (!library) return nullptr;
    std::unique_ptr<Face> regularFace = Face::open(library, regular, error);
    if (!regularFace) return nullptr;
    std::unique_ptr<Face> boldFace = Face::open(library, bold, error);
    if (!boldFace) return nullptr;
    return std::make_unique<FreeTypeTextRasterizer>(Key{}, std::move(regularFace), std::move(boldFace));
}

FreeTypeTextRasterizer::FreeTypeTextRasterizer(Key, std::unique_ptr<Face> regular, std::unique_ptr<Face> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

FreeTypeTextRasterizer::~FreeTypeTextRasterizer() = default;

Face& FreeTypeTextRasterizer::face(bool bold, int pixelSize) {
    Face& chosen = bold ? *bold_ : *regular_;
    chosen.setSize(std::clamp(pixelSize, 1, kLargestSize));
    return chosen;
}

int FreeTypeTextRasterizer::lineWidth(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return 0;
    const std::optional<LineShape> shape = shapeLine(face(bold, pixelSize), utf8);
    return shape ? shape->width() : 0;
}

int FreeTypeTextRasterizer::lineHeight(int pixelSize) { return face(false, pixelSize).height(); }

Texture FreeTypeTextRasterizer::renderLine(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty() || pixelSize < 1) return {};
    Face& drawn = face(bold, pixelSize);
    const std::optional<LineShape> shape = shapeLine(drawn, utf8);
    if (!shape || shape->width() == 0 || static_cast<long long>(shape->width()) * shape->height() > kLargestLine)
        return {};
    Texture line(shape->width(), shape->height());
    std::fill(line.pixels().begin(), line.pixels().end(), Pixel{255, 255, 255, 0});
    for (const PlacedGlyph& placed : shape->glyphs) {
        const std::optional<GlyphImage> glyph = drawn.image(placed.glyph);
        if (!glyph) return {};
        stamp(line, *glyph, floorPixels(placed.penX) + glyph->box.left - shape->minX,
              drawn.ascent() - glyph->box.top - shape->minY);
    }
    return line;
}

}  // namespace zenvi::platform::freetype
