// Letterboxed scaling of the frame into window pixels.
#include "platform/frame_scaler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace zenvi::platform {

namespace {

// Scales a frame whose rows count from the bottom into output words whose rows count from the top,
// inside a centred letterbox. The scale decides the filter: below 1 an output pixel is the mean of
// the design pixels it covers, otherwise it mixes the two nearest along each axis. Columns are
// worked out once for an output area; its rows can then be written in any order and from bands,
// because rows are addressed by their place in the whole frame. Areas should come from
// outputAreaOf, since the row writers do not check them against the output.
std::uint32_t pack(const OutputPixels& out, int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << out.redShift) | (static_cast<std::uint32_t>(g) << out.greenShift) |
           (static_cast<std::uint32_t>(b) << out.blueShift);
}

// A pixel as one word, red in the low byte.
std::uint32_t word(Pixel p) {
    // Copying the bytes avoids reading a Pixel through a pointer of another type. The swap on
    // big-endian machines puts red back in the low byte, where the lane masks expect it.
    std::uint32_t w;
    std::memcpy(&w, &p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

// The design pixels [first, end) that an output pixel covers along one axis.
struct Span {
    int first;
    int end;
};

// Rounds outward, so a design pixel that is partly covered counts in full and neighbouring spans
// may share one. With origin 0 and scale 0.75, output pixels 0, 1 and 2 cover [0, 2), [1, 3) and
// [2, 4).
Span coverage(int outputIndex, int origin, float scale, int designSize) {
    const float a = static_cast<float>(outputIndex - origin) / scale;
    const float b = static_cast<float>(outputIndex + 1 - origin) / scale;
    // The clamps keep the span inside the design and at least one pixel long, even for an index
    // beyond the letterbox, so an area is never zero when it is divided by.
    const int first = std::clamp(static_cast<int>(std::floor(a)), 0, designSize - 1);
    const int end = std::clamp(static_cast<int>(std::ceil(b)), first + 1, designSize);
    return {first, end};
}

// floor(sum / n) is (sum × ceil(2^32 / n)) >> 32 exactly while sums stay below 2^16: areas of up to 257
// pixels, far more than the smallest window asks. Larger areas divide.
constexpr int kLargestReciprocalArea = 257;

// Needs n of at least 1; for n = 1 the result is 2^32 itself, hence the 64-bit type. For n = 3 it
// is 1431655766, and a sum of 8 times that, shifted down by 32, gives 2, as 8 / 3 does.
std::uint64_t reciprocal(int n) { return ((std::uint64_t{1} << 32) + static_cast<std::uint64_t>(n) - 1) / static_cast<std::uint64_t>(n); }

// Here m must be reciprocal(n). Both branches round down, so the choice between them does not show
// in the picture.
int divide(std::uint32_t sum, int n, std::uint64_t m) {
    return n <= kLargestReciprocalArea ? static_cast<int>((sum * m) >> 32) : static_cast<int>(sum / static_cast<std::uint32_t>(n));
}

// Area averaging of a block of output rows: the design rows of each output row are summed once per column,
// then each output pixel adds up its columns.
class AreaAverager {
public:
    // The columns must not be empty and must run from left to right, since the first and the last
    // give the range of the sums. Spans [4, 7) and [6, 9) need five sums, for design columns 4 to
    // 8.
    explicit AreaAverager(std::vector<Span> columns) : columns_(std::move(columns)) {
        first_ = columns_.front().first;
        const int end = columns_.back().end;
        redBlue_.assign(static_cast<std::size_t>(end - first_), 0);
        green_.assign(static_cast<std::size_t>(end - first_), 0);
        for (int n = 1; n < static_cast<int>(reciprocals_.size()); ++n) reciprocals_[n] = reciprocal(n);
        for (const Span& xs : columns_) maxColumns_ = std::max(maxColumns_, xs.end - xs.first);
        // Halving holds only while the spans are two wide and follow one another without gap or
        // overlap, as [6, 8) and [8, 10) do. halvedRow relies on this to find its pixels by index
        // alone.
        halving_ = true;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            halving_ = halving_ && columns_[i].first == first_ + 2 * static_cast<int>(i) && columns_[i].end == columns_[i].first + 2;
    }

    // Writes one word per column from target on, by the cheapest of three ways that fits the area.
    // The column sums are scratch space overwritten by a call, so one averager cannot serve two
    // threads at once.
    void row(const FrameRows& frame, Span rowsFromTop, const OutputPixels& out, std::uint32_t* target) {
        if (halving_ && rowsFromTop.end - rowsFromTop.first == 2) return halvedRow(frame, rowsFromTop.first, out, target);
        // Red and blue, and green, are summed in the 16-bit halves of words: a sum stays below 2^16 for
        // areas up to 257 pixels, and larger ones are summed a channel at a time.
        const int rows = rowsFromTop.end - rowsFromTop.first;
        // The widest column decides for the whole row, which also keeps the index into
        // reciprocals_ in range. With 17 rows, columns up to 15 wide stay here (255 pixels), while
        // one 16 wide sends the row to wideRow (272).
        if (rows * maxColumns_ > kLargestReciprocalArea) return wideRow(frame, rowsFromTop, out, target);
        const int h = frame.height, width = static_cast<int>(redBlue_.size());
        std::uint32_t* const redBlueSums = redBlue_.data();
        std::uint32_t* const greenSums = green_.data();
        for (int top = rowsFromTop.first; top < rowsFromTop.end; ++top) {
            // The row number turns over here: in a frame 100 high, top 0 is row 99.
            const Pixel* source = frame.row(h - 1 - top) + first_;
            // The first row assigns instead of adding, which clears what the previous output row
            // left in the sums.
            if (top == rowsFromTop.first) {
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t w = word(source[x]);
                    redBlueSums[x] = w & 0x00FF00FFu;
                    greenSums[x] = (w >> 8) & 0xFFu;
                }
                continue;
            }
            for (int x = 0; x < width; ++x) {
                const std::uint32_t w = word(source[x]);
                redBlueSums[x] += w & 0x00FF00FFu;
                greenSums[x] += (w >> 8) & 0xFFu;
            }
        }
        // The shifts in locals: the output words could otherwise alias them and be reloaded for every pixel.
        const int redShift = out.redShift, greenShift = out.greenShift, blueShift = out.blueShift;
        for (const Span& xs : columns_) {
            std::uint32_t redBlue = 0, green = 0;
            // The sums are only read, because a design column shared by two overlapping spans
            // counts in both.
            for (int x = xs.first - first_; x < xs.end - first_; ++x) redBlue += redBlueSums[x], green += greenSums[x];
            const std::uint64_t m = reciprocals_[static_cast<std::size_t>((xs.end - xs.first) * rows)];
            // Red and blue are separated before multiplying; multiplied together, the product of
            // one would run into the other.
            const auto r = static_cast<std::uint32_t>(((redBlue & 0xFFFFu) * m) >> 32);
            const auto g = static_cast<std::uint32_t>((green * m) >> 32);
            const auto b = static_cast<std::uint32_t>(((redBlue >> 16) * m) >> 32);
            *target++ = (r << redShift) | (g << greenShift) | (b << blueShift);
        }
    }

private:
    // Areas too large for the word lanes: each channel summed on its own.
    void wideRow(const FrameRows& frame, Span rowsFromTop, const OutputPixels& out, std::uint32_t* target) const {
        const int h = frame.height, rows = rowsFromTop.end - rowsFromTop.first;
        for (const Span& xs : columns_) {
            // A pixel adds at most 255 to a sum, so 32 bits hold areas of up to 16843009 pixels.
            std::uint32_t r = 0, g = 0, b = 0;
            for (int top = rowsFromTop.first; top < rowsFromTop.end; ++top) {
                const Pixel* source = frame.row(h - 1 - top);
                for (int x = xs.first; x < xs.end; ++x) r += source[x].r, g += source[x].g, b += source[x].b;
            }
            const int n = (xs.end - xs.first) * rows;
            // Worked out per column, because a narrow column in a wide row may still be small
            // enough for divide to use it.
            const std::uint64_t m = reciprocal(n);
            *target++ = pack(out, divide(r, n, m), divide(g, n, m), divide(b, n, m));
        }
    }

    // Exactly half size: each output pixel the mean of a 2×2 block, two channels at a time in 16-bit lanes.
    void halvedRow(const FrameRows& frame, int top, const OutputPixels& out, std::uint32_t* target) const {
        const int h = frame.height;
        const Pixel* upper = frame.row(h - 1 - top) + first_;
        // One row further down the picture is one row less in the frame's count.
        const Pixel* lower = frame.row(h - 2 - top) + first_;
        constexpr std::uint32_t kLanes = 0x00FF00FFu;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const std::uint32_t a = word(upper[2 * i]), b = word(upper[2 * i + 1]), c = word(lower[2 * i]), d = word(lower[2 * i + 1]);
            // Four values reach at most 1020, so red cannot carry into blue's lane. The shift
            // drops blue's two lowest bits into the upper part of red's lane, and the 0xFF masks
            // below remove them. Reds of 10, 11, 12 and 14 sum to 47 and give 11, rounded down as
            // in the other paths.
            const std::uint32_t redBlue = ((a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes)) >> 2;
            const std::uint32_t green = (((a >> 8) & 0xFFu) + ((b >> 8) & 0xFFu) + ((c >> 8) & 0xFFu) + ((d >> 8) & 0xFFu)) >> 2;
            target[i] = pack(out, static_cast<int>(redBlue & 0xFFu), static_cast<int>(green), static_cast<int>((redBlue >> 16) & 0xFFu));
        }
    }

    bool halving_ = false;
    std::vector<Span> columns_;
    // The design column that index 0 of the sums stands for.
    int first_ = 0;
    int maxColumns_ = 1;
    // Red sums in the low 16 bits and blue sums in the high 16, one entry per design column in
    // range.
    std::vector<std::uint32_t> redBlue_;
    std::vector<std::uint32_t> green_;
    // Indexed by area in pixels, so the entry at 0 is unused.
    std::array<std::uint64_t, kLargestReciprocalArea + 1> reciprocals_{};
};

