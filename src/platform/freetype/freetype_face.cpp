// FreeType faces sized on demand; glyphs loaded with light hinting, as lines have always been measured.
#include "platform/freetype/freetype_face.h"

#include FT_ADVANCES_H

#include <algorithm>
#include <utility>

namespace zenvi::platform::freetype {

namespace {

// Opens scalable fonts through FreeType and gives glyph measurements and grey coverage images at
// one pixel size at a time. Each Face shares ownership of its Library, so FreeType shuts down only
// after its last face is gone. Set a size before asking for metrics or images; a new size empties
// the metrics cache. Both load into the face's single glyph slot and copy out what they need, so a
// face must not be used by two threads at once.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// Whole pixels below and above a 26.6 value.
int floorPixels(FT_Pos value) { return static_cast<int>((value & -64) / 64); }
// Works below zero too, because floorPixels clears the fraction bits before dividing: 65 gives 2,
// and -10 gives 0.
int ceilPixels(FT_Pos value) { return floorPixels(value + 63); }

// A 16.16 advance in 26.6, rounded through a float as the shaper that measured lines before did: widths
// depend on the last bit of it.
int advanceOf(FT_Fixed advance) { return static_cast<int>(static_cast<float>(advance) + 512.0f) >> 10; }

// The Unicode map, full repertoire first; the face's own choice when it has neither.
void chooseCharmap(FT_Face face) {
    const auto matches = [face](auto wanted) {
        for (int i = 0; i < face->num_charmaps; ++i)
            if (wanted(*face->charmaps[i])) return face->charmaps[i];
        return static_cast<FT_CharMap>(nullptr);
    };
    FT_CharMap found = matches([](const FT_CharMapRec& m) { return m.platform_id == 3 && m.encoding_id == 10; });
    if (!found)
        found = matches([](const FT_CharMapRec& m) {
            // These pairs rank equally: the first map in the font's own order that fits any of
            // them wins.
            return (m.platform_id == 3 && (m.encoding_id == 1 || m.encoding_id == 0)) ||
                   (m.platform_id == 2 && m.encoding_id == 1) || m.platform_id == 0;
        });
    if (found) FT_Set_Charmap(face, found);
}

// The box FreeType presets for the slot's glyph; from the outline's metrics when it left none.
GlyphBox boxOf(const FT_GlyphSlotRec& slot) {
    GlyphBox box{slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                 static_cast<int>(slot.bitmap.rows)};
    // Four zeros also describe a blank glyph, whose metrics are then read instead. In 26.6, a
    // bearing of 70 and a width of 100 run from pixel 1 to pixel 3, so the box is 2 wide.
    if (box.left == 0 && box.top == 0 && box.width == 0 && box.rows == 0) {
        const FT_Glyph_Metrics& m = slot.metrics;
        const int left = floorPixels(m.horiBearingX);
        const int top = floorPixels(m.horiBearingY);
        box = {left, top, ceilPixels(m.horiBearingX + m.width) - left, ceilPixels(m.height)};
    }
    return box;
}

}  // namespace

std::shared_ptr<Library> Library::open(std::string* error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        if (error) *error = "the font library did not start";
        return nullptr;
    }
    // make_shared needs a public constructor; the Key, which only Library can create, keeps other
    // code from calling it.
    return std::make_shared<Library>(Key{}, library);
}

Library::~Library() { FT_Done_FreeType(library_); }

std::unique_ptr<Face> Face::open(std::shared_ptr<Library> library, const std::filesystem::path& file,
                                 std::string* error) {
    FT_Face face = nullptr;
    if (FT_New_Face(library->handle(), file.c_str(), 0, &face) != 0) {
        if (error) *error = "cannot open the font " + file.string();
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) {
        // No Face owns the handle yet, so it has to be closed by hand.
        FT_Done_Face(face);
        if (error) *error = "the font " + file.string() + " does not scale";
        return nullptr;
    }
    chooseCharmap(face);
    return std::make_unique<Face>(Key{}, std::move(library), face);
}

Face::Face(Key, std::shared_ptr<Library> library, FT_Face face) : library_(std::move(library)), face_(face) {}

// The body runs before library_ is released, so the face closes while FreeType is still running.
Face::~Face() { FT_Done_Face(face_); }

bool Face::setSize(int pixels) {
    if (pixels == size_) return true;
    // Sizes are in 26.6, so 16 pixels is 1024, and a resolution of 0 means 72 dpi, where a point
    // is a pixel. A refusal returns before any field or the cache changes.
    if (FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixels) * 64, 0, 0) != 0) return false;
    size_ = pixels;
    const FT_Fixed scale = face_->size->metrics.y_scale;
    ascent_ = ceilPixels(FT_MulFix(face_->ascender, scale));
    // The descender is normally negative, so subtracting it adds its depth. The sum is rounded
    // once: 14.3 above and 3.3 below give 18, not 15 + 4.
    height_ = ceilPixels(FT_MulFix(face_->ascender - face_->descender, scale));
    metrics_.clear();
    return true;
}

unsigned Face::glyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint); }

bool Face::loadGlyph(unsigned glyph) { return FT_Load_Glyph(face_, glyph, kLoadFlags) == 0; }

std::optional<GlyphMetrics> Face::metrics(unsigned glyph) {
    if (const auto known = metrics_.find(glyph); known != metrics_.end()) return known->second;
    std::optional<GlyphMetrics> found;
    FT_Fixed advance = 0;
    if (loadGlyph(glyph)) {
        const GlyphBox box = boxOf(*face_->glyph);
        // The box is copied out first, since FT_Get_Advance may load the glyph into the slot
        // again.
        FT_Get_Advance(face_, glyph, kLoadFlags, &advance);
        found = GlyphMetrics{box, advanceOf(advance)};
    }
    // A failed load is stored as well, so the glyph is not tried again until the size changes.
    return metrics_.emplace(glyph, found).first->second;
}

std::optional<GlyphImage> Face::image(unsigned glyph) {
    // Images are not cached: each call loads and renders the glyph anew.
    if (!loadGlyph(glyph) || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;
    GlyphImage image{{slot.bitmap_left, slot.bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                     {}};
    // A blank glyph, or a bitmap that is not 8-bit grey, gives an image without size or coverage;
    // nullopt is kept for failures.
    if (image.box.width == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        image.box.width = image.box.rows = 0;
        return image;
    }
    image.coverage.resize(static_cast<std::size_t>(image.box.width) * image.box.rows);
    for (int row = 0; row < image.box.rows; ++row) {
        // Rows lie pitch bytes apart, which may be more than the width, so they are copied one by
        // one to leave the padding out.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + image.box.width,
                  image.coverage.begin() + static_cast<std::ptrdiff_t>(row) * image.box.width);
    }
    return image;
}

}  // namespace zenvi::platform::freetype
