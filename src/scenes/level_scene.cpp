// Builds a pack's level scene: both lists' level grids under the difficulty switch, the level and pack
// panels, the fade that leads into a puzzle, and the pack's collection check.
#include "scenes/level_scene.h"

#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "progress/check_collection.h"
#include "progress/follow_saved.h"
#include "progress/pack_catalogue.h"
#include "progress/play_stats.h"
#include "progress/unlock_lvl.h"
#include "progress/unlock_lvl_big.h"
#include "puzzle/reward_time.h"
#include "scenes/game_assets.h"
#include "scenes/menu_page.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/pack_offers.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/scene_texts.h"
#include "scenes/star_marks.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr int kColumns = 4;
constexpr float kCell = 250.0f;
constexpr float kFirstRowY = 1330.0f;
constexpr float kBigRowY = 330.0f;
constexpr Vec2 kBigSize{480.0f, 240.0f};
constexpr Vec2 kNumberTag{64.0f, 48.0f};
constexpr Vec2 kBestTag{130.0f, 44.0f};

Vec2 cellCentre(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kMenuScreen.x * 0.5f + (static_cast<float>(column) - 1.5f) * kCell, kFirstRowY - static_cast<float>(row) * kCell};
}

Vec2 bigCentre(int index) { return {kMenuScreen.x * 0.5f + (index == 0 ? -250.0f : 250.0f), kBigRowY}; }

struct GridContext {
    GameAssets& assets;
    progress::LVLUnlock& panel;
    platform::SavedState& store;
};

// The lock sign with the price under it; shown while the level is closed.
SceneObject& addLockSign(SceneObject& button, Style& style, const progress::Price& price, Vec2 size) {
    SceneObject& lock = button.scene().createObject("Lock", &button);
    platform::Image& shade = style.picture(lock, "Shade", {0.0f, 0.0f}, size, {});
    shade.setColor({0.02f, 0.03f, 0.06f, 0.45f});
    shade.raycastTarget = false;
    style.icon(lock, "LockIcon", {0.0f, 30.0f}, Icon::Lock, 84.0f);
    const bool video = price.type == progress::PriceType::Ads;
    style.icon(lock, "PriceIcon", {-44.0f, -62.0f}, video ? Icon::Video : Icon::Coin, 48.0f);
    // The price keeps inside the card's picture, however large its text may grow.
    const float priceX = video ? 44.0f : 28.0f;
    const Vec2 priceBox{2.0f * (size.x * 0.5f - priceX - 8.0f), 50.0f};
    style.label(lock, "Price", {priceX, -62.0f},
                video ? textOf(lock, text::LevelPriceVideo) : std::to_string(price.value), TextSize::Caption,
                palette::textOnPrimary, priceBox);
    return lock;
}

// The level's number on a dark tag in the picture's corner, over the lock's shade: the picture under it may be
// light, and is dimmed while the level is closed.
void addNumberTag(SceneObject& button, Style& style, Vec2 pictureSize, int number) {
    const Vec2 at{-pictureSize.x * 0.5f + kNumberTag.x * 0.5f + 4.0f, pictureSize.y * 0.5f - kNumberTag.y * 0.5f - 4.0f};
    style.panel(button, "NumberTag", at, kNumberTag, tagLook()).raycastTarget = false;
    style.label(button, "Number", at, std::to_string(number), TextSize::Caption, palette::textOnPrimary, kNumberTag);
}

// One level button: its frame takes the press, the picture on it dims while the level is closed.
progress::UnlockLVL& addLevelButton(SceneObject& grid, GridContext& context, const LevelOffer& offer, Vec2 at, Vec2 size,
                                    int number) {
    Style& style = context.assets.style();
    ButtonParts frame = style.button(grid, "Level" + std::to_string(number), at, size, "", ButtonKind::Secondary);
    // The big puzzles' pictures are twice as wide as high, the others square.
    const float side = size.y - 20.0f;
    const Vec2 pictureSize{offer.big ? side * 2.0f : side, side};
    const auto picture = context.assets.picture(offer.key.text(), static_cast<int>(pictureSize.x),
                                                static_cast<int>(pictureSize.y));
    platform::Image& image = style.picture(*frame.object, "Picture", {0.0f, 0.0f}, pictureSize, platform::Sprite::of(picture));
    image.raycastTarget = false;  // the frame's button takes the press
    auto& pictureButton = image.sceneObject().addComponent<platform::Button>();
    pictureButton.targetGraphic = &image;

    auto& level = frame.object->addComponent<progress::UnlockLVL>();
    level.isBigPuzzle = offer.big;
    level.keyName = offer.unlockId;
    level.LoadName = offer.key.text();
    level.ImagePuzzle = &image;
    level.price = offer.price;
    level.LVLUnlockButton = &context.panel;
    level.image1 = frame.button;
    frame.object->addComponent<progress::LevelLockFollow>().level = &level;
    // A free level never shows a lock; it plays whatever its unlock id holds.
    if (offer.price.value > 0) {
        level.LockIcon = &addLockSign(*frame.object, style, offer.price, pictureSize);
    } else {
        pictureButton.disabledTint = platform::Color::white();
    }
    addNumberTag(*frame.object, style, pictureSize, number);
    // A level played for stars shows the best it earned in the picture's other top corner.
    if (const std::int32_t stars = progress::starsOf(context.store, puzzle::recordKey(offer.key)); stars > 0) {
        const platform::Vec2 tag = starRowSize();
        addStarRow(*frame.object, style,
                   {pictureSize.x * 0.5f - tag.x * 0.5f - 4.0f, pictureSize.y * 0.5f - tag.y * 0.5f - 4.0f}, stars);
    }
    // A finished level shows its best time, on a dark tag that keeps it readable on a light picture.
    if (context.store.hasKey(offer.key.text())) {
        const Vec2 bestAt{0.0f, -size.y * 0.5f + 30.0f};
        style.panel(*frame.object, "BestTag", bestAt, kBestTag, tagLook()).raycastTarget = false;
        platform::Text& best = style.label(*frame.object, "Best", bestAt, "", TextSize::Caption, palette::textOnPrimary,
                                           kBestTag);
        auto& record = best.sceneObject().addComponent<puzzle::RewardTime>();
        record.keyName = offer.key.text();
        record.text = &best;
    }
    return level;
}

