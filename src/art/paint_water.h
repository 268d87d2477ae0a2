// Open water seen from a low shore: waves shrinking towards the horizon, lighter and bluer with
// distance, with a path of glitter under the sun.
#pragma once

#include <cstdint>
#include <utility>

#include "art/paint_canvas.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

struct SeaLook {
    float horizon = 0.45f;          // world height of the horizon line
    float bottom = 0.0f;            // the sea reaches down to here
    Rgb far{0.55f, 0.75f, 0.9f};    // just under the horizon
    Rgb near{0.05f, 0.3f, 0.5f};    // at the bottom of the picture
    Rgb crest{0.9f, 0.97f, 1.0f};   // light on the wave tops
    float waves = 1.0f;             // how choppy
    float sunX = 0.5f;              // where the glitter path runs
    Rgb glitter{1.0f, 0.95f, 0.8f};
    float glitterAmount = 0.0f;
    std::uint32_t seed = 1;
};

class SeaLayer : public Layer {
public:
    SeaLayer(Frame frame, SeaLook look) : frame_(frame), look_(look) {}
    std::pair<int, int> rows() const override {
        return {frame_.row(look_.bottom), frame_.row(look_.horizon) + 2};
    }
    void paintRow(Image& image, int y) const override;

private:
    Frame frame_;
    SeaLook look_;
};

}  // namespace zenvi::art::easel
