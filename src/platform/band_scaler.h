// Showing a frame that is never held whole: its changed areas painted band by band and scaled into the output.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/frame_rows.h"
#include "platform/frame_scaler.h"
#include "platform/paint_workers.h"

namespace zenvi::platform {

// Paints the design pixels a changed area's output pixels read, a band of rows at a time, into a small
// buffer kept from call to call, and scales each band into the output before the next is painted. Every
// output row's design rows lie in one band (bands share rows where the filter needs it), so the output is
// the same as from scaling a whole frame painted alike.
class BandScaler {
public:
    // Paints a design rectangle (rows from the bottom) of the frame into a band that holds it; with painting
    // threads, called from several at once.
    using Paint = std::function<void(const PaintTarget& band, PixelRect area)>;

    // About 256 KB of pixels: a few dozen rows of a portrait or landscape frame.
    static constexpr std::size_t kBandPixels = 64 * 1024;

    explicit BandScaler(std::size_t bandPixels = kBandPixels);
    ~BandScaler();
    BandScaler(BandScaler&&) noexcept;
    BandScaler& operator=(BandScaler&&) noexcept;

    // Writes the output pixels the changed area touches (as scaleIntoOutput does) and answers them. With
    // workers, the area's output rows are shared among them in runs, each thread painting into a buffer of
    // its own.
    PixelRect scale(int designWidth, int designHeight, PixelRect changed, const Letterbox& box, OutputPixels& out,
                    const Paint& paint, PaintWorkers* workers = nullptr);

    // The buffers held now, every thread's.
    std::size_t bufferBytes() const;

private:
    struct Buffers;
    // The output rows from `first` on whose design rows fit in one band, and those rows.
    int bandEnd(PixelRect area, int first, const Letterbox& box, int designWidth, int designHeight) const;
    // Output rows [first, end) of the area, band by band through one buffer.
    void scaleRows(PixelRect area, int first, int end, int designWidth, int designHeight, const Letterbox& box,
                   OutputPixels& out, const Paint& paint, AreaScaler& scaler, std::vector<Pixel>& buffer) const;

    std::size_t bandPixels_;
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace zenvi::platform
