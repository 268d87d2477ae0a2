// The software rasteriser: quads of the draw list painted into a frame texture, inside a clip rectangle.
#pragma once

#include "platform/draw_list.h"
#include "platform/frame_rows.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Paints the quad over what the frame (or the band of it) holds (straight alpha, source over), only inside the clip. A pixel
// belongs to the quad when its centre lies inside, so quads that share an edge never overlap or leave a
// gap. A texture drawn one texel to a pixel (turned by quarter turns or not) is copied exactly; any other
// scale or turn is sampled bilinearly within the source rectangle.
void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad);

// Fills the clip rectangle of the frame with one opaque colour.
void clearArea(const PaintTarget& frame, PixelRect clip, Pixel color);

// The overlap of two rectangles; empty when they do not meet.
PixelRect intersect(PixelRect a, PixelRect b);

}  // namespace zenvi::platform
