// What a picture's name says: its theme, its shape, and the seed and variant of its composition.
#pragma once

#include <cstdint>
#include <string_view>

#include "art/picture.h"

namespace zenvi::art {

struct PictureRecipe {
    int theme = 1;             // 1..14
    PictureShape shape{1, 1};
    std::uint64_t seed = 0;    // drives every random choice of the composition
    int variant = 0;           // 0..31: which of the pack's pictures, so palettes and layouts spread evenly
};

// Puzzle keys "P-KxF", the showcase scenes and "Jigsaw" have their own recipes; any other name gets
// a square picture of a theme chosen from a hash of the name.
PictureRecipe recipeOf(std::string_view name);

}  // namespace zenvi::art
