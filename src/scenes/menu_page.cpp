/*
 * Assembles a menu page in order of need: the music before the fade, whose loader keeps a pointer
 * to it, and the canvas before the backdrop and bar placed on it.
 */
#include "scenes/menu_page.h"

#include <utility>

#include "menu/screen_orientation.h"
#include "scenes/menu_panels.h"
#include "scenes/puzzle_scene_parts.h"

namespace zenvi::scenes {

MenuPage addMenuPage(platform::Scene& scene, GameAssets& assets, std::string title) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    platform::AudioSource& music = addMenuMusic(scene, assets);
    core::PingLoad& loader = addFadeAndLoad(scene, style, music);
    platform::SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    addBackdrop(canvas, style);
    TopBar bar = addTopBar(canvas, style, std::move(title));
    return {loader, canvas, bar};
}

void hideBalance(const TopBar& bar) {
    if (bar.coins == nullptr) return;
    // Hides the count's parent, so whatever shares its row goes too.
    if (platform::SceneObject* const balance = bar.coins->sceneObject().parent()) balance->setActive(false);
}

}  // namespace zenvi::scenes
