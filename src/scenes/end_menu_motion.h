// The end menu's animations: the award panel's flicker and shine, the Next button's entrance, and the guard
// that keeps the menu's controls from being pressed before the award has been paid.
#pragma once

#include <string_view>

#include "platform/animation.h"
#include "platform/scene_object.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// The trigger the spin sets on the award panel in each of its frames.
inline constexpr std::string_view kSpinTrigger = "Spin";

// On the award rows: a small jolt per spin frame, then the coin keeps shining once the panel's trigger
// arrives ("Play" on an upright panel, "PlayHorizontal" on a wide one).
platform::Animator& addRewardPanelMotion(platform::SceneObject& awardRoot, bool widePanel);

// On the Next button: hidden until "Next", then it pops up and beckons.
platform::Animator& addNextButtonMotion(platform::SceneObject& nextButton);

// On the end menu: the solved picture shows alone for a moment, then the dim layer fades in and the panel
// (the child "Panel", resting at `panelCentre`) rises into place. A clear layer over the whole menu takes
// every press until "Touch" lifts it; it is made as the menu's last child so that it lies in front of all.
// Unguarded, the menu takes presses as soon as it has risen.
platform::Animator& addEndMenuEntrance(platform::SceneObject& menuRoot, Style& style, platform::Vec2 screen,
                                       platform::Vec2 panelCentre, bool guarded = true);

}  // namespace zenvi::scenes
