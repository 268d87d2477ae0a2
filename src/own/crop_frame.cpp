// Crop frame arithmetic and the area-averaging scale of the framed part.
#include "own/crop_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zenvi::own {
namespace {

float aspectOf(OwnGrid grid) {
    const OwnGridInfo& info = gridInfo(grid);
    return static_cast<float>(info.pictureWidth) / static_cast<float>(info.pictureHeight);
}

// Moves the frame but never resizes it. The inner max keeps the upper bound from falling below 0
// when rounding leaves the frame a hair larger than the source; std::clamp needs its bounds in
// order.
CropFrame clampedInside(CropFrame frame, int sourceWidth, int sourceHeight) {
    frame.x = std::clamp(frame.x, 0.0f, std::max(0.0f, static_cast<float>(sourceWidth) - frame.width));
    frame.y = std::clamp(frame.y, 0.0f, std::max(0.0f, static_cast<float>(sourceHeight) - frame.height));
    return frame;
}

// For each output column (or row): the first source index it covers and the weight of each one after it.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Splits the length into equal steps and weighs each source pixel by how much of it a step covers.
// Length 5 from 0 over 2 outputs: the first covers 0 to 2.5, so pixels 0, 1, 2 weigh 1, 1, 0.5,
// which become 0.4, 0.4, 0.2. Needs at least one output, one source pixel and finite numbers; each
// span then has at least one weight.
std::vector<Span> spansOf(float start, float length, int outputs, int sourceCount) {
    std::vector<Span> spans(static_cast<std::size_t>(outputs));
    const float step = length / static_cast<float>(outputs);
    for (int o = 0; o < outputs; ++o) {
        // Clamped before any becomes an index, so that no frame, however wild, indexes outside the source.
        const auto end = static_cast<float>(sourceCount);
        const float from = std::clamp(start + step * static_cast<float>(o), 0.0f, end);
        const float to = std::clamp(start + step * static_cast<float>(o + 1), 0.0f, end);
        Span& span = spans[static_cast<std::size_t>(o)];
        span.first = std::clamp(static_cast<int>(std::floor(from)), 0, sourceCount - 1);
        // A step ending exactly on a pixel border leaves out the pixel after it: an end of 5 makes
        // 4 the last index.
        const int last = std::clamp(static_cast<int>(std::ceil(to)) - 1, span.first, sourceCount - 1);
        float total = 0.0f;
        for (int s = span.first; s <= last; ++s) {
            const float covered =
                std::min(to, static_cast<float>(s + 1)) - std::max(from, static_cast<float>(s));
            span.weights.push_back(std::max(covered, 0.0f));
            total += span.weights.back();
        }
        // A step wholly outside the source was clamped to zero length and covers nothing; it takes
        // the nearest edge pixel whole, which also avoids dividing by zero below.
        if (total <= 0.0f) {
            span.weights.assign(span.weights.size(), 0.0f);
            span.weights.front() = 1.0f;
            total = 1.0f;
        }
        // Weights add up to 1, so a step partly cut off at an edge comes out no darker than the
        // others.
        for (float& w : span.weights) w /= total;
    }
    return spans;
}

}  // namespace

CropFrame largestCentredCrop(int sourceWidth, int sourceHeight, OwnGrid grid) {
    if (sourceWidth <= 0 || sourceHeight <= 0) return {};
    const float aspect = aspectOf(grid);
    const auto w = static_cast<float>(sourceWidth);
    const auto h = static_cast<float>(sourceHeight);
    CropFrame frame;
    // A source wider than the grid's shape gives its full height, otherwise its full width. For
    // 4000 × 3000 and an aspect of 1, the frame is 3000 × 3000 at x 500, y 0. The min calls stop
    // rounding from pushing a side past the source.
    if (w / h > aspect) {
        frame.height = h;
        frame.width = std::min(w, h * aspect);
    } else {
        frame.width = w;
        frame.height = std::min(h, w / aspect);
    }
    frame.x = (w - frame.width) * 0.5f;
    frame.y = (h - frame.height) * 0.5f;
    return frame;
}

CropFrame panCrop(CropFrame frame, float dx, float dy, int sourceWidth, int sourceHeight) {
    // A NaN added to the position would stay in the frame through every later move.
    if (!std::isfinite(dx) || !std::isfinite(dy)) return frame;
    frame.x += dx;
    frame.y += dy;
    return clampedInside(frame, sourceWidth, sourceHeight);
}

