// The window's pixels with and without a veil over them.
#include "platform/window_compositor.h"

#include <algorithm>
#include <cstring>

namespace zenvi::platform {

namespace {

PixelRect letterboxArea(const Letterbox& box, const OutputPixels& out) {
    return intersect({box.x, box.y, box.width, box.height}, {0, 0, out.width, out.height});
}

// The output's pixels of `area` from the scaled frame under them, through the veil's channel tables.
void veilOver(const OutputPixels& under, const ChannelMap& veil, PixelRect area, OutputPixels& out) {
    const int rs = out.redShift, gs = out.greenShift, bs = out.blueShift;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* from = under.pixels + static_cast<std::size_t>(y) * under.pitch;
        std::uint32_t* to = out.pixels + static_cast<std::size_t>(y) * out.pitch;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::uint32_t w = from[x];
            to[x] = (static_cast<std::uint32_t>(veil.r[(w >> rs) & 0xFFu]) << rs) |
                    (static_cast<std::uint32_t>(veil.g[(w >> gs) & 0xFFu]) << gs) |
                    (static_cast<std::uint32_t>(veil.b[(w >> bs) & 0xFFu]) << bs);
        }
    }
}

void copyArea(const OutputPixels& from, PixelRect area, OutputPixels& to) {
    for (int y = area.y; y < area.y + area.height; ++y)
        std::memcpy(to.pixels + static_cast<std::size_t>(y) * to.pitch + area.x,
                    from.pixels + static_cast<std::size_t>(y) * from.pitch + area.x, sizeof(std::uint32_t) * area.width);
}

}  // namespace

OutputPixels WindowCompositor::underlay(const OutputPixels& out) {
    return {under_.data(), underWidth_, underHeight_, underWidth_, out.redShift, out.greenShift, out.blueShift};
}

WindowCompositor::Presented WindowCompositor::present(const Texture& frame, const std::vector<PixelRect>& changed, bool whole,
                                                      const ChannelMap* veil, bool veilChanged, const Letterbox& box,
                                                      OutputPixels& out, Pixel barColor) {
    if (frame.empty() || !out.pixels) return {};
    if (!veil) return presentPlain(frame, changed, whole, box, out, barColor);
    const bool fresh = under_.empty() || underWidth_ != out.width || underHeight_ != out.height;
    if (fresh) {
        underWidth_ = out.width, underHeight_ = out.height;
        under_.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    }
    OutputPixels under = underlay(out);
    const PixelRect inside = letterboxArea(box, out);
    Presented result;
    result.whole = whole;
    if (whole) fillOutsideLetterbox(box, out, barColor);
    if (whole || fresh) {
        scaleIntoOutput(frame, {0, 0, frame.width(), frame.height()}, box, under);
        veilOver(under, *veil, inside, out);
        if (!whole) result.areas.push_back(inside);
        return result;
    }
    std::vector<PixelRect> scaled;
    for (const PixelRect& area : changed) {
        const PixelRect r = scaleIntoOutput(frame, area, box, under);
        if (r.width > 0 && r.height > 0) scaled.push_back(r);
    }
    if (veilChanged) scaled.assign(1, inside);
    for (const PixelRect& area : scaled) veilOver(under, *veil, area, out);
    result.areas = std::move(scaled);
    return result;
}

WindowCompositor::Presented WindowCompositor::presentPlain(const Texture& frame, const std::vector<PixelRect>& changed, bool whole,
                                                           const Letterbox& box, OutputPixels& out, Pixel barColor) {
    Presented result;
    result.whole = whole;
    if (whole) {
        release();
        fillOutsideLetterbox(box, out, barColor);
        scaleIntoOutput(frame, {0, 0, frame.width(), frame.height()}, box, out);
        return result;
    }
    if (!under_.empty()) {
        // The veil has gone: the scaled frame under it is what the window shows again, without a rescale.
        const PixelRect inside = letterboxArea(box, out);
        if (underWidth_ == out.width && underHeight_ == out.height) copyArea(underlay(out), inside, out);
        else scaleIntoOutput(frame, {0, 0, frame.width(), frame.height()}, box, out);
        release();
        for (const PixelRect& area : changed) scaleIntoOutput(frame, area, box, out);
        result.areas.push_back(inside);
        return result;
    }
    for (const PixelRect& area : changed) {
        const PixelRect r = scaleIntoOutput(frame, area, box, out);
        if (r.width > 0 && r.height > 0) result.areas.push_back(r);
    }
    return result;
}

}  // namespace zenvi::platform
