// Band by band painting and scaling of changed areas into a window's pixels.
#include "platform/band_scaler.h"

#include <algorithm>

namespace zenvi::platform {

int BandScaler::bandEnd(PixelRect area, int first, const Letterbox& box, int designWidth, int designHeight) const {
    const int rowsHeld = std::max<int>(1, static_cast<int>(bandPixels_ / static_cast<std::size_t>(designWidth)));
    const int last = area.y + area.height;
    int end = first + 1;  // one output row always makes a band, however many design rows it reads
    while (end < last && designAreaRead({area.x, first, area.width, end + 1 - first}, box, designWidth, designHeight).height <= rowsHeld)
        ++end;
    return end;
}

PixelRect BandScaler::scale(int designWidth, int designHeight, PixelRect changed, const Letterbox& box, OutputPixels& out,
                            const Paint& paint) {
    if (designWidth <= 0 || designHeight <= 0) return {};
    const PixelRect area = outputAreaOf(changed, box, designHeight, out);
    AreaScaler scaler(area, box, designWidth);
    for (int first = area.y; first < area.y + area.height;) {
        const int end = bandEnd(area, first, box, designWidth, designHeight);
        const PixelRect rows{area.x, first, area.width, end - first};
        const PixelRect read = designAreaRead(rows, box, designWidth, designHeight);
        const std::size_t needed = static_cast<std::size_t>(designWidth) * static_cast<std::size_t>(read.height);
        if (buffer_.size() < needed) buffer_.resize(std::max(needed, bandPixels_ / designWidth * designWidth));
        const PaintTarget band(buffer_.data(), designWidth, designHeight, read.y, read.y + read.height);
        paint(band, read);
        scaler.scaleRows(band, first, end, out);
        first = end;
    }
    return area;
}

}  // namespace zenvi::platform
