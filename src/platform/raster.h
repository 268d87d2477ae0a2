// The software rasteriser: quads of the draw list painted into a frame texture, inside a clip rectangle.
#pragma once

#include <array>
#include <cstdint>

#include "platform/draw_list.h"
#include "platform/frame_rows.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Paints the quad over what the frame (or the band of it) holds (straight alpha, source over), only inside the clip. A pixel
// belongs to the quad when its centre lies inside, so quads that share an edge never overlap or leave a
// gap. A texture drawn one texel to a pixel (turned by quarter turns or not) is copied exactly; any other
// scale or turn is sampled bilinearly within the source rectangle.
void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad);
// The same for a part of a paint that reaches further (a changed area of a frame, or a band of it): a pixel
// is sampled as painting the quad clipped to `reach` alone samples it, so the parts of a frame painted apart
// match the frame painted whole. The clip lies within the reach.
void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad, PixelRect reach);

// The pixels paintQuad may change for the quad inside the clip: those its corners' bounds reach.
PixelRect quadArea(const DrawQuad& quad, PixelRect clip);

// Fills the clip rectangle of the frame with one opaque colour.
void clearArea(const PaintTarget& frame, PixelRect clip, Pixel color);

// What painting something over every pixel does to each channel value below it, a table per channel:
// every channel of the result depends on that channel below alone.
struct ChannelMap {
    std::array<std::uint8_t, 256> r{}, g{}, b{}, a{};

    static ChannelMap identity();
    Pixel operator()(Pixel p) const { return Pixel{r[p.r], g[p.g], b[p.b], a[p.a]}; }
    // Whether every colour becomes the same colour: nothing below shows through.
    bool hidesAll() const;
    // This map, then `after`.
    ChannelMap then(const ChannelMap& after) const;
    friend bool operator==(const ChannelMap&, const ChannelMap&) = default;
};

// Exactly what paintQuad does to each pixel it covers with an untextured quad of this colour.
ChannelMap plainQuadMap(Color color);

// The overlap of two rectangles; empty when they do not meet.
PixelRect intersect(PixelRect a, PixelRect b);

}  // namespace zenvi::platform