// The two neighbouring design pixels a bilinear sample at `at` reads along one axis, and the weight of the second.
struct Taps {
    int near;
    int far;
    int weight;  // 0..255
};

// Beyond the design's edge both taps clamp to the same edge pixel, and the weight stops mattering:
// -0.25 gives taps 0 and 0. Inside, 2.75 gives taps 2 and 3 with weight 192.
Taps taps(float at, int designSize) {
    const float whole = std::floor(at);
    const int i = static_cast<int>(whole);
    return {std::clamp(i, 0, designSize - 1), std::clamp(i + 1, 0, designSize - 1), static_cast<int>((at - whole) * 256.0f)};
}

// Pixel centres lie at halves, so a half is added before scaling and taken off after. At scale 2,
// output pixels 0, 1 and 2 sample at -0.25, 0.25 and 0.75; at scale 1 each pixel samples itself.
float sampleAt(int outputIndex, int origin, float scale) { return (static_cast<float>(outputIndex - origin) + 0.5f) / scale - 0.5f; }

Pixel bilinear(const FrameRows& frame, Taps xs, Taps ys) {
    const int h = frame.height, fx = xs.weight, fy = ys.weight;
    const Pixel* upper = frame.row(h - 1 - ys.near);
    const Pixel* lower = frame.row(h - 1 - ys.far);
    const Pixel a = upper[xs.near], b = upper[xs.far], c = lower[xs.near], d = lower[xs.far];
    auto mix = [&](int p, int q, int s, int t) {
        // The weights of the four pixels add up to 65536, so adding 32768 rounds to the nearest.
        // With both weights at 128, the values 10, 11, 11 and 11 average 10.75 and give 11.
        return static_cast<std::uint8_t>(((p * (256 - fx) + q * fx) * (256 - fy) + (s * (256 - fx) + t * fx) * fy + 32768) >> 16);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 255};
}

