// A smooth value over the picture worked out on a coarse grid and blended between its points: slow
// noise sums (cloud streaks, grass patches) and whole sky gradients cost a fraction of their price
// per pixel this way.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "art/paint_canvas.h"
#include "art/paint_color.h"

namespace zenvi::art::easel {

inline float blendValues(float a, float b, float t) { return a + (b - a) * t; }
inline Rgb blendValues(Rgb a, Rgb b, float t) { return mix(a, b, t); }

template <class Value>
class CoarseGrid {
public:
    // `value` is taken at world points every 2^`stepShift` pixels, over the rows from `lowY` to
    // `highY` (world heights); outside them the nearest grid row is used.
    CoarseGrid(const Frame& frame, int stepShift, float lowY, float highY, const std::function<Value(float, float)>& value)
        : shift_(std::clamp(stepShift, 0, 5)), inverseStep_(1.0f / static_cast<float>(1 << shift_)) {
        const int step = 1 << shift_;
        firstRow_ = std::max(0, frame.row(lowY) - step);
        const int lastRow = std::min(frame.height - 1, frame.row(highY) + step);
        columns_ = (frame.width - 1) / step + 2;
        rows_ = std::max((lastRow - firstRow_) / step + 2, 2);
        values_.resize(static_cast<std::size_t>(columns_) * rows_);
        forEachRow(rows_, [&](int gy) {
            const float wy = frame.worldY(firstRow_ + gy * step);
            for (int gx = 0; gx < columns_; ++gx)
                values_[static_cast<std::size_t>(gy) * columns_ + gx] = value(frame.worldX(gx * step), wy);
        });
    }

    // The blended value at a pixel.
    Value at(int x, int y) const {
        const int gx = x >> shift_;
        const int gy = std::clamp((y - firstRow_) >> shift_, 0, rows_ - 2);
        const float tx = static_cast<float>(x - (gx << shift_)) * inverseStep_;
        const float ty = clamp01(static_cast<float>(y - firstRow_ - (gy << shift_)) * inverseStep_);
        const Value* low = values_.data() + static_cast<std::size_t>(gy) * columns_ + gx;
        const Value* high = low + columns_;
        return blendValues(blendValues(low[0], low[1], tx), blendValues(high[0], high[1], tx), ty);
    }

private:
    int shift_;
    float inverseStep_;
    int firstRow_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Value> values_;
};

using CoarseField = CoarseGrid<float>;

}  // namespace zenvi::art::easel
