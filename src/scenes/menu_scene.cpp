// Builds the menu scene. The main screen and the pack selection are two screens of one scene; which one shows
// when the scene starts is the player's last choice.
#include "scenes/menu_scene.h"

#include <string>
#include <string_view>

#include "core/check_internet.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "menu/check_start_game.h"
#include "menu/screen_orientation.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "progress/check_collection.h"
#include "progress/coinss.h"
#include "progress/follow_saved.h"
#include "progress/pack_checks.h"
#include "progress/play_stats.h"
#include "puzzle/record_pack.h"
#include "scenes/game_assets.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/menu_share.h"
#include "scenes/own_scene_names.h"
#include "scenes/pack_offers.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/scene_texts.h"
#include "scenes/settings_panel.h"
#include "scenes/showcase_catalog.h"
#include "scenes/star_marks.h"
#include "scenes/statistics_scene.h"
#include "sound/check_audio.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr int kCardColumns = 3;
// Cards stand 20 apart both ways. Across, cardCentre adds the 20 to the width; down, kCardStep
// already holds it (265 + 20 = 285), so a new card height needs a new step as well.
constexpr Vec2 kCardSize{320.0f, 265.0f};
constexpr Vec2 kCardPicture{290.0f, 160.0f};
// The centre of the top row. Y grows upward here, so that row's upper edge is at 1375 + 132.5 =
// 1507.5 and later rows get smaller values.
constexpr float kFirstCardY = 1375.0f;
constexpr float kCardStep = 285.0f;
// Measured from the card's centre: the picture reaches from 35 - 80 = -45 up to 115, which leaves
// the strip below it for the pack's name at -88.
constexpr float kCardPictureY = 35.0f;
constexpr Vec2 kTotalTag{140.0f, 48.0f};
// The line between the switch and the cards has no room to grow with the larger text.
constexpr Vec2 kModeLineBox{960.0f, 42.0f};
// A locked pack's name is quieter than an open one's, still readable on the card.
constexpr platform::Color kLockedName = rgb(0x565C78);

// Makes an empty object under `parent` to group a screen or a card face, so that one setActive on
// it shows or hides the whole group. `at` is relative to the parent.
SceneObject& child(SceneObject& parent, std::string name, Vec2 at = {0.0f, 0.0f}) {
    SceneObject& made = parent.scene().createObject(std::move(name), &parent);
    made.transform().setLocalPosition({at.x, at.y, 0.0f});
    return made;
}

// ---- The main screen ------------------------------------------------------------------------------

sound::CheckAudio& addSoundSwitch(SceneObject& screen, Style& style, Vec2 at) {
    ButtonParts toggle = style.iconButton(screen, "Sound", at, Icon::SoundOn, ButtonKind::Ghost);
    platform::Image& off = style.icon(*toggle.object, "SoundOffIcon", {0.0f, 0.0f}, Icon::SoundOff, metrics::iconSize);
    // Both captions start at one place beside the button, so the longer one keeps the same gap.
    constexpr Vec2 kCaptionBox{340.0f, 60.0f};
    // A label is placed by its centre, so half the box width is added to put the box's left edge
    // 36 past the button's rim. With left alignment both captions then begin at that edge.
    const Vec2 textAt{at.x + metrics::iconButtonDiameter * 0.5f + 36.0f + kCaptionBox.x * 0.5f, at.y};
    platform::Text& onText = style.label(screen, "SoundOnText", textAt, textOf(screen, text::MenuSoundOn),
                                         TextSize::Caption, palette::textOnPrimary, kCaptionBox);
    platform::Text& offText = style.label(screen, "SoundOffText", textAt, textOf(screen, text::MenuSoundOff),
                                          TextSize::Caption, palette::textOnPrimary, kCaptionBox);
    onText.alignment = platform::TextAlignment::Left;
    offText.alignment = platform::TextAlignment::Left;
    // The scene shows the "on" state until the switch has read the save, so a saved value that the switch
    // leaves alone still shows one state, not both.
    off.setEnabled(false);
    offText.setEnabled(false);
    // The switch component sits on the button's own object and is given both icons and both
    // captions. It is returned because the settings panel needs the same switch.
    auto& sound = toggle.object->addComponent<sound::CheckAudio>();
    sound.KeyID = std::string(core::keys::kSoundChoice);
    sound.On = toggle.icon;
    sound.Off = &off;
    sound.OnT = &onText;
    sound.OffT = &offText;
    toggle.button->addListener([&sound] { sound.Sound(); });
    return sound;
}

