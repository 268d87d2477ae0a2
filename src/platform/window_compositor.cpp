// The window's pixels with and without a veil over them.
#include "platform/window_compositor.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zenvi::platform {

namespace {

// Brings a frame into the output's pixels, either straight or through a veil's channel tables.
// With a veil, the painter writes into a second buffer the size of the output, and veilOver maps
// that buffer into the output, so the veiled result is never read back as a source. Without one,
// presentPlain paints the output directly and drops the buffer, first copying it back if a veil
// has just gone. The buffer and its size last from call to call, and whether they exist and still
// fit decides how much must be repainted.
PixelRect letterboxArea(const Letterbox& box, const OutputPixels& out) {
    return intersect({box.x, box.y, box.width, box.height}, {0, 0, out.width, out.height});
}

// The output's pixels of `area` from the scaled frame under them, through the veil's channel tables.
void veilOver(const OutputPixels& under, const ChannelMap& veil, PixelRect area, OutputPixels& out) {
    // One set of shifts serves for reading and writing, so `under` must have the channel layout of
    // `out`; underlay() sees to that by copying the shifts.
    const int rs = out.redShift, gs = out.greenShift, bs = out.blueShift;
    if (veil.hidesAll()) {
        // Nothing below shows, and below may not be painted yet: one colour, read from nowhere.
        const std::uint32_t colour = (static_cast<std::uint32_t>(veil.r[0]) << rs) |
                                     (static_cast<std::uint32_t>(veil.g[0]) << gs) | (static_cast<std::uint32_t>(veil.b[0]) << bs);
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::uint32_t* to = out.pixels + static_cast<std::size_t>(y) * out.pitch;
            std::fill(to + area.x, to + area.x + area.width, colour);
        }
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* from = under.pixels + static_cast<std::size_t>(y) * under.pitch;
        std::uint32_t* to = out.pixels + static_cast<std::size_t>(y) * out.pitch;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::uint32_t w = from[x];
            // Each channel is looked up by its own byte: with a red shift of 16, w = 0x00804020
            // reads veil.r[0x80] and puts the result back at bit 16. Bits outside the three
            // channels come out as 0.
            to[x] = (static_cast<std::uint32_t>(veil.r[(w >> rs) & 0xFFu]) << rs) |
                    (static_cast<std::uint32_t>(veil.g[(w >> gs) & 0xFFu]) << gs) |
                    (static_cast<std::uint32_t>(veil.b[(w >> bs) & 0xFFu]) << bs);
        }
    }
}

void copyArea(const OutputPixels& from, PixelRect area, OutputPixels& to) {
    // Goes row by row because the two pitches may differ: the copy's rows are packed, while the
    // window's may be padded. Both sides use the same coordinates, so nothing is scaled.
    for (int y = area.y; y < area.y + area.height; ++y)
        std::memcpy(to.pixels + static_cast<std::size_t>(y) * to.pitch + area.x,
                    from.pixels + static_cast<std::size_t>(y) * from.pitch + area.x, sizeof(std::uint32_t) * area.width);
}

// A kept frame shown through the painter's interface: its changed areas scaled.
class KeptFrame final : public OutputPainter {
public:
    KeptFrame(const Texture& frame, const std::vector<PixelRect>& changed) : frame_(frame), changed_(changed) {}
    bool hasChanges() const override { return !changed_.empty(); }
    std::vector<PixelRect> paintInto(const Letterbox& box, OutputPixels& out, bool whole) override {
        if (whole) return {scaleIntoOutput(frame_, {0, 0, frame_.width(), frame_.height()}, box, out)};
        std::vector<PixelRect> written;
        // An area that scales to nothing is left out, so callers get only rectangles with pixels
        // in them.
        for (const PixelRect& area : changed_)
            if (const PixelRect r = scaleIntoOutput(frame_, area, box, out); r.width > 0 && r.height > 0) written.push_back(r);
        return written;
    }

private:
    // Both members are references, so the painter is good only while the caller's frame and list
    // live; present() uses it within a single call.
    const Texture& frame_;
    const std::vector<PixelRect>& changed_;
};

}  // namespace