// The design pixels [first, end) along one axis that output pixels [first, end) read.
Span readSpan(Span output, int origin, float scale, int designSize) {
    // The scale test must match the one in the AreaScaler constructor, or a band could lack rows
    // that the filter reads. Spans move steadily along the axis, so the first and last output
    // pixels bound what those between them read.
    if (scale < 1.0f) return {coverage(output.first, origin, scale, designSize).first, coverage(output.end - 1, origin, scale, designSize).end};
    const Taps low = taps(sampleAt(output.first, origin, scale), designSize);
    const Taps high = taps(sampleAt(output.end - 1, origin, scale), designSize);
    return {std::min(low.near, low.far), std::max(high.near, high.far) + 1};
}

}  // namespace

// The tighter axis sets the scale and the other gets the bars. A 320 × 180 design in 1000 × 700
// gets scale 3.125 and a box of 1000 × 563 at y 68, the odd spare row going below. Sizes of zero
// or less give an empty box whose scale is still 1, so test its width for emptiness.
Letterbox fitLetterbox(int designWidth, int designHeight, int outputWidth, int outputHeight) {
    if (designWidth <= 0 || designHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return {};
    const float scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(designWidth),
                                 static_cast<float>(outputHeight) / static_cast<float>(designHeight));
    // A very thin design could round to nothing: 1000 × 1 in 100 × 100 has a height of 0.1, which
    // is raised to 1.
    const int width = std::clamp(static_cast<int>(std::lround(designWidth * scale)), 1, outputWidth);
    const int height = std::clamp(static_cast<int>(std::lround(designHeight * scale)), 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height, scale};
}

