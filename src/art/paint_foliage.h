// Foliage: round crowns or leaf clumps packed together, for far woods and the inside of tree crowns.
#pragma once

#include <cstdint>

namespace zenvi::art::easel {

// The crown under a point among crowns about `size` apart (each 1.4 `size` across), the lower in front. `light` is about 0.55
// in the gaps and up to 1.2 on a lit top; `tone` (0..1) tells the crowns apart.
struct Crown {
    float light;
    float tone;
};
Crown crownAt(float x, float y, float size, std::uint32_t seed);

}  // namespace zenvi::art::easel
