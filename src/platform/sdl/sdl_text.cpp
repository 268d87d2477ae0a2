// SDL2_ttf faces sized on demand, lines rendered blended (anti-aliased) into textures.
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace zenvi::platform::sdl {

namespace {

// Sizes beyond this are clamped: nothing in the game is that big, and FreeType would allocate a lot.
constexpr int kLargestSize = 512;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

// SDL_ttf reads up to the first NUL, and a string_view need not end in one. Inner NULs become
// spaces so the rest of the line is not cut off: "a", NUL, "b" gives "a b".
std::string nulTerminated(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
}

}  // namespace

struct SdlTextRasterizer::Faces {
    FontHandle regular;
    FontHandle bold;
    int currentRegularSize = 0;
    int currentBoldSize = 0;

    // Each weight has one font, resized in place, so the returned pointer has the requested size
    // only until the next call for that weight. Sizes are clamped first: 0 becomes 1 and 600
    // becomes 512.
    TTF_Font* face(bool isBold, int pixelSize) {
        const int size = std::clamp(pixelSize, 1, kLargestSize);
        int& current = isBold ? currentBoldSize : currentRegularSize;
        TTF_Font* font = isBold ? bold.get() : regular.get();
        // The size is recorded only when SDL_ttf accepts it, so a failed change is tried again at
        // the next call; meanwhile the font keeps its old size.
        if (current != size && TTF_SetFontSize(font, size) == 0) current = size;
        return font;
    }
};

std::filesystem::path SdlTextRasterizer::defaultFont(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<SdlTextRasterizer> SdlTextRasterizer::open(const std::filesystem::path& regular,
                                                           const std::filesystem::path& bold, std::string* error) {
    if (TTF_Init() != 0) {
        if (error) *error = std::string("the font library did not start: ") + TTF_GetError();
        return nullptr;
    }
    auto faces = std::make_unique<Faces>();
    faces->regular.reset(TTF_OpenFont(regular.c_str(), 32));
    faces->bold.reset(TTF_OpenFont(bold.c_str(), 32));
    if (!faces->regular || !faces->bold) {
        // The message is built before the cleanup, while the face pointers still tell which file
        // to name.
        if (error) *error = "cannot open the font " + (faces->regular ? bold : regular).string() + ": " + TTF_GetError();
        faces.reset();
        TTF_Quit();
        return nullptr;
    }
    for (TTF_Font* font : {faces->regular.get(), faces->bold.get()}) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Matches the size both files were opened with, so a first request for 32 needs no resize.
    faces->currentRegularSize = faces->currentBoldSize = 32;
    return std::make_unique<SdlTextRasterizer>(Key{}, std::move(faces));
}

SdlTextRasterizer::SdlTextRasterizer(Key, std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed before the library stops; left to member destruction, they would close
    // after TTF_Quit.
    faces_.reset();
    TTF_Quit();
}

int SdlTextRasterizer::lineWidth(std::string_view utf8, int pixelSize, bool bold) {
    int width = 0, height = 0;
    if (utf8.empty() || TTF_SizeUTF8(faces_->face(bold, pixelSize), nulTerminated(utf8).c_str(), &width, &height) != 0)
        return 0;
    return width;
}

// The regular face sets the height for both weights.
int SdlTextRasterizer::lineHeight(int pixelSize) { return TTF_FontHeight(faces_->face(false, pixelSize)); }

Texture SdlTextRasterizer::renderLine(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty() || pixelSize < 1) return {};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(faces_->face(bold, pixelSize), nulTerminated(utf8).c_str(),
                                                SDL_Color{255, 255, 255, 255});
    if (!drawn) return {};
    // Pixels are copied whole below, so the bytes must lie in red, green, blue, alpha order, which
    // RGBA32 means on any byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    Texture line(rgba->w, rgba->h);
    // Surfaces run top down, textures bottom up.
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond its
        // width.
        const auto* source = static_cast<const Pixel*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch));
        // With a height of 20, source row 0 lands in texture row 19 and row 19 in row 0.
        std::copy(source, source + rgba->w, line.pixels().begin() + static_cast<std::ptrdiff_t>(rgba->h - 1 - row) * rgba->w);
    }
    SDL_FreeSurface(rgba);
    return line;
}

}  // namespace zenvi::platform::sdl