CropFrame zoomCrop(CropFrame frame, float factor, float aboutX, float aboutY, int sourceWidth,
                   int sourceHeight) {
    // Written as a negation so that a NaN factor is turned away too.
    if (!(factor > 0.0f) || !std::isfinite(factor) || !std::isfinite(aboutX) || !std::isfinite(aboutY) ||
        frame.width <= 0.0f || frame.height <= 0.0f)
        return frame;
    const float aspect = frame.width / frame.height;
    const float largest =
        std::min(static_cast<float>(sourceWidth), static_cast<float>(sourceHeight) * aspect);
    // The limit is for the shorter side but the clamp works on widths: aspect 1.5 gives a smallest
    // width of 144 (height 96), aspect 0.75 a width of 96 (height 128).
    const float shorterShare = aspect >= 1.0f ? aspect : 1.0f;  // the width over the shorter side
    const float smallest = std::min(largest, kSmallestCropSide * shorterShare);
    const float width = std::clamp(frame.width / factor, smallest, largest);
    // The ratio reached after clamping, not 1 / factor, so a zoom already at its limit does not
    // shift the frame.
    const float scale = width / frame.width;
    CropFrame zoomed;
    zoomed.width = width;
    zoomed.height = std::min(width / aspect, static_cast<float>(sourceHeight));
    // Keeps the point's share of the frame: x 100, width 400, point 200 and half the width give x
    // 150, with the point still a quarter of the way across.
    zoomed.x = aboutX - (aboutX - frame.x) * scale;
    zoomed.y = aboutY - (aboutY - frame.y) * scale;
    return clampedInside(zoomed, sourceWidth, sourceHeight);
}

RgbaPicture cropAndScale(const RgbaPicture& source, CropFrame frame, OwnGrid grid) {
    const OwnGridInfo& info = gridInfo(grid);
    RgbaPicture out = blankPicture(info.pictureWidth, info.pictureHeight);
    if (!source.valid()) return out;
    const bool usable = std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.width) &&
                        std::isfinite(frame.height) && frame.width > 0.0f && frame.height > 0.0f;
    if (!usable) frame = largestCentredCrop(source.width, source.height, grid);
    // Weights are worked out once per axis. Each output row then blends its source rows into
    // `line`, and the columns are blended from that.
    const std::vector<Span> columns = spansOf(frame.x, frame.width, out.width, source.width);
    const std::vector<Span> rows = spansOf(frame.y, frame.height, out.height, source.height);
    // Premultiplied sums, so that a transparent pixel's colour counts for nothing; then over white.
    // Only the source columns under the frame are summed.
    const int firstColumn = columns.front().first;
    const int lastColumn = columns.back().first + static_cast<int>(columns.back().weights.size()) - 1;
    std::vector<float> line(static_cast<std::size_t>(source.width) * 4);
    for (int oy = 0; oy < out.height; ++oy) {
        std::fill(line.begin(), line.end(), 0.0f);
        const Span& rowSpan = rows[static_cast<std::size_t>(oy)];
        for (std::size_t k = 0; k < rowSpan.weights.size(); ++k) {
            const std::uint8_t* src =
                &source.pixels[(static_cast<std::size_t>(rowSpan.first) + k) * source.width * 4];
            const float w = rowSpan.weights[k];
            for (int x = firstColumn; x <= lastColumn; ++x) {
                const float alpha = static_cast<float>(src[x * 4 + 3]) / 255.0f;
                for (int c = 0; c < 3; ++c) line[x * 4 + c] += w * alpha * static_cast<float>(src[x * 4 + c]);
                line[x * 4 + 3] += w * alpha;
            }
        }
        for (int ox = 0; ox < out.width; ++ox) {
            const Span& columnSpan = columns[static_cast<std::size_t>(ox)];
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < columnSpan.weights.size(); ++k) {
                const std::size_t at = (static_cast<std::size_t>(columnSpan.first) + k) * 4;
                for (int c = 0; c < 4; ++c) sum[c] += columnSpan.weights[k] * line[at + c];
            }
            std::uint8_t* dst = &out.pixels[(static_cast<std::size_t>(oy) * out.width + ox) * 4];
            // The colour sums already carry their alpha, so white only fills the uncovered share.
            // An opaque red pixel averaged with a transparent one sums to 127.5 red and alpha 0.5;
            // adding 127.5 gives 255, 128, 128.
            const float white = 255.0f * (1.0f - std::clamp(sum[3], 0.0f, 1.0f));
            for (int c = 0; c < 3; ++c)
                dst[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c] + white), 0L, 255L));
            dst[3] = 255;
        }
    }
    return out;
}

}  // namespace zenvi::own
