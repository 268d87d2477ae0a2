// Rendered text lines kept between frames, bounded so that a clock's ever-new texts never pile up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/text_rasterizer.h"

namespace zenvi::platform {

// Lines by text, pixel size and weight. Every line drawn in the current frame stays; of the others only
// the most recently used are kept, at most kKeptUnused of them and kKeptUnusedBytes of pixels (a menu's
// hidden screens, the clock's last seconds), so the cache holds what one frame shows plus a few dozen small
// lines or a few large ones, however long the game runs.
class LineCache {
public:
    static constexpr std::size_t kKeptUnused = 32;
    // A puzzle's clock is drawn large: 32 of its seconds held 1.4 MB.
    static constexpr std::size_t kKeptUnusedBytes = 256 * 1024;

    // The line, rendered through the rasteriser on first use.
    std::shared_ptr<const Texture> line(TextRasterizer& text, const std::string& utf8, int pixelSize, bool bold);
    // Ends a frame: drops the least recently used lines beyond those kept.
    void endFrame();
    // Forgets every line (a new scene shows other texts).
    void clear() { lines_.clear(), bytes_ = 0, usedBytesThisFrame_ = 0, usedThisFrame_ = 0; }
    std::size_t size() const { return lines_.size(); }
    // The pixels' bytes of every line held.
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, bool>, Entry> lines_;
    std::uint64_t frame_ = 1;
    std::size_t usedThisFrame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t usedBytesThisFrame_ = 0;
};

}  // namespace zenvi::platform
