// Showing a frame that is never held whole: its changed areas painted band by band and scaled into the output.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/frame_rows.h"
#include "platform/frame_scaler.h"

namespace zenvi::platform {

// Paints the design pixels a changed area's output pixels read, a band of rows at a time, into one small
// buffer kept from call to call, and scales each band into the output before the next is painted. Every
// output row's design rows lie in one band (bands share rows where the filter needs it), so the output is
// the same as from scaling a whole frame painted alike.
class BandScaler {
public:
    // Paints a design rectangle (rows from the bottom) of the frame into a band that holds it.
    using Paint = std::function<void(const PaintTarget& band, PixelRect area)>;

    // About 256 KB of pixels: a few dozen rows of a portrait or landscape frame.
    static constexpr std::size_t kBandPixels = 64 * 1024;

    explicit BandScaler(std::size_t bandPixels = kBandPixels) : bandPixels_(bandPixels) {}

    // Writes the output pixels the changed area touches (as scaleIntoOutput does) and answers them.
    PixelRect scale(int designWidth, int designHeight, PixelRect changed, const Letterbox& box, OutputPixels& out,
                    const Paint& paint);

    std::size_t bufferBytes() const { return buffer_.size() * sizeof(Pixel); }

private:
    // The output rows from `first` on whose design rows fit in one band, and those rows.
    int bandEnd(PixelRect area, int first, const Letterbox& box, int designWidth, int designHeight) const;

    std::size_t bandPixels_;
    std::vector<Pixel> buffer_;
};

}  // namespace zenvi::platform