// Where the keys' focus starts on a list: the first open level not yet finished.
bool nextToPlay(const LevelOffer& offer, const platform::SavedState& store) {
    const bool open = progress::isFree(offer.price) || core::keys::isFlagSet(store, offer.unlockId);
    return open && !store.hasKey(offer.key.text());
}

SceneObject& addGrid(SceneObject& parent, GridContext& context, int pack, bool hard,
                     progress::CheckCollection& collection, platform::FocusScope& focus) {
    SceneObject& grid = parent.scene().createObject(hard ? "LevelSelectHard" : "LevelSelectEasy", &parent);
    const std::vector<LevelOffer> offers = levelOffers(pack, hard);
    int small = 0, big = 0;
    platform::Button* first = nullptr;
    platform::Button* toPlay = nullptr;
    for (const LevelOffer& offer : offers) {
        const int number = small + big + 1;
        progress::UnlockLVL& level =
            offer.big ? addLevelButton(grid, context, offer, bigCentre(big++), kBigSize, number)
                      : addLevelButton(grid, context, offer, cellCentre(small++), {kCell - 20.0f, kCell - 20.0f}, number);
        platform::Button* const button = level.sceneObject().getComponent<platform::Button>();
        if (first == nullptr) first = button;
        if (toPlay == nullptr && nextToPlay(offer, context.store)) toPlay = button;
        if (!offer.big) continue;
        auto& rule = level.sceneObject().addComponent<progress::UnlockLVLBig>();
        rule.checkCollection = &collection;
        rule.GameMode = hard ? progress::ModeGame::HardMode : progress::ModeGame::EasyGame;
    }
    focus.startOn(toPlay != nullptr ? *toPlay : *first);
    return grid;
}

platform::Text& modeLine(SceneObject& parent, Style& style, std::string name, std::string text) {
    return style.label(parent, std::move(name), {kMenuScreen.x * 0.5f, 1530.0f}, std::move(text), TextSize::Body,
                       palette::textOnPrimary, {960.0f, 56.0f});
}

}  // namespace

void buildLevelScene(platform::Scene& scene, GameAssets& assets, int pack) {
    const MenuPage page = addMenuPage(scene, assets, packNameOf(textsOf(scene), pack));
    Style& style = assets.style();
    core::PingLoad& loader = page.loader;
    SceneObject& canvas = page.canvas;
    const TopBar& bar = page.bar;
    bar.back.button->addListener([&loader] { loader.Activate(core::kMenuScene); });

    auto& collection = scene.createObject("Collection").addComponent<progress::CheckCollection>();
    collection.Collection = static_cast<progress::PackType>(pack - 1);

    SceneObject& panels = style.canvas(scene, "Panels", 10);
    progress::PayPack& payPack = addPayPackPanel(panels, scene, assets);
    progress::LVLUnlock& offerPanel = addLevelUnlockPanel(panels, scene, assets, packKey(pack), payPack, loader);
    collection.Winner = &addCollectionWinner(panels, style, pack);

    GridContext context{assets, offerPanel, scene.engine().store()};
    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.back = bar.back.button;
    SceneObject& easyGrid = addGrid(canvas, context, pack, false, collection, focus);
    SceneObject& hardGrid = addGrid(canvas, context, pack, true, collection, focus);
    SceneObject& easyLine = modeLine(canvas, style, "Easy", textOf(canvas, text::PackModeEasy)).sceneObject();
    SceneObject& hardLine = modeLine(canvas, style, "Hard", textOf(canvas, text::PackModeHard)).sceneObject();
    addDifficultySwitch(canvas, style, 1640.0f, easyLine, hardLine, easyGrid, hardGrid);
}

platform::SceneRegistry::Builder levelSceneBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<int> pack = packOfLevelScene(name);
    if (!pack) return {};
    return [&assets, number = *pack](platform::Scene& scene) { buildLevelScene(scene, assets, number); };
}

}  // namespace zenvi::scenes
