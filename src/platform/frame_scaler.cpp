// Letterboxed scaling of the frame into window pixels.
#include "platform/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zenvi::platform {

namespace {

std::uint32_t pack(const OutputPixels& out, int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << out.redShift) | (static_cast<std::uint32_t>(g) << out.greenShift) |
           (static_cast<std::uint32_t>(b) << out.blueShift);
}

// The design pixels [first, end) that an output pixel covers along one axis.
struct Span {
    int first;
    int end;
};

Span coverage(int outputIndex, int origin, float scale, int designSize) {
    const float a = static_cast<float>(outputIndex - origin) / scale;
    const float b = static_cast<float>(outputIndex + 1 - origin) / scale;
    const int first = std::clamp(static_cast<int>(std::floor(a)), 0, designSize - 1);
    const int end = std::clamp(static_cast<int>(std::ceil(b)), first + 1, designSize);
    return {first, end};
}

Pixel averageArea(const Texture& frame, Span xs, Span rowsFromTop) {
    int r = 0, g = 0, b = 0;
    const int h = frame.height();
    for (int top = rowsFromTop.first; top < rowsFromTop.end; ++top) {
        const Pixel* row = frame.pixels().data() + static_cast<std::size_t>(h - 1 - top) * frame.width();
        for (int x = xs.first; x < xs.end; ++x) r += row[x].r, g += row[x].g, b += row[x].b;
    }
    const int n = (xs.end - xs.first) * (rowsFromTop.end - rowsFromTop.first);
    if (n == 4) return {static_cast<std::uint8_t>(r >> 2), static_cast<std::uint8_t>(g >> 2), static_cast<std::uint8_t>(b >> 2), 255};
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
}

Pixel bilinear(const Texture& frame, float x, float yFromTop) {
    const int w = frame.width(), h = frame.height();
    const float fx0 = std::floor(x), fy0 = std::floor(yFromTop);
    const int fx = static_cast<int>((x - fx0) * 256.0f), fy = static_cast<int>((yFromTop - fy0) * 256.0f);
    const int x0 = std::clamp(static_cast<int>(fx0), 0, w - 1), x1 = std::clamp(static_cast<int>(fx0) + 1, 0, w - 1);
    const int t0 = std::clamp(static_cast<int>(fy0), 0, h - 1), t1 = std::clamp(static_cast<int>(fy0) + 1, 0, h - 1);
    const Pixel a = frame.at(x0, h - 1 - t0), b = frame.at(x1, h - 1 - t0);
    const Pixel c = frame.at(x0, h - 1 - t1), d = frame.at(x1, h - 1 - t1);
    auto mix = [&](int p, int q, int s, int t) {
        return static_cast<std::uint8_t>(((p * (256 - fx) + q * fx) * (256 - fy) + (s * (256 - fx) + t * fx) * fy + 32768) >> 16);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 255};
}

}  // namespace

Letterbox fitLetterbox(int designWidth, int designHeight, int outputWidth, int outputHeight) {
    if (designWidth <= 0 || designHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {};
    const float scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(designWidth),
                                 static_cast<float>(outputHeight) / static_cast<float>(designHeight));
    const int width = std::clamp(static_cast<int>(std::lround(designWidth * scale)), 1, outputWidth);
    const int height = std::clamp(static_cast<int>(std::lround(designHeight * scale)), 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height, scale};
}

Vec2 outputToDesign(const Letterbox& box, int designHeight, float outputX, float outputY) {
    if (box.scale <= 0.0f) return {};
    return {(outputX - static_cast<float>(box.x)) / box.scale,
            static_cast<float>(designHeight) - (outputY - static_cast<float>(box.y)) / box.scale};
}

PixelRect scaleIntoOutput(const Texture& frame, PixelRect changed, const Letterbox& box, OutputPixels& out) {
    if (frame.empty() || box.width <= 0 || changed.width <= 0 || changed.height <= 0) return {};
    const int designHeight = frame.height();
    // The output pixels touched by the changed area, one pixel wider for the filters' reach.
    const int x0 = std::max(box.x, static_cast<int>(std::floor(box.x + changed.x * box.scale)) - 1);
    const int x1 = std::min(box.x + box.width, static_cast<int>(std::ceil(box.x + (changed.x + changed.width) * box.scale)) + 1);
    const int y0 = std::max(box.y, static_cast<int>(std::floor(box.y + (designHeight - changed.y - changed.height) * box.scale)) - 1);
    const int y1 = std::min(box.y + box.height, static_cast<int>(std::ceil(box.y + (designHeight - changed.y) * box.scale)) + 1);
    const int ox0 = std::max(x0, 0), ox1 = std::min(x1, out.width), oy0 = std::max(y0, 0), oy1 = std::min(y1, out.height);
    if (ox1 <= ox0 || oy1 <= oy0) return {};
    const bool shrinking = box.scale < 1.0f;
    std::vector<Span> columns;
    if (shrinking)
        for (int ox = ox0; ox < ox1; ++ox) columns.push_back(coverage(ox, box.x, box.scale, frame.width()));
    for (int oy = oy0; oy < oy1; ++oy) {
        std::uint32_t* row = out.pixels + static_cast<std::size_t>(oy) * out.pitch;
        const Span rows = coverage(oy, box.y, box.scale, designHeight);
        const float sy = (static_cast<float>(oy - box.y) + 0.5f) / box.scale - 0.5f;
        for (int ox = ox0; ox < ox1; ++ox) {
            const Pixel p = shrinking ? averageArea(frame, columns[ox - ox0], rows)
                                      : bilinear(frame, (static_cast<float>(ox - box.x) + 0.5f) / box.scale - 0.5f, sy);
            row[ox] = pack(out, p.r, p.g, p.b);
        }
    }
    return {ox0, oy0, ox1 - ox0, oy1 - oy0};
}

void fillOutsideLetterbox(const Letterbox& box, OutputPixels& out, Pixel color) {
    const std::uint32_t bar = pack(out, color.r, color.g, color.b);
    for (int oy = 0; oy < out.height; ++oy) {
        std::uint32_t* row = out.pixels + static_cast<std::size_t>(oy) * out.pitch;
        const bool inside = oy >= box.y && oy < box.y + box.height;
        for (int ox = 0; ox < out.width; ++ox)
            if (!inside || ox < box.x || ox >= box.x + box.width) row[ox] = bar;
    }
}

}  // namespace zenvi::platform
