// The frame every portrait menu page shares: the scene's settings, the menu music, the fade that loads the
// next scene, the backdrop and a top bar with the page's title.
#pragma once

#include <string>

#include "core/ping_load.h"
#include "platform/scene.h"
#include "scenes/game_assets.h"
#include "scenes/menu_screens.h"

namespace zenvi::scenes {

struct MenuPage {
    core::PingLoad& loader;
    platform::SceneObject& canvas;
    TopBar bar;
};

// The top bar's back button is left for the page to wire.
MenuPage addMenuPage(platform::Scene& scene, GameAssets& assets, std::string title);

// For pages where nothing is paid: the balance's room goes to a longer title.
void hideBalance(const TopBar& bar);

}  // namespace zenvi::scenes
