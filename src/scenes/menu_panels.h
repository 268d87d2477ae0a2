// The pieces the menu scenes share: the fade before a scene change, the pack and level offers, the
// collection's congratulation, the top bar with the coin balance, and one-shot sound templates.
#pragma once

#include <string>
#include <string_view>

#include "core/ping_load.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/focus_scope.h"
#include "platform/scene_object.h"
#include "progress/lvl_unlock.h"
#include "progress/pay_pack.h"
#include "scenes/game_assets.h"
#include "scenes/pack_offers.h"
#include "scenes/style.h"

namespace zenvi::scenes {

inline constexpr platform::Vec2 kMenuScreen{1080.0f, 1920.0f};

// The scene's music, looping, at full volume from the start.
platform::AudioSource& addMenuMusic(platform::Scene& scene, GameAssets& assets);

// A template whose copies play the sound once and then remove themselves.
platform::SceneObject& addOneShotSound(platform::Scene& scene, GameAssets& assets, art::SoundId sound);

// A black layer over everything with the states "Clear" and "FadeOn" (to black in a second), and the
// PingLoad that plays it and fades the music out before loading a scene.
core::PingLoad& addFadeAndLoad(platform::Scene& scene, Style& style, platform::AudioSource& music);

// A modal panel: a dim layer that takes every press and a panel in the middle, hidden until shown. The
// close control hides it again, and Escape presses it; the builder names where the keys' focus starts.
struct ModalParts {
    platform::SceneObject* root = nullptr;
    platform::SceneObject* panel = nullptr;
    platform::Button* close = nullptr;
    platform::FocusScope* focus = nullptr;
};
ModalParts addModal(platform::SceneObject& canvas, Style& style, std::string name, platform::Vec2 size, std::string title);

// The coin balance: an icon and a count beside it, for the top bar.
platform::Text& addCoinBalance(platform::SceneObject& parent, Style& style, platform::Vec2 centre);

// A labelled amount on a panel, "caption  (icon) amount", centred on `centre`: three children of `parent`, the
// amount named `amountName`, the caption that name with "Caption", the icon named `iconName`.
struct AmountParts {
    platform::Text* caption = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* amount = nullptr;
};
AmountParts addLabelledAmount(platform::SceneObject& parent, Style& style, platform::Vec2 centre, std::string caption,
                              Icon icon, std::string iconName, const std::string& amountName);

// The object of the pack lock panel's text, which says how else the pack opens.
inline constexpr std::string_view kPackOfferTextName = "OfferText";

// The pack lock panel: the price, the buy button, "not enough coins", the balance.
progress::PayPack& addPayPackPanel(platform::SceneObject& canvas, platform::Scene& scene, GameAssets& assets);

// The level unlock panel: the level's picture, its price, buying with coins or a video, "not enough
// coins"; its pack is `packKey` and closed packs go to `payPack`.
progress::LVLUnlock& addLevelUnlockPanel(platform::SceneObject& canvas, platform::Scene& scene, GameAssets& assets,
                                          const std::string& packKey, progress::PayPack& payPack, core::PingLoad& loader);

// The congratulation of a completed pack, hidden until the collection check shows it.
platform::SceneObject& addCollectionWinner(platform::SceneObject& canvas, Style& style, int pack);

}  // namespace zenvi::scenes
