#include "puzzle/level_picker.h"

#include <array>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::puzzle {
namespace {

constexpr std::array<std::string_view, 12> kShowcaseScenes = {
    "1GameEasy", "2GameEasy", "3GameEasy", "4GameEasy4x4", "5GameEasy4x4", "6GameEasy4x4",
    "1GameHard", "2GameHard", "3GameHard", "4GameHard4x4", "5GameHard4x4", "6GameHard4x4"};

}  // namespace

std::optional<std::string_view> showcaseSceneOf(std::int32_t cardNumber) {
    if (cardNumber < 1 || cardNumber > static_cast<std::int32_t>(kShowcaseScenes.size())) return std::nullopt;
    return kShowcaseScenes[static_cast<std::size_t>(cardNumber - 1)];
}

void TriggerNum::onTriggerStay(platform::BoxCollider2D& other) {
    const NumberLvl* const card = other.sceneObject().getComponent<NumberLvl>();
    if (card == nullptr) return;
    const std::optional<std::string_view> scene = showcaseSceneOf(card->NumberLVL);
    if (!scene || NameScene == *scene) return;
    NameScene = std::string(*scene);
    // Its play button loads at once: the time the card rests here is the time to make its showcase ahead.
    engine().prepareScene(NameScene);
}

void TriggerNum::ButtoLoad() {
    if (NameScene.empty()) return;
    engine().loadScene(NameScene);  // no fade and no wait: it replaces this scene at the end of the frame
}

}  // namespace zenvi::puzzle
