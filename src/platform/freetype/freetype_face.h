// One FreeType face at one pixel size at a time: its line metrics and its glyphs as the light hinter makes them.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zenvi::platform::freetype {

// The FreeType library, for as long as its faces live.
class Library {
public:
    // Nothing, and a reason, when FreeType does not start.
    static std::shared_ptr<Library> open(std::string* error);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    FT_Library handle() const { return library_; }

    class Key {
        friend class Library;
        Key() = default;
    };
    Library(Key, FT_Library library) : library_(library) {}

private:
    FT_Library library_;
};

// A glyph's bitmap box in whole pixels: left of the pen, top above the baseline, and its size.
struct GlyphBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
};

// What laying out needs of a glyph: its box and its advance (26.6 pixels, rounded as the shaper rounds it).
struct GlyphMetrics {
    GlyphBox box;
    int advance = 0;
};

// A glyph drawn anti-aliased: one coverage byte a pixel, rows from the top.
struct GlyphImage {
    GlyphBox box;
    std::vector<std::uint8_t> coverage;
};

class Face {
public:
    // Nothing, and a reason, for a file FreeType cannot read or a font that does not scale.
    static std::unique_ptr<Face> open(std::shared_ptr<Library> library, const std::filesystem::path& file,
                                      std::string* error);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Sizes the face (pixels per em); false, keeping the size it had, when FreeType refuses.
    bool setSize(int pixels);
    int size() const { return size_; }
    // Whole pixels above the baseline, and from the ascender to the descender.
    int ascent() const { return ascent_; }
    int height() const { return height_; }

    // The glyph of a character; 0 (the font's "missing" glyph) when it has none.
    unsigned glyphIndex(char32_t codePoint) const;
    // Nothing when FreeType cannot load the glyph.
    std::optional<GlyphMetrics> metrics(unsigned glyph);
    std::optional<GlyphImage> image(unsigned glyph);

    class Key {
        friend class Face;
        Key() = default;
    };
    Face(Key, std::shared_ptr<Library> library, FT_Face face);

private:
    bool loadGlyph(unsigned glyph);

    std::shared_ptr<Library> library_;
    FT_Face face_;
    int size_ = 0;
    int ascent_ = 0;
    int height_ = 0;
    // Layout measures the same few glyphs over and over; the cache holds one size, as the face does.
    std::unordered_map<unsigned, std::optional<GlyphMetrics>> metrics_;
};

}  // namespace zenvi::platform::freetype
