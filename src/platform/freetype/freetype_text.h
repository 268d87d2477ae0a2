// Text through FreeType: the desktop's text rasteriser, with DejaVu Sans (regular and bold).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/text_rasterizer.h"

namespace zenvi::platform::freetype {

class Face;

// Owns the two faces and the FreeType library for as long as it lives. Works without a window.
class FreeTypeTextRasterizer final : public TextRasterizer {
public:
    // Opens the regular and bold faces; nothing, and a reason, when the library or a file fails.
    static std::unique_ptr<FreeTypeTextRasterizer> open(const std::filesystem::path& regular,
                                                        const std::filesystem::path& bold, std::string* error);
    // Debian's DejaVu Sans (package fonts-dejavu-core).
    static std::filesystem::path defaultFont(bool bold);
    ~FreeTypeTextRasterizer() override;
    FreeTypeTextRasterizer(const FreeTypeTextRasterizer&) = delete;
    FreeTypeTextRasterizer& operator=(const FreeTypeTextRasterizer&) = delete;

    int lineWidth(std::string_view utf8, int pixelSize, bool bold) override;
    int lineHeight(int pixelSize) override;
    Texture renderLine(std::string_view utf8, int pixelSize, bool bold) override;

    // Only open() can make the key, so only it constructs.
    class Key {
        friend class FreeTypeTextRasterizer;
        Key() = default;
    };
    FreeTypeTextRasterizer(Key, std::unique_ptr<Face> regular, std::unique_ptr<Face> bold);

private:
    Face& face(bool bold, int pixelSize);

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
};

}  // namespace zenvi::platform::freetype
