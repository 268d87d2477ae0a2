// The main menu's ways out of the game: sharing the game, its store page and its maker's page, and the rate
// prompt that asks once.
#pragma once

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// A row of round controls with a caption under each: share a text, share a link, rate, more games.
void addShareAndStoreRow(platform::SceneObject& screen, Style& style, platform::Vec2 centre);

// The rate panel on the panels' canvas and the RateUs that shows it when the schedule says so. Each of its
// answers closes it; rating opens the store page first.
void addRatePrompt(platform::Scene& scene, platform::SceneObject& panels, Style& style);

}  // namespace zenvi::scenes
