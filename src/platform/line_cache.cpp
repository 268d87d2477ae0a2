// The bounded cache of rendered lines.
#include "platform/line_cache.h"

#include <algorithm>
#include <vector>

namespace zenvi::platform {

std::shared_ptr<const Texture> LineCache::line(TextRasterizer& text, const std::string& utf8, int pixelSize, bool bold) {
    Entry& entry = lines_[{utf8, pixelSize, bold}];
    if (!entry.texture) entry.texture = std::make_shared<const Texture>(text.renderLine(utf8, pixelSize, bold));
    if (entry.lastUsed != frame_) ++usedThisFrame_;
    entry.lastUsed = frame_;
    return entry.texture;
}

void LineCache::endFrame() {
    const std::size_t limit = usedThisFrame_ + kKeptUnused;
    if (lines_.size() > limit) {
        std::vector<decltype(lines_)::iterator> byAge;
        byAge.reserve(lines_.size());
        for (auto it = lines_.begin(); it != lines_.end(); ++it) byAge.push_back(it);
        std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        // Those used this frame are the newest of all, so only unused lines go.
        const std::size_t excess = lines_.size() - limit;
        for (std::size_t i = 0; i < excess; ++i) lines_.erase(byAge[i]);
    }
    ++frame_;
    usedThisFrame_ = 0;
}

}  // namespace zenvi::platform
