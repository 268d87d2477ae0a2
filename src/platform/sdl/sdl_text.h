// Text through SDL2_ttf: the desktop's text rasteriser, with DejaVu Sans (regular and bold).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/text_rasterizer.h"

namespace zenvi::platform::sdl {

// Owns the two faces and the TTF library for as long as it lives. Works without a window.
class SdlTextRasterizer final : public TextRasterizer {
public:
    // Opens the regular and bold faces; nothing, and a reason, when the library or a file fails.
    static std::unique_ptr<SdlTextRasterizer> open(const std::filesystem::path& regular,
                                                   const std::filesystem::path& bold, std::string* error);
    // Debian's DejaVu Sans (package fonts-dejavu-core).
    static std::filesystem::path defaultFont(bool bold);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    int lineWidth(std::string_view utf8, int pixelSize, bool bold) override;
    int lineHeight(int pixelSize) override;
    Texture renderLine(std::string_view utf8, int pixelSize, bool bold) override;

    struct Faces;
    // Only open() can make the key, so only it constructs.
    class Key {
        friend class SdlTextRasterizer;
        Key() = default;
    };
    SdlTextRasterizer(Key, std::unique_ptr<Faces> faces);

private:
    std::unique_ptr<Faces> faces_;
};

}  // namespace zenvi::platform::sdl
