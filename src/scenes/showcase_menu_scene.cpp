// Builds the showcase menu. The cards and the picker are widgets on one canvas, so their colliders meet in
// screen pixels and the picker learns which card stands over it at every physics step.
#include "scenes/showcase_menu_scene.h"

#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "platform/box_collider.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "puzzle/level_picker.h"
#include "puzzle/reward_time.h"
#include "scenes/card_strip.h"
#include "scenes/game_assets.h"
#include "scenes/menu_page.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/showcase_catalog.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kStripY = 1020.0f;
constexpr float kPlayY = 420.0f;
constexpr float kCardStep = 560.0f;
constexpr Vec2 kCardSize{500.0f, 640.0f};
constexpr Vec2 kCardPicture{440.0f, 440.0f};
constexpr Vec2 kPickerSize{60.0f, 60.0f};  // small, so only the middle card touches it

// The showcase with its own sounds keeps no best time, so its card shows none that could never be set.
bool keepsRecord(ShowcaseKind kind) { return kind != ShowcaseKind::Turn4x4Sounds; }

void addCard(SceneObject& strip, GameAssets& assets, const ShowcaseEntry& entry, int index) {
    Style& style = assets.style();
    platform::Image& body = style.panel(strip, "Card" + std::to_string(entry.cardNumber),
                                        {static_cast<float>(index) * kCardStep, 0.0f}, kCardSize);
    body.raycastTarget = false;  // presses go to the strip's drag area
    SceneObject& card = body.sceneObject();
    const auto picture = assets.picture(std::string(entry.scene), static_cast<int>(kCardPicture.x),
                                        static_cast<int>(kCardPicture.y));
    style.picture(card, "Picture", {0.0f, 70.0f}, kCardPicture, platform::Sprite::of(picture)).raycastTarget = false;
    style.label(card, "Title", {0.0f, -200.0f}, showcaseCardTitle(text::texts(strip.scene().engine()), entry),
                TextSize::Heading, palette::text);
    if (keepsRecord(entry.kind)) {
        platform::Text& best = style.label(card, "Best", {0.0f, -270.0f}, "", TextSize::Body, palette::muted);
        auto& record = best.sceneObject().addComponent<puzzle::RewardTime>();
        record.keyName = showcaseRecordKey(entry.scene);
        record.text = &best;
    }
    card.addComponent<platform::BoxCollider2D>().size = {kCardSize.x * 0.5f, kCardSize.y * 0.5f};
    card.addComponent<puzzle::NumberLvl>().NumberLVL = entry.cardNumber;
}

}  // namespace

void buildShowcaseMenuScene(platform::Scene& scene, GameAssets& assets) {
    const platform::TextCatalog& words = text::texts(scene.engine());
    const MenuPage page = addMenuPage(scene, assets, std::string(words.text(text::ShowcaseTitle)));
    Style& style = assets.style();
    core::PingLoad& loader = page.loader;
    SceneObject& canvas = page.canvas;
    const TopBar& bar = page.bar;
    bar.back.button->addListener([&loader] { loader.Activate(core::kMenuScene); });
    style.label(canvas, "Hint", {540.0f, 1600.0f}, std::string(words.text(text::ShowcaseSwipeHint)),
                TextSize::Body, palette::textOnPrimary);

    // The drag area lies under the cards, which let presses through to it.
    platform::Image& area = style.picture(canvas, "DragArea", {540.0f, kStripY}, {1080.0f, kCardSize.y + 80.0f}, {});
    area.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    SceneObject& strip = scene.createObject("Strip", &canvas);
    strip.transform().setLocalPosition({540.0f, kStripY, 0.0f});
    for (std::size_t i = 0; i < kShowcases.size(); ++i) addCard(strip, assets, kShowcases[i], static_cast<int>(i));
    auto& scroller = area.sceneObject().addComponent<CardStrip>();
    scroller.strip = &strip;
    scroller.cardStep = kCardStep;
    scroller.cardCount = static_cast<int>(kShowcases.size());
    scroller.centreX = 540.0f;
    scroller.rememberKey = std::string(core::keys::kShowcaseCard);

    SceneObject& picker = scene.createObject("Picker", &canvas);
    picker.transform().setLocalPosition({540.0f, kStripY, 0.0f});
    auto& trigger = picker.addComponent<platform::BoxCollider2D>();
    trigger.size = kPickerSize;
    trigger.isTrigger = true;
    auto& choice = picker.addComponent<puzzle::TriggerNum>();

    // The arrows flank the play button, below the strip, so they never cover the neighbouring cards.
    const ButtonParts previous = style.iconButton(canvas, "Previous", {110.0f, kPlayY}, Icon::Back);
    previous.button->addListener([&scroller] { scroller.step(-1); });
    const ButtonParts next = style.iconButton(canvas, "Next", {970.0f, kPlayY}, Icon::Next);
    next.button->addListener([&scroller] { scroller.step(1); });
    const ButtonParts play = style.button(canvas, "Play", {540.0f, kPlayY}, {metrics::buttonWidth, 170.0f},
                                          std::string(words.text(text::ShowcasePlay)));
    play.button->addListener([&choice] { choice.ButtoLoad(); });
    // Left and right step the cards as the arrows do; the focus stays on Play.
    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.startOn(*play.button);
    focus.back = bar.back.button;
    focus.shortcuts = {{platform::NavigationMove::Left, {}, previous.button},
                       {platform::NavigationMove::Right, {}, next.button}};
}

}  // namespace zenvi::scenes
