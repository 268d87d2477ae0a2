// The menu scenes' shared screen parts.
#include "scenes/menu_screens.h"

#include <memory>
#include <utility>

#include "core/saved_keys.h"
#include "menu/color_select.h"
#include "platform/scene.h"
#include "platform/texture.h"
#include "progress/coinss.h"
#include "progress/follow_saved.h"
#include "scenes/menu_panels.h"
#include "scenes/scene_texts.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kBarY = 1810.0f;
constexpr Vec2 kSwitchSize{400.0f, 120.0f};

// A two-pixel texture, bottom colour under top colour, which the sprite's scaling turns into a gradient.
platform::Sprite gradient(platform::Pixel bottom, platform::Pixel top) {
    // One pixel wide and two high: row 0 is the bottom and row 1 the top. markChanged comes after
    // both pixels are written, so the texture is marked with its final content.
    auto texture = std::make_shared<platform::Texture>(1, 2);
    texture->set(0, 0, bottom);
    texture->set(0, 1, top);
    texture->markChanged();
    platform::Sprite sprite = platform::Sprite::of(std::move(texture));
    return sprite;
}

// One switch in both looks: chosen (raised, teal) and not chosen (glass), at the same place.
std::pair<SceneObject*, SceneObject*> switchPair(SceneObject& parent, Style& style, std::string name, Vec2 at,
                                                 const std::string& label) {
    // Both looks are created active at the same spot, so the caller has to hide one of them;
    // addDifficultySwitch does that for both pairs.
    ButtonParts on = style.button(parent, name + "On", at, kSwitchSize, label, ButtonKind::Primary);
    ButtonParts off = style.button(parent, name + "Off", at, kSwitchSize, label, ButtonKind::Ghost);
    // The chosen side carries a tick before its word, so it reads without its colour.
    constexpr float kTickSize = 52.0f;
    // The tick's centre, counted from the button's middle: half the button to the left, the
    // label's padding, then half the tick.
    const float tickX = -kSwitchSize.x * 0.5f + metrics::labelPadding + kTickSize * 0.5f;
    style.icon(*on.object, "Chosen", {tickX, 0.0f}, Icon::Check, kTickSize, buttonInk(ButtonKind::Primary));
    // Moving the label right by 26 and narrowing it by 52 shifts its left edge by the tick's full
    // width and leaves its right edge where it was.
    on.label->sceneObject().transform().setLocalPosition({kTickSize * 0.5f, 0.0f, 0.0f});
    on.label->size.x -= kTickSize;
    return {on.object, off.object};
}

}  // namespace

// Must run before addDifficultySwitch, which looks the object up by the name "Background". The
// image covers the whole screen, so it is taken out of raycasts and leaves presses to the
// controls.
void addBackdrop(SceneObject& canvas, Style& style) {
    platform::Image& backdrop = style.picture(canvas, "Background", {kMenuScreen.x * 0.5f, kMenuScreen.y * 0.5f},
                                              kMenuScreen, {});
    backdrop.raycastTarget = false;
    auto& colors = backdrop.sceneObject().addComponent<menu::ColorSelect>();
    colors.EasyI = gradient({12, 44, 58, 255}, {28, 86, 96, 255});    // deep sea to teal
    colors.HardI = gradient({44, 18, 48, 255}, {112, 44, 66, 255});   // plum to wine
    // The same key as the difficulty switch uses, so the colours and the content follow one saved
    // choice. The easy sprite is set directly as the starting picture.
    colors.KeyID = std::string(core::keys::kDifficultyChoice);
    backdrop.sprite = colors.EasyI;
}

TopBar addTopBar(SceneObject& parent, Style& style, std::string title) {
    TopBar bar;
    bar.root = &parent.scene().createObject("TopBar", &parent);
    bar.back = style.iconButton(*bar.root, "Back", {110.0f, kBarY}, Icon::Back, ButtonKind::Ghost);
    // The title keeps between the back button and the coins, however large the text is set.
    constexpr platform::Vec2 kTitleBox{kMenuScreen.x - 2.0f * 270.0f, 0.0f};
    style.label(*bar.root, "Title", {kMenuScreen.x * 0.5f, kBarY}, std::move(title), TextSize::Heading,
                palette::textOnPrimary, kTitleBox);
    bar.coins = &addCoinBalance(*bar.root, style, {kMenuScreen.x - 190.0f, kBarY});
    bar.root->addComponent<progress::Coinss>().coinsT = bar.coins;
    bar.root->addComponent<progress::BalanceFollow>().coinsT = bar.coins;  // a purchase shows at once
    return bar;
}

// Ties one saved choice to the switch buttons, two pieces of content and two selections. The
// objects passed in are shown and hidden from here on, so callers should not set their active
// state themselves.
menu::CheckMenu& addDifficultySwitch(SceneObject& parent, Style& style, float y, SceneObject& easyContent,
                                     SceneObject& hardContent, SceneObject& easySelection, SceneObject& hardSelection) {
    SceneObject& row = parent.scene().createObject("Difficulty", &parent);
    // The switches are 400 wide with centres at 325 and 755, which leaves a gap of 30 between 525
    // and 555.
    const auto [easyOn, easyOff] = switchPair(row, style, "Easy", {kMenuScreen.x * 0.5f - 215.0f, y},
                                              textOf(row, text::PackDifficultyEasy));
    const auto [hardOn, hardOff] = switchPair(row, style, "Hard", {kMenuScreen.x * 0.5f + 215.0f, y},
                                              textOf(row, text::PackDifficultyHard));
    auto& choice = row.addComponent<menu::CheckMenu>();
    choice.KeyID = std::string(core::keys::kDifficultyChoice);
    choice.EasyOn = easyOn;
    choice.EasyOff = easyOff;
    choice.HardOff = hardOff;
    choice.HardOn = hardOn;
    choice.Easy = &easyContent;
    choice.Hard = &hardContent;
    choice.LevelSelectEasy = &easySelection;
    choice.LevelSelectHard = &hardSelection;
    // The starting state is easy: the raised easy button, the glass hard button and the easy
    // content stay active. It matches the backdrop, which also starts with the easy sprite.
    hardOn->setActive(false);
    hardContent.setActive(false);
    hardSelection.setActive(false);
    easyOff->setActive(false);

    // Looked up once, when the switch is built. A scene without a backdrop gives null, and the
    // switch then works without changing any colours.
    menu::ColorSelect* const backdrop = [&]() -> menu::ColorSelect* {
        SceneObject* const found = parent.scene().findIncludingInactive("Background");
        return found ? found->getComponent<menu::ColorSelect>() : nullptr;
    }();
    // Listeners go on the not chosen buttons alone, so pressing the side that is already chosen
    // does nothing here. A press saves the choice, applies it to the content, then recolours the
    // backdrop.
    easyOff->getComponent<platform::Button>()->addListener([&choice, backdrop] {
        choice.SaveEasy();
        choice.applyChoice(menu::kEasyChoice);
        if (backdrop) backdrop->Easy();
    });
    hardOff->getComponent<platform::Button>()->addListener([&choice, backdrop] {
        choice.SaveHard();
        choice.applyChoice(menu::kHardChoice);
        if (backdrop) backdrop->Hard();
    });
    return choice;
}

}  // namespace zenvi::scenes
