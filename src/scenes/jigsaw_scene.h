// The jigsaw ("Jigsaw"): a generated picture cut into 5 × 3 pieces at run time, which wait in slots around it;
// the win screen opens pack 8.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;
struct OwnPlay;

inline constexpr std::string_view kJigsawScene = "Jigsaw";

// With an own play: its picture (at the jigsaw's size), its lenient win test, no pack opened, and the ways
// lead to the collection.
void buildJigsawScene(platform::Scene& scene, GameAssets& assets, const OwnPlay* own = nullptr);

}  // namespace zenvi::scenes