// Nothing is clamped, so a point on the bars maps outside the design. With the box at (0, 68),
// scale 3.125 and design height 180, output (500, 68) is (160, 180), on the top edge.
Vec2 outputToDesign(const Letterbox& box, int designHeight, float outputX, float outputY) {
    if (box.scale <= 0.0f) return {};
    return {(outputX - static_cast<float>(box.x)) / box.scale,
            static_cast<float>(designHeight) - (outputY - static_cast<float>(box.y)) / box.scale};
}

PixelRect outputAreaOf(PixelRect changed, const Letterbox& box, int designHeight, const OutputPixels& out) {
    if (box.width <= 0 || changed.width <= 0 || changed.height <= 0) return {};
    // The output pixels touched by the changed area, one pixel wider for the filters' reach.
    const int x0 = std::max(box.x, static_cast<int>(std::floor(box.x + changed.x * box.scale)) - 1);
    const int x1 = std::min(box.x + box.width, static_cast<int>(std::ceil(box.x + (changed.x + changed.width) * box.scale)) + 1);
    // The area's top edge lies designHeight - y - height below the frame's top. For y 10 and
    // height 20 in a design 100 high, at scale 0.5 with box.y 0, that is rows 35 to 45, widened to
    // 34 to 46.
    const int y0 = std::max(box.y, static_cast<int>(std::floor(box.y + (designHeight - changed.y - changed.height) * box.scale)) - 1);
    const int y1 = std::min(box.y + box.height, static_cast<int>(std::ceil(box.y + (designHeight - changed.y) * box.scale)) + 1);
    // The box may have been fitted to another output size, so the area is also cut to this
    // output's pixels.
    const int ox0 = std::max(x0, 0), ox1 = std::min(x1, out.width), oy0 = std::max(y0, 0), oy1 = std::min(y1, out.height);
    if (ox1 <= ox0 || oy1 <= oy0) return {};
    return {ox0, oy0, ox1 - ox0, oy1 - oy0};
}

