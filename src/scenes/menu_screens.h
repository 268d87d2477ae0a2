// Screen parts the menu scenes share: the backdrop that follows the difficulty, the top bar, and the
// easy/hard switch, whose choice applies at once and again whenever the scene starts.
#pragma once

#include <string>

#include "menu/check_menu.h"
#include "platform/audio_source.h"
#include "platform/scene_object.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// A full-screen picture behind everything that shows the easy or the hard backdrop (ColorSelect).
void addBackdrop(platform::SceneObject& canvas, Style& style);

struct TopBar {
    platform::SceneObject* root = nullptr;
    ButtonParts back;
    platform::Text* coins = nullptr;  // shows the balance (Coinss)
};
TopBar addTopBar(platform::SceneObject& parent, Style& style, std::string title);

// The easy and hard switches at `y`, and the CheckMenu that shows the chosen one with its content and its
// level selection. Pressing a switch saves the choice and shows it at once.
menu::CheckMenu& addDifficultySwitch(platform::SceneObject& parent, Style& style, float y,
                                     platform::SceneObject& easyContent, platform::SceneObject& hardContent,
                                     platform::SceneObject& easySelection, platform::SceneObject& hardSelection);

}  // namespace zenvi::scenes
