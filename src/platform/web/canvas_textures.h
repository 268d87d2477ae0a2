// Which textures the page holds as canvases: one per texture and version, plus tinted copies on demand.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/texture.h"

namespace zenvi::platform::web {

// A tint's colour in 256ths (256 is full), as the desktop's rasteriser multiplies texels by it.
struct TintColor {
    int r = 256;
    int g = 256;
    int b = 256;
    static TintColor of(Color color);
    bool isWhite() const { return r == 256 && g == 256 && b == 256; }
    friend auto operator<=>(const TintColor&, const TintColor&) = default;
};

// The texture with its colours multiplied by the tint; alpha stays, since it is drawn as the canvas's alpha.
Texture tintedCopy(const Texture& texture, TintColor tint);

// Pixels the page should hold under an id (replacing what it held under it).
struct TextureUpload {
    int id = 0;
    std::shared_ptr<const Texture> pixels;
};

// Hands out the page's ids for textures and notes what to upload and what to release. A texture is
// uploaded once per version; it is released once it is gone or has not been drawn for a long while.
class CanvasTextures {
public:
    // The id of the texture at this version, as a tinted copy unless the tint is white.
    int idFor(const std::shared_ptr<const Texture>& texture, std::uint64_t version, Color tint);
    // Uploads noted since the last call, in order.
    std::vector<TextureUpload> takeUploads();
    // Ends a frame: drops tinted copies beyond the few kept (least recently drawn first) and, now and then,
    // the textures that are gone or idle; answers every id the page may now forget.
    std::vector<int> endFrame();
    // How many canvases the page holds (textures and tinted copies).
    std::size_t held() const { return textures_.size() + tinted_.size(); }

    // Tinted copies kept beyond a frame's own.
    static constexpr std::size_t kTintedCopies = 24;
    // Frames between sweeps, and frames a texture may go undrawn before the page lets it go.
    static constexpr std::uint64_t kSweepEvery = 60;
    static constexpr std::uint64_t kIdleFrames = 1800;

private:
    struct Held {
        std::weak_ptr<const Texture> texture;
        int id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        bool uploaded = false;  // a texture drawn only tinted is never uploaded itself
    };
    struct TintedKey {
        int baseId = 0;
        TintColor tint;
        friend auto operator<=>(const TintedKey&, const TintedKey&) = default;
    };
    struct Tinted {
        int id = 0;
        std::uint64_t lastUsed = 0;
    };

    Held& hold(const std::shared_ptr<const Texture>& texture, std::uint64_t version);
    int plainId(Held& base, const std::shared_ptr<const Texture>& texture);
    int tintedId(const Held& base, const std::shared_ptr<const Texture>& texture, TintColor tint);
    void releaseTexture(const Held& held);
    void dropTintsOf(int baseId);
    void dropOldTints();
    void sweep();

    std::unordered_map<const Texture*, Held> textures_;
    std::map<TintedKey, Tinted> tinted_;
    std::vector<TextureUpload> uploads_;
    std::vector<int> released_;
    int nextId_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace zenvi::platform::web