PixelRect designAreaRead(PixelRect outputArea, const Letterbox& box, int designWidth, int designHeight) {
    if (outputArea.width <= 0 || outputArea.height <= 0 || box.scale <= 0.0f) return {};
    const Span xs = readSpan({outputArea.x, outputArea.x + outputArea.width}, box.x, box.scale, designWidth);
    const Span fromTop = readSpan({outputArea.y, outputArea.y + outputArea.height}, box.y, box.scale, designHeight);
    // Back to rows from the bottom: [2, 5) from the top of a design 10 high is y 5, height 3.
    return {xs.first, designHeight - fromTop.end, xs.end - xs.first, fromTop.end - fromTop.first};
}

// Shrinking averages the design columns of each output column; growing mixes the two nearest.
struct AreaScaler::Columns {
    // Holds a value only when shrinking, and taps then stays empty; scaleRows chooses its filter
    // by this.
    std::optional<AreaAverager> average;
    std::vector<Taps> taps;
};

AreaScaler::AreaScaler(PixelRect area, const Letterbox& box, int designWidth)
    : area_(area), box_(box), columns_(std::make_unique<Columns>()) {
    // AreaAverager needs at least one column, so an empty area stops here; scaleRows writes
    // nothing for it.
    if (area.width <= 0 || area.height <= 0) return;
    if (box.scale < 1.0f) {
        std::vector<Span> columns;
        for (int ox = area.x; ox < area.x + area.width; ++ox) columns.push_back(coverage(ox, box.x, box.scale, designWidth));
        columns_->average.emplace(std::move(columns));
        return;
    }
    for (int ox = area.x; ox < area.x + area.width; ++ox) columns_->taps.push_back(taps(sampleAt(ox, box.x, box.scale), designWidth));
}

// Defined here because deleting Columns needs its full definition, which the header does not have.
AreaScaler::~AreaScaler() = default;

void AreaScaler::scaleRows(const FrameRows& frame, int first, int end, OutputPixels& out) {
    // The rows asked for are cut to the area, so a caller's last band may reach past it.
    const int ox0 = area_.x, oy0 = std::max(first, area_.y), oy1 = std::min(end, area_.y + area_.height);
    if (area_.width <= 0) return;
    if (columns_->average) {
        for (int oy = oy0; oy < oy1; ++oy)
            columns_->average->row(frame, coverage(oy, box_.y, box_.scale, frame.height), out,
                                   out.pixels + static_cast<std::size_t>(oy) * out.pitch + ox0);
        return;
    }
    for (int oy = oy0; oy < oy1; ++oy) {
        std::uint32_t* row = out.pixels + static_cast<std::size_t>(oy) * out.pitch + ox0;
        // The vertical taps are the same along the row. They use the height of the whole frame,
        // which a band also carries, so bands join without a seam.
        const Taps ys = taps(sampleAt(oy, box_.y, box_.scale), frame.height);
        for (const Taps& xs : columns_->taps) {
            const Pixel p = bilinear(frame, xs, ys);
            *row++ = pack(out, p.r, p.g, p.b);
        }
    }
}

// Works out the columns for this one call; to write an area from several bands, keep an AreaScaler
// instead.
void scaleArea(const FrameRows& frame, PixelRect area, const Letterbox& box, OutputPixels& out) {
    AreaScaler(area, box, frame.width).scaleRows(frame, area.y, area.y + area.height, out);
}

// A change that misses the output gives an empty area, for which nothing is written.
PixelRect scaleIntoOutput(const Texture& frame, PixelRect changed, const Letterbox& box, OutputPixels& out) {
    if (frame.empty()) return {};
    const PixelRect area = outputAreaOf(changed, box, frame.height(), out);
    scaleArea(frame, area, box, out);
    return area;
}

// Pixels inside the box keep their value, so the bars can be painted before or after scaling. An
// empty box has no inside, and the whole output is filled.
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