OutputPixels WindowCompositor::underlay(const OutputPixels& out) {
    // A view that owns nothing: it dangles once under_ is released or replaced. The pitch is the
    // width, as the rows are packed.
    return {under_.get(), underWidth_, underHeight_, underWidth_, out.redShift, out.greenShift, out.blueShift};
}

WindowCompositor::Presented WindowCompositor::present(const Texture& frame, const std::vector<PixelRect>& changed, bool whole,
                                                      const ChannelMap* veil, bool veilChanged, const Letterbox& box,
                                                      OutputPixels& out, Pixel barColor) {
    // An empty frame leaves the output, the bars and any held copy as they were, and reports
    // nothing changed.
    if (frame.empty()) return {};
    KeptFrame kept(frame, changed);
    return present(kept, whole, veil, veilChanged, box, out, barColor);
}

WindowCompositor::Presented WindowCompositor::present(OutputPainter& painter, bool whole, const ChannelMap* veil, bool veilChanged,
                                                      const Letterbox& box, OutputPixels& out, Pixel barColor) {
    if (!out.pixels) return {};
    if (!veil) return presentPlain(painter, whole, box, out, barColor);
    // Taken before the allocation below, after which under_ is set in either case and a resized
    // copy could not be told from a first one.
    const bool held = under_ != nullptr;
    const bool fresh = !held || underWidth_ != out.width || underHeight_ != out.height;
    if (fresh) {
        underWidth_ = out.width, underHeight_ = out.height;
        const std::size_t pixels = static_cast<std::size_t>(out.width) * out.height;
#if defined(__cpp_lib_smart_ptr_for_overwrite)
        under_ = std::make_unique_for_overwrite<std::uint32_t[]>(pixels);
#else
        under_ = std::make_unique<std::uint32_t[]>(pixels);  // a standard library without it clears the copy
#endif
    }
    OutputPixels under = underlay(out);
    const PixelRect inside = letterboxArea(box, out);
    Presented result;
    result.whole = whole;
    if (whole) fillOutsideLetterbox(box, out, barColor);
    // A copy replaced for its size cannot be refilled from the window, whose pixels already have
    // the veil in them; copying those would apply the veil twice. So the painter repaints
    // everything, even when `whole` is false.
    if (whole || (fresh && held)) {
        painter.paintInto(box, under, true);
        veilOver(under, *veil, inside, out);
        // With `whole` set the list stays empty, since the flag already covers every pixel.
        if (!whole) result.areas.push_back(inside);
        return result;
    }
    // A veil that has just come: the window still shows the scaled frame as it was, so the copy starts
    // from the window's pixels and only the changes are painted into it.
    if (fresh) copyArea(out, inside, under);
    std::vector<PixelRect> scaled = painter.paintInto(box, under, false);
    // A new or changed veil alters pixels whose scaled frame did not change, so the painter's list
    // gives way to the one rectangle that covers the letterbox.
    if (veilChanged || fresh) scaled.assign(1, inside);
    for (const PixelRect& area : scaled) veilOver(under, *veil, area, out);
    result.areas = std::move(scaled);
    return result;
}

WindowCompositor::Presented WindowCompositor::presentPlain(OutputPainter& painter, bool whole, const Letterbox& box,
                                                           OutputPixels& out, Pixel barColor) {
    Presented result;
    result.whole = whole;
    if (whole) {
        release();
        fillOutsideLetterbox(box, out, barColor);
        painter.paintInto(box, out, true);
        return result;
    }
    if (under_ != nullptr) {
        // The veil has gone: the scaled frame under it is what the window shows again, without a rescale.
        const PixelRect inside = letterboxArea(box, out);
        const bool same = underWidth_ == out.width && underHeight_ == out.height;
        // Copied before release() frees the source. The painter then adds only this frame's
        // changes on top; if the size differs the copy is useless and it paints everything
        // instead.
        if (same) copyArea(underlay(out), inside, out);
        release();
        painter.paintInto(box, out, !same);
        result.areas.push_back(inside);
        return result;
    }
    for (const PixelRect& r : painter.paintInto(box, out, false))
        if (r.width > 0 && r.height > 0) result.areas.push_back(r);
    return result;
}

}  // namespace zenvi::platform
