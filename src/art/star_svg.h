// The game's star as an SVG document: the same outline and colours the painter fills, for scalable icons.
#pragma once

#include <string>

namespace zenvi::art {

// A 24 × 24 viewBox, y down as SVG has it; the rim and the face as grown polygons (round-joined strokes).
std::string starSvg();

}  // namespace zenvi::art
