// The bounded cache of rendered lines.
#include "platform/line_cache.h"

#include <algorithm>
#include <vector>

namespace zenvi::platform {

namespace {

// Hands out rendered lines from a cache and trims it once a frame. line() renders on a miss and
// stamps the entry with the current frame number; endFrame() drops the oldest stamps until both
// limits on unused lines hold, then moves the number on. Running totals shared by the two give the
// unused share by subtraction.
std::size_t bytesOf(const Texture& line) { return line.pixels().size() * sizeof(Pixel); }

}  // namespace

std::shared_ptr<const Texture> LineCache::line(TextRasterizer& text, const std::string& utf8, int pixelSize, bool bold) {
    Entry& entry = lines_[{utf8, pixelSize, bold}];
    if (!entry.texture) {
        entry.texture = std::make_shared<const Texture>(text.renderLine(utf8, pixelSize, bold));
        bytes_ += bytesOf(*entry.texture);
    }
    // Counts a line once per frame. New entries have stamp 0 and frames start at 1, so they count
    // too.
    if (entry.lastUsed != frame_) ++usedThisFrame_, usedBytesThisFrame_ += bytesOf(*entry.texture);
    entry.lastUsed = frame_;
    return entry.texture;
}

void LineCache::endFrame() {
    std::size_t unused = lines_.size() - usedThisFrame_;
    std::size_t unusedBytes = bytes_ - usedBytesThisFrame_;
    if (unused > kKeptUnused || unusedBytes > kKeptUnusedBytes) {
        // Erasing from a map leaves its other iterators valid, so the sorted list can be worked
        // through.
        std::vector<decltype(lines_)::iterator> byAge;
        byAge.reserve(lines_.size());
        for (auto it = lines_.begin(); it != lines_.end(); ++it) byAge.push_back(it);
        std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        // Those used this frame are the newest of all, so only unused lines go.
        for (auto it = byAge.begin(); it != byAge.end() && (unused > kKeptUnused || unusedBytes > kKeptUnusedBytes); ++it) {
            if ((*it)->second.lastUsed == frame_) break;
            const std::size_t lineBytes = bytesOf(*(*it)->second.texture);
            bytes_ -= lineBytes, unusedBytes -= lineBytes, --unused;
            lines_.erase(*it);
        }
    }
    ++frame_;
    usedThisFrame_ = 0;
    usedBytesThisFrame_ = 0;
}

}  // namespace zenvi::platform