// Reset asks first; after it the start-up chain runs again, so the start values are written anew.
void addReset(SceneObject& screen, SceneObject& panels, Style& style, platform::Engine& engine) {
    const ModalParts confirm =
        addModal(panels, style, "ResetConfirm", {880.0f, 860.0f}, textOf(screen, text::MenuResetTitle));
    style.label(*confirm.panel, "Text", {0.0f, 150.0f}, textOf(screen, text::MenuResetWarning),
                TextSize::Body, palette::text, {720.0f, 140.0f});
    auto& reset = confirm.root->addComponent<progress::ResetCoins>();
    ButtonParts yes =
        style.button(*confirm.panel, "Yes", {0.0f, -50.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                     textOf(screen, text::MenuResetConfirm), ButtonKind::Danger);
    yes.button->addListener([&reset, &engine] {
        // The reset must come before the load: the scene loaded next starts the chain that writes
        // the start values, and a later reset would act on those. The load goes straight to the
        // engine, without the fade that PingLoad plays.
        reset.Blackout();
        engine.loadScene(core::kLogoScene);
    });
    ButtonParts no =
        style.button(*confirm.panel, "No", {0.0f, -230.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                     textOf(screen, text::MenuResetCancel), ButtonKind::Secondary);
    // A copy of the pointer for the two listeners, since `confirm` itself is gone once the
    // function ends.
    SceneObject* const root = confirm.root;
    no.button->addListener([root] { root->setActive(false); });
    confirm.focus->startOn(*no.button);  // keys start on the harmless choice
    ButtonParts open = style.button(screen, "Reset", {kMenuScreen.x * 0.5f, 140.0f}, {680.0f, 110.0f},
                                    textOf(screen, text::MenuResetOpen), ButtonKind::Ghost);
    open.button->addListener([root] { root->setActive(true); });
}

// Builds the main screen except for Play and the side entries, which buildMenuScene adds later
// because they need the pack selection and the loader. Dialogs opened from here go to `panels`.
SceneObject& addMainScreen(SceneObject& canvas, SceneObject& panels, Style& style, platform::Engine& engine) {
    SceneObject& screen = child(canvas, "MainMenu");
    style.icon(screen, "Star", {kMenuScreen.x * 0.5f, 1420.0f}, Icon::Star, 220.0f);
    style.label(screen, "Title", {kMenuScreen.x * 0.5f, 1220.0f}, "Zenvi Puzzles", TextSize::Title,
                palette::textOnPrimary);
    style.label(screen, "Subtitle", {kMenuScreen.x * 0.5f, 1130.0f}, textOf(screen, text::MenuSubtitle),
                TextSize::Body, palette::textOnPrimary);
    platform::Text& balance = addCoinBalance(screen, style, {kMenuScreen.x - 190.0f, 1810.0f});
    // Both components get the same text, as in addTopBar, so the balance is handled alike on the
    // two screens.
    screen.addComponent<progress::Coinss>().coinsT = &balance;
    screen.addComponent<progress::BalanceFollow>().coinsT = &balance;
    // The switch has to exist before the settings panel, which takes a reference to it.
    sound::CheckAudio& soundSwitch = addSoundSwitch(screen, style, {130.0f, 1810.0f});
    addSettingsPanel(screen, panels, style, soundSwitch, {672.0f, 1810.0f});  // midway between the caption and the coins
    addReset(screen, panels, style, engine);
    addShareAndStoreRow(screen, style, {kMenuScreen.x * 0.5f, 360.0f});

    platform::Text& notice = style.label(screen, "NoInternet", {kMenuScreen.x * 0.5f, 1050.0f},
                                         textOf(screen, text::MenuNoInternet), TextSize::Caption,
                                         palette::accent, {900.0f, 60.0f});
    // Hidden at the start, so the notice does not show before CheckInternet has had its say; the
    // component is handed the object itself, not the text.
    notice.sceneObject().setActive(false);
    screen.addComponent<core::CheckInternet>().NoInternet = &notice.sceneObject();
    return screen;
}

// The screens beside the packs, two to a row under Play. A new screen adds one entry here.
struct SideEntry {
    const char* name;
    std::string_view label;  // a text id
    std::string_view scene;
};

constexpr SideEntry kSideEntries[] = {
    {"Showcase", text::MenuShowcase, kShowcaseMenuScene},
    {"Jigsaw", text::MenuJigsaw, kJigsawScene},
    {"OwnPictures", text::MenuOwnPictures, kOwnPicturesScene},
    {"Statistics", text::MenuStatistics, kStatisticsScene},
};

void addSideEntries(SceneObject& screen, Style& style, core::PingLoad& loader) {
    constexpr Vec2 kSize{470.0f, 130.0f};
    constexpr float kLabelFont = 48.0f;  // the longest label, "Мои картинки", on one line
    constexpr float kFirstRowY = 735.0f;
    constexpr float kRowStep = 160.0f;
    constexpr float kColumnGap = 24.0f;
    // The count comes from the table, so the layout follows a new entry without other changes.
    // With four entries the rows are at y 735 and 575, and the columns at x 540 - 247 = 293 and
    // 540 + 247 = 787.
    const std::size_t count = std::size(kSideEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const SideEntry& entry = kSideEntries[i];
        // True for the last entry of an odd count. A fifth entry has i = 4, so it would be centred
        // at x 540, y 415, with a width of 2 * 470 + 24 = 964, the full width of a pair with its
        // gap.
        const bool aloneInRow = i % 2 == 0 && i + 1 == count;
        const float column = aloneInRow ? 0.0f : (i % 2 == 0 ? -0.5f : 0.5f);
        const Vec2 at{kMenuScreen.x * 0.5f + column * (kSize.x + kColumnGap),
                      kFirstRowY - static_cast<float>(i / 2) * kRowStep};
        // An entry alone in its row spans the row, so a longer label keeps to one line.
        const Vec2 size = aloneInRow ? Vec2{kSize.x * 2.0f + kColumnGap, kSize.y} : kSize;
        ButtonParts button =
            style.button(screen, entry.name, at, size, textOf(screen, entry.label), ButtonKind::Secondary);
        if (button.label != nullptr) button.label->fontSize = kLabelFont;
        // The listener keeps its own string by value, while the loader is captured by reference
        // and must live as long as the button.
        const std::string scene(entry.scene);
        button.button->addListener([&loader, scene] { loader.Activate(scene); });
    }
}

// ---- The pack selection ---------------------------------------------------------------------------

Vec2 cardCentre(int pack) {
    // Packs count from 1 and grid places from 0. Pack 1 has index 0, column 0 - 1 = -1 and row 0,
    // which gives x 540 - 340 = 200, y 1375. Pack 14 has index 13, column 13 % 3 - 1 = 0 and row
    // 4, which gives x 540, y 1375 - 4 * 285 = 235.
    const int index = pack - 1;
    return {kMenuScreen.x * 0.5f + static_cast<float>(index % kCardColumns - 1) * (kCardSize.x + 20.0f),
            kFirstCardY - static_cast<float>(index / kCardColumns) * kCardStep};
}

// The stars won in the pack, on a tag in the picture's top left corner, once there are any.
void addPackStars(SceneObject& open, Style& style, int pack) {
    // Easy and hard levels go into one list, so the tag shows the pack's sum over both
    // difficulties, whichever one is chosen. The sum is read from the store while the scene is
    // built.
    std::vector<std::string> keys;
    for (const bool hard : {false, true})
        for (const LevelOffer& offer : levelOffers(pack, hard)) keys.push_back(offer.key.text());
    const std::int32_t total = progress::starsOf(open.scene().engine().store(), keys);
    if (total <= 0) return;
    const Vec2 tag = starTotalSize();
    // Half the tag's own size is taken off so that its edges, not its centre, keep 6 from the
    // picture's edges: the left edge is at -145 + 6 = -139 and the top at 115 - 6 = 109.
    addStarTotal(open, style, {-kCardPicture.x * 0.5f + tag.x * 0.5f + 6.0f, kCardPictureY + kCardPicture.y * 0.5f - tag.y * 0.5f - 6.0f},
                 total);
}

// The open face: the name under the picture, the pack's total time on a dark tag over the picture's corner,
// where it stays readable on any picture.
SceneObject& addPackTotal(SceneObject& card, Style& style, int pack) {
    SceneObject& open = child(card, "Open");
    style.label(open, "Name", {0.0f, -88.0f}, packNameOf(textsOf(card), pack), TextSize::Caption,
                palette::text);
    // The lower right corner, opposite the stars: x = 145 - 70 - 6 = 69 and y = 35 - 80 + 24 + 6 =
    // -15, so the two tags do not meet.
    const Vec2 tagAt{kCardPicture.x * 0.5f - kTotalTag.x * 0.5f - 6.0f,
                     kCardPictureY - kCardPicture.y * 0.5f + kTotalTag.y * 0.5f + 6.0f};
    // The tag lies over the card's button; with its raycast target off it does not take a press
    // meant for the card.
    style.panel(open, "TotalTag", tagAt, kTotalTag, tagLook()).raycastTarget = false;
    platform::Text& total = style.label(open, "Total", tagAt, "", TextSize::Caption, palette::textOnPrimary,
                                        {kTotalTag.x - 16.0f, kTotalTag.y});
    // The text starts empty and RecordPack is given it to fill in the time. The component needs
    // the level keys set below to know which records belong to the pack.
    auto& times = total.sceneObject().addComponent<puzzle::RecordPack>();
    times.FullTime = &total;
    for (const bool hard : {false, true}) {
        const std::vector<LevelOffer> offers = levelOffers(pack, hard);
        // Easy keys go to PZ and hard keys to PZH, at the offer's own index. Both must have a slot
        // for every offer that levelOffers returns.
        for (std::size_t i = 0; i < offers.size(); ++i) (hard ? times.PZH : times.PZ)[i] = offers[i].key.text();
    }
    open.addComponent<progress::CheckPack>().PackKey = packKey(pack);
    addPackStars(open, style, pack);
    return open;
}

// Draws the locked face only; addPackLock decides which component controls it. The name is
// repeated at the same place as on the open face, so with both faces active the two texts would
// lie on top of each other.
SceneObject& addCardLock(SceneObject& card, Style& style, int pack) {
    SceneObject& lock = child(card, "Lock");
    platform::Image& shade = style.picture(lock, "Shade", {0.0f, kCardPictureY}, kCardPicture, {});
    // At 0.55 opacity the shade darkens the picture but leaves it recognisable. It has the
    // picture's exact place and size, so a change to the picture's constants moves both.
    shade.setColor({0.02f, 0.03f, 0.06f, 0.55f});
    shade.raycastTarget = false;
    style.icon(lock, "LockIcon", {0.0f, 62.0f}, Icon::Lock, 72.0f);
    style.icon(lock, "CoinIcon", {-50.0f, -2.0f}, Icon::Coin, 44.0f);
    style.label(lock, "Price", {30.0f, -2.0f}, std::to_string(kPackPrice), TextSize::Caption, palette::textOnPrimary);
    style.label(lock, "Name", {0.0f, -88.0f}, packNameOf(textsOf(card), pack), TextSize::Caption,
                kLockedName);
    return lock;
}

// The pack's lock: bought or earned by the jigsaw (pack 8), or bought or earned by finishing a big puzzle of
// the pack before.
SceneObject* addPackLock(SceneObject& card, Style& style, int pack) {
    // A starter pack gets no lock and no check, so callers must accept null; addPackCard passes it
    // on as follow.Lock.
    if (isStarterPack(pack)) return nullptr;
    SceneObject& lock = addCardLock(card, style, pack);
    const std::vector<std::string> earnedBy = packProgressKeys(pack);
    if (earnedBy.empty()) {
        // No progress keys means that finishing puzzles does not open the pack, so the check needs
        // just the pack's key and the lock.
        auto& check = card.addComponent<progress::CheckPayPack>();
        check.PackKey = packKey(pack);
        check.Lock = &lock;
        return &lock;
    }
    auto& check = card.addComponent<progress::CheckPayPackPlus>();
    check.Lock = &lock;
    check.PackId = packKey(pack);
    // The component has ten separate fields, and this table of pointers lets a loop fill them in
    // order. Five keys fill Id0 to Id4 and leave the rest as they were; keys past the tenth are
    // dropped by the loop's second condition.
    std::string* const ids[] = {&check.Id0, &check.Id1, &check.Id2, &check.Id3, &check.Id4,
                                &check.Id5, &check.Id6, &check.Id7, &check.Id8, &check.Id9};
    for (std::size_t i = 0; i < earnedBy.size() && i < std::size(ids); ++i) *ids[i] = earnedBy[i];
    return &lock;
}

void addPackCard(SceneObject& grid, GameAssets& assets, int pack, core::PingLoad& loader, progress::PayPack& payPack) {
    Style& style = assets.style();
    // The card is named by its pack key and has an empty label, because the two faces bring their
    // own names.
    ButtonParts card = style.button(grid, packKey(pack), cardCentre(pack), kCardSize, "",
                                    ButtonKind::Secondary);
    // The picture is named from the pack number, "3-1x6" for pack 3, and is requested at the
    // card's picture size, 290 by 160.
    const auto picture = assets.picture(std::to_string(pack) + "-1x6", static_cast<int>(kCardPicture.x),
                                        static_cast<int>(kCardPicture.y));
    style.picture(*card.object, "Picture", {0.0f, kCardPictureY}, kCardPicture, platform::Sprite::of(picture)).raycastTarget = false;
    // A pack bought here or opened by progress shows open at once, not only at the next visit.
    auto& follow = card.object->addComponent<progress::PackCardFollow>();
    follow.PackKey = packKey(pack);
    // The open face is made before the lock, and the follow component gets both, so it can swap
    // them when the pack's key changes in the save.
    follow.Open = &addPackTotal(*card.object, style, pack);
    follow.Lock = addPackLock(*card.object, style, pack);
    platform::Engine& engine = grid.scene().engine();
    card.button->addListener([&engine, &loader, &payPack, pack] {
        // The flag is read at the press, not when the card is built, so a pack opened meanwhile
        // goes straight to its levels. One that is still closed leads to the offer panel.
        if (core::keys::isFlagSet(engine.store(), packKey(pack))) {
            loader.ActivatePack(levelSceneName(pack));
            return;
        }
        // All cards share one offer panel, so each press on a closed pack rewrites the text and
        // sends its key; otherwise the panel would keep the pack pressed before. The lookup
        // includes inactive objects because the panel is still hidden at this point.
        if (SceneObject* const offer = payPack.sceneObject().scene().findIncludingInactive(kPackOfferTextName))
            if (auto* const text = offer->getComponent<platform::Text>())
                text->text = textOf(*offer, packOfferId(pack));
        payPack.sceneObject().setActive(true);
        payPack.SendKey(packKey(pack));
    });
}

SceneObject& addSelectScreen(SceneObject& canvas, GameAssets& assets, core::PingLoad& loader, progress::PayPack& payPack,
                             menu::CheckStartGame& screens) {
    Style& style = assets.style();
    SceneObject& screen = child(canvas, "SelectMenu");
    const TopBar bar = addTopBar(screen, style, textOf(screen, text::PacksTitle));
    SceneObject* const selection = &screen;
    // The reverse of Play in buildMenuScene: save the choice, hide this screen, show the other.
    // The main screen is read from `screens` at the press, so that field must be set by then; if
    // it is null, this screen is hidden and nothing takes its place.
    bar.back.button->addListener([&screens, selection] {
        screens.SaveMenu();
        selection->setActive(false);
        if (SceneObject* const main = screens.MainMenu.get()) main->setActive(true);
    });
    SceneObject& cards = child(screen, "Packs");
    for (int pack = 1; pack <= kPackCount; ++pack) addPackCard(cards, assets, pack, loader, payPack);
    auto& focus = screen.addComponent<platform::FocusScope>();
    focus.back = bar.back.button;
    // Child 0 is the card of pack 1, so this must follow the loop that adds the cards; with no
    // card there would be nothing to dereference.
    focus.startOn(*cards.child(0)->getComponent<platform::Button>());
    const auto line = [&](const char* name, float y, std::string_view id, Vec2 box) -> SceneObject& {
        return style.label(screen, name, {kMenuScreen.x * 0.5f, y}, textOf(screen, id), TextSize::Caption,
                           palette::textOnPrimary, box)
            .sceneObject();
    };
    // The easy and hard lines share one place because addDifficultySwitch shows one of them at a
    // time. The 42 high box spans 1527 to 1569, between the switch's lower edge at 1655 - 60 =
    // 1595 and the cards' top at 1507.5.
    SceneObject& easy = line("Easy", 1548.0f, text::PackModeEasy, kModeLineBox);
    SceneObject& hard = line("Hard", 1548.0f, text::PackModeHard, kModeLineBox);
    SceneObject& easyLists = line("EasyLists", 50.0f, text::PackEasyLists, {});
    SceneObject& hardLists = line("HardLists", 50.0f, text::PackHardLists, {});
    addDifficultySwitch(screen, style, 1655.0f, easy, hard, easyLists, hardLists);
    return screen;
}

void addCollectionChecks(platform::Scene& scene, SceneObject& panels, Style& style) {
    for (int pack = 1; pack <= kPackCount; ++pack) {
        // The checks are scene objects without a parent, so they do not depend on which screen is
        // active.
        auto& check = scene.createObject("Collection" + std::to_string(pack)).addComponent<progress::CheckCollection>();
        // PackType counts from 0 while packs count from 1: pack 1 becomes 0 and pack 14 becomes
        // 13. The order of the enum must match the pack numbers.
        check.Collection = static_cast<progress::PackType>(pack - 1);
        check.Winner = &addCollectionWinner(panels, style, pack);
    }
}

}  // namespace

// The order follows what each part needs: the music before the loader that fades it, the offer
// panel and the loader before the cards that call them, and both screens before Play, which
// switches between them.
void buildMenuScene(platform::Scene& scene, GameAssets& assets) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    platform::Engine& engine = scene.engine();
    platform::AudioSource& music = addMenuMusic(scene, assets);
    core::PingLoad& loader = addFadeAndLoad(scene, style, music);

    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    addBackdrop(canvas, style);
    SceneObject& panels = style.canvas(scene, "Panels", 10);
    progress::PayPack& payPack = addPayPackPanel(panels, scene, assets);

    auto& screens = scene.createObject("Screens").addComponent<menu::CheckStartGame>();
    // The key under which the last shown screen is saved; SaveSelect and SaveMenu, called by Play
    // and Back, record it.
    screens.KeyID = std::string(core::keys::kMenuScreenChoice);
    SceneObject& main = addMainScreen(canvas, panels, style, engine);
    screens.MainMenu = &main;
    SceneObject& select = addSelectScreen(canvas, assets, loader, payPack, screens);
    screens.SelectMenu = &select;
    // Until CheckStartGame applies the saved choice the main screen is the one that shows, so the
    // two never start on top of each other.
    select.setActive(false);
    ButtonParts play = style.button(main, "Play", {kMenuScreen.x * 0.5f, 920.0f},
                                    {metrics::buttonWidth, 170.0f}, textOf(main, text::MenuPlay));
    SceneObject* const mainScreen = &main;
    SceneObject* const selection = &select;
    play.button->addListener([&screens, mainScreen, selection] {
        // Saving goes with the switch of screens: without it the scene would open on the other
        // screen next time.
        screens.SaveSelect();
        mainScreen->setActive(false);
        selection->setActive(true);
    });
    main.addComponent<platform::FocusScope>().startOn(*play.button);
    addSideEntries(main, style, loader);
    addCollectionChecks(scene, panels, style);
    addRatePrompt(scene, panels, style);
}

}  // namespace zenvi::scenes
