// Growing a text step by step down from the largest size until its lines fit the box.
#include "platform/text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text_rasterizer.h"

namespace zenvi::platform {
namespace {

// Tests one size in unscaled units: the width limit is divided by scale.x, so a box 200 wide at
// scale 2 allows 100, while the height is scaled up instead. Widths round up to whole numbers so
// that a fraction over the limit is not lost.
bool fits(const DrawText& text, int pixelSize, const TextMetrics& metrics) {
    const float maxWidth = text.box.width / text.scale.x;
    const auto measure = [&](std::string_view s) {
        return static_cast<int>(std::ceil(metrics.lineWidth(s, pixelSize, text.bold)));
    };
    const std::vector<std::string> lines = breakLines(text.text, maxWidth, measure);
    // Lines are measured again because breakLines never splits a word, and one long word can still
    // be wider than the box.
    for (const std::string& line : lines)
        if (static_cast<float>(measure(line)) > maxWidth) return false;
    const float height = metrics.lineHeight(pixelSize) * static_cast<float>(lines.size()) * text.scale.y;
    return height <= text.box.height;
}

}  // namespace

float fittedFontSize(const DrawText& text, float factor, const TextMetrics& metrics) {
    const int own = static_cast<int>(std::lround(text.fontSize));
    const int largest = static_cast<int>(std::floor(text.fontSize * factor));
    // The negated scale tests also catch NaN, and they keep fits() from dividing by zero.
    if (factor <= 1.0f || largest <= own || text.text.empty() || !(text.scale.x > 0.0f) || !(text.scale.y > 0.0f))
        return text.fontSize;
    if (!fits(text, own, metrics)) return text.fontSize;
    // Goes downwards so the first size that fits is the largest. A size of 16 with factor 1.3
    // tries 20, 19, 18 and 17.
    for (int size = largest; size > own; --size)
        if (fits(text, size, metrics)) return static_cast<float>(size);
    return text.fontSize;
}

void TextEnlarger::apply(DrawList& list, float factor) {
    if (factor <= 1.0f) return;
    if (sizes_.size() > 4096) sizes_.clear();
    for (DrawItem& item : list) {
        auto* text = std::get_if<DrawText>(&item.shape);
        if (text == nullptr) continue;
        // Holds every input of the fit except the metrics, which is why clear() is needed when
        // fonts change. It reads fontSize before the overwrite below; applying twice to the same
        // list could enlarge a text again from its new size.
        const Key key{text->text, text->fontSize, text->box.width, text->box.height, text->scale.x, text->scale.y,
                      text->bold, factor};
        auto found = sizes_.find(key);
        if (found == sizes_.end()) found = sizes_.emplace(key, fittedFontSize(*text, factor, metrics_)).first;
        text->fontSize = found->second;
    }
}

}  // namespace zenvi::platform
