// The pieces every progression puzzle scene is made of, whatever its tiles do.
#include "scenes/puzzle_scene_parts.h"

#include <span>
#include <string>
#include <utility>

#include "core/saved_keys.h"
#include "menu/pause_game.h"
#include "menu/puzzle_start_counter.h"
#include "platform/audio_source.h"
#include "progress/gift_coin.h"
#include "progress/rando_coin.h"
#include "puzzle/time_puzzle.h"
#include "puzzle/time_record.h"
#include "scenes/end_menu_motion.h"
#include "scenes/game_assets.h"
#include "scenes/own_play.h"
#include "scenes/own_scene_names.h"
#include "scenes/pack_offers.h"
#include "scenes/prepare_next.h"
#include "scenes/result_card.h"
#include "scenes/stats_watch.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

constexpr float kMusicVolumeAtStart = 0.0f;  // the effect player fades it in

// The families of a pack's two lists, each in the order the player meets them.
constexpr GridFamily kRotateList[] = {GridFamily::X2, GridFamily::X3, GridFamily::X6};
// Kept apart from the rotate list so that the last rotate family does not lead on into the swap
// ones.
constexpr GridFamily kSwapList[] = {GridFamily::X3H, GridFamily::X4H, GridFamily::X8H};

// Finds the family in its list and returns its neighbour: X2 gives X3, X4H gives X8H. The inner
// loop stops one short of the end, so the last of a list, X6 or X8H, matches nothing and gives
// none.
std::optional<GridFamily> familyAfter(GridFamily family) {
    for (const auto& list : {std::span<const GridFamily>(kRotateList), std::span<const GridFamily>(kSwapList)})
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i] == family) return list[i + 1];
    return std::nullopt;
}

// Sets all six flags, the matching one to true and the others to false, so exactly one stays on
// whatever they held before.
void setFamilyFlag(progress::GiftCoin& award, GridFamily family) {
    award.Puzzle2x2 = family == GridFamily::X2;
    award.Puzzle3x3 = family == GridFamily::X3;
    award.Puzzle6x3 = family == GridFamily::X6;
    award.Puzzle3x3H = family == GridFamily::X3H;
    award.Puzzle4x4H = family == GridFamily::X4H;
    award.Puzzle8x4H = family == GridFamily::X8H;
}

// The spin runs first and then enables the award, which pays once when it starts.
void addAwardComponents(const EndMenuParts& menu, GridFamily family, sound::SoundManage& player) {
    // The spin and the award are given the same texts and the same reward panel, which is why they
    // must not work at the same time.
    const AwardParts& parts = menu.award;
    auto& spin = parts.root->addComponent<progress::RandoCoin>();
    spin.WinT = parts.win;
    spin.CountT = parts.noHint;
    spin.TimeT = parts.quick;
    spin.SummT = parts.sum;
    spin.RewardPanel = parts.motion;
    spin.AnimTrigger = std::string(kSpinTrigger);
    auto& award = parts.root->addComponent<progress::GiftCoin>();
    // The amounts and the time limit depend on the family alone; the cast drops any fraction of
    // the limit.
    const puzzle::AwardValues values = puzzle::awardValuesOf(family);
    award.coinsGive = values.coinsGive;
    award.coinsAlert = values.coinsAlert;
    award.coinsTime = values.coinsTime;
    award.TimePuzzle = static_cast<std::int32_t>(values.timePuzzle);
    award.coinsT = parts.balance;
    award.WinCoins = parts.win;
    award.fineCount = parts.noHint;
    award.fineTime = parts.quick;
    award.Summ = parts.sum;
    award.sn = &player;
    award.RewardPanel = parts.motion;
    award.ButNext = menu.nextMotion;
    award.DontTouch = menu.touchGuard;
    setFamilyFlag(award, family);
    // Switched off last, after its fields are filled. Left on, it would start together with the
    // spin instead of after it.
    award.setEnabled(false);
}

// Every way out of a puzzle clears the hint count, so the next puzzle's no-hint bonus depends on it alone.
// A scene that cannot load leaves this puzzle running, and its hints still count.
bool leaveFor(platform::Engine& engine, progress::CountPlus& hints, const std::string& sceneName) {
    if (!engine.loadScene(sceneName)) return false;
    // The counter is a component of the scene being left, so this relies on loadScene keeping that
    // scene alive until the call has returned.
    hints.CountZero();
    return true;
}

// The listeners copy the key but hold the engine and the counter by reference; the names of the
// scenes are worked out when a button is pressed.
void wireEndButtons(const EndMenuParts& menu, platform::Engine& engine, PuzzleKey key, progress::CountPlus& hints) {
    menu.replay.button->addListener([&engine, &hints, key] { leaveFor(engine, hints, key.text()); });
    menu.menu.button->addListener([&engine, &hints] { leaveFor(engine, hints, std::string(kPuzzleMenuScene)); });
    menu.next.button->addListener([&engine, &hints, key] {
        const std::optional<PuzzleKey> next = nextPuzzleKey(key);
        // Read at the click, because finishing this puzzle can unlock the next one after the
        // button was wired. The test of next comes first, so the last puzzle of a list never
        // reaches the lookup and goes to the puzzle menu, as a locked one does.
        const bool open = next && engine.store().getInt(puzzle::unlockId(*next), 0) == 1;
        leaveFor(engine, hints, open ? next->text() : std::string(kPuzzleMenuScene));
    });
}

// The hint shows the whole picture for a while and counts against the no-hint bonus.
progress::CountPlus& addHint(const PlayBarParts& bar, SceneObject& help, SceneObject& puzzle) {
    // The counter, the hint control and the timed showing all live on the hint button's object.
    // The counter is returned because every way out has to clear it through leaveFor.
    SceneObject& holder = *bar.hint.object;
    auto& counter = holder.addComponent<progress::CountPlus>();
    counter.CountP = bar.hintCount;
    // The count belongs to the class and not to this component, so it outlives a scene; the label
    // starts with what is held now instead of assuming 0.
    bar.hintCount->text = std::to_string(progress::CountPlus::curCount);
    auto& hintControl = holder.addComponent<progress::Podskazka>();
    auto& showing = holder.addComponent<puzzle::TimePuzzle>();
    showing.ScreenHelp = &help;
    showing.ScreenPuzzle = &puzzle;
    showing.Podskazka = bar.hint.button;
    bar.hint.button->interactable = false;  // until the intro hands over
    bar.hint.button->addListener([&hintControl, &showing] {
        hintControl.AddP();
        showing.Play();
    });
    return counter;
}

// The pause card's and the back button's ways out of a progression puzzle: the same puzzle afresh, or its
// pack's level scene, which opens on the list of the difficulty the player chose there.
void addPause(const PlayBarParts& bar, const PauseCardParts& card, platform::Engine& engine, PuzzleKey key,
              progress::CountPlus& hints) {
    // The names are made here and copied into the handlers, which run long after this function and
    // its key are gone.
    const std::string puzzleScene = key.text();
    const std::string listScene = levelSceneName(key.pack);
    wirePauseAndBack(bar, card,
                     {[&engine, &hints, puzzleScene] { return leaveFor(engine, hints, puzzleScene); },
                      [&engine, &hints, listScene] { return leaveFor(engine, hints, listScene); }});
}

void addEndMenuComponents(const EndMenuParts& menu, platform::Engine& engine, PuzzleKey key, sound::SoundManage& player,
                          progress::CountPlus& hints) {
    auto& best = menu.best->sceneObject().addComponent<puzzle::TimeRecord>();
    best.timerTextEnd = menu.best;
    // The same key wireController gives the controller for this puzzle; if they differed, the menu
    // would show another record than the one being kept.
    best.keyName = puzzle::recordKey(key);
    addAwardComponents(menu, key.family, player);
    wireEndButtons(menu, engine, key, hints);
    // The next puzzle is prepared whether or not it is unlocked yet; the Next button makes that
    // check itself when pressed. After the last puzzle of a list the puzzle menu is prepared.
    const std::optional<PuzzleKey> next = nextPuzzleKey(key);
    menu.root->addComponent<PrepareNext>().nextScene = next ? next->text() : std::string(kPuzzleMenuScene);
}

// An own picture's puzzle leads back to itself and to the collection; it keeps its best time under the
// picture's own key and pays nothing.
void addOwnWays(const PuzzleScreens& screens, const PauseCardParts& card, platform::Engine& engine, const OwnPlay& own) {
    // Read without a check, so addHint must have filled it first, as addPuzzleScreens does.
    progress::CountPlus& hints = *screens.hints;
    const std::string puzzleScene = ownPuzzleScene(own.id);
    const std::string listScene(kOwnPicturesScene);
    // Makes a handler for one scene name, with its own copy of the name. The handlers tell whether
    // the load worked: the pause card uses that answer, the end menu's buttons ignore it.
    const auto go = [&engine, &hints](std::string scene) { return [&engine, &hints, scene] { return leaveFor(engine, hints, scene); }; };
    wirePauseAndBack(screens.bar, card, {go(puzzleScene), go(listScene)});
    const EndMenuParts& menu = screens.menu;
    auto& best = menu.best->sceneObject().addComponent<puzzle::TimeRecord>();
    best.timerTextEnd = menu.best;
    // Matches the key wireController sets for an own picture, so the menu reads the time of this
    // picture.
    best.keyName = core::keys::ownRecordKey(own.id);
    menu.replay.button->addListener(go(puzzleScene));
    menu.menu.button->addListener(go(listScene));
    menu.root->addComponent<PrepareNext>().nextScene = listScene;
}

}  // namespace

// Goes through a family first and then to the first puzzle of the next one: the last X2 of pack 3
// leads to puzzle 1 of X3 in pack 3. It stays within the pack and gives none after the last X6 or
// X8H.
std::optional<PuzzleKey> nextPuzzleKey(PuzzleKey key) {
    if (key.ordinal < puzzle::puzzlesPerPack(key.family)) return PuzzleKey{key.pack, key.ordinal + 1, key.family};
    if (const std::optional<GridFamily> next = familyAfter(key.family)) return PuzzleKey{key.pack, 1, *next};
    return std::nullopt;
}

platform::Vec2 designScreenOf(GridFamily family) {
    return puzzle::isLandscape(family) ? platform::Vec2{1920.0f, 1080.0f} : platform::Vec2{1080.0f, 1920.0f};
}

// The picture covers the grid exactly: 4 columns and 4 rows of 200 pixels make 800 by 800. The
// drop lowers the centre from the middle of the screen, so on an upright screen a drop of 100 puts
// it at 540, 860.
BoardSpot boardSpotOf(GameAssets& assets, PuzzleKey key, int tilePixels, float dropPixels, const OwnPlay* own) {
    const puzzle::GridSize grid = puzzle::gridOf(key.family);
    const platform::Vec2 screen = designScreenOf(key.family);
    const platform::Vec2 size{static_cast<float>(grid.columns * tilePixels), static_cast<float>(grid.rows * tilePixels)};
    return {grid, tilePixels,
            {{screen.x * 0.5f, screen.y * 0.5f - dropPixels},
             size,
             own != nullptr ? own->picture : assets.picture(key.text(), static_cast<int>(size.x), static_cast<int>(size.y))}};
}

void wirePauseAndBack(const PlayBarParts& bar, const PauseCardParts& card, WaysOut ways) {
    // Put on the bar's root, where wireController later looks it up to give it the clock.
    auto& pause = bar.root->addComponent<menu::PauseGame>();
    pause.pauseButton = bar.pause.button;
    // Copied out as a pointer because the listeners outlive the card parameter.
    SceneObject* const cardRoot = card.root;
    bar.pause.button->addListener([&pause, cardRoot] {
        pause.PauseOn();
        cardRoot->setActive(true);
    });
    card.resume.button->addListener([&pause, cardRoot] {
        pause.PauseOff();
        cardRoot->setActive(false);
    });
    // The time scale outlives the scene, and not every scene resets it, so a way out resumes first.
    const auto leaving = [&pause](std::function<bool()> go) {
        // Resumes only when the load was accepted. If the scene cannot load, the game stays paused
        // with the card still open, and the player can choose again.
        return [&pause, go = std::move(go)] {
            if (go()) pause.PauseOff();
        };
    };
    card.restart.button->addListener(leaving(ways.restart));
    card.toList.button->addListener(leaving(ways.toList));
    // This has to come last: it moves the handler out, and the card's list button above still
    // needed a copy.
    bar.back.button->addListener([toList = std::move(ways.toList)] { toList(); });
}

PuzzleScreens addPuzzleScreens(platform::Scene& scene, GameAssets& assets, SceneObject& puzzle,
                               const ScreensRequest& request) {
    // The parts depend on each other: the hint needs the help screen and the bar, the ways out
    // need the hint's counter, and the result card needs the finished end menu. The caller then
    // passes the result to wireController and wireIntro.
    platform::Engine& engine = scene.engine();
    const platform::Vec2 screen = designScreenOf(request.key.family);
    Style& style = assets.style();
    PuzzleScreens screens;
    screens.player = &addSoundManager(scene, assets.sounds(), art::SoundId::PuzzleMusic);
    addPuzzleStartCounter(scene);
    SceneObject& canvas = style.canvas(scene, "Canvas", request.canvasOrder);
    screens.help = &addHelpScreen(canvas, style, request.picture, request.howToPlay);
    screens.bar = addPlayBar(canvas, style, screen);
    const PauseCardParts pauseCard = addPauseCard(canvas, style, screen);
    // A null pointer means the end menu shows no whole picture. It points into the request, so it
    // holds only as long as the caller keeps that.
    const PictureSpot* const whole = request.pictureAtTheFinish ? &request.picture : nullptr;
    // An own picture's end menu is made without the award and gets a thumbnail and a note about
    // coins instead. The award components are therefore added only on the other path, further
    // down.
    screens.menu = request.own == nullptr
                       ? addEndMenu(canvas, style, screen, {.wholePicture = whole})
                       : addEndMenu(canvas, style, screen,
                                    {.wholePicture = whole, .withAward = false, .thumbnail = &request.picture,
                                     .note = std::string(text::texts(engine).text(text::OwnNoCoins))});
    screens.hints = &addHint(screens.bar, *screens.help, puzzle);
    // Leaves before the progression's parts are added, so an own picture gets neither the award
    // nor the pack's ways out.
    if (request.own != nullptr) {
        addOwnWays(screens, pauseCard, engine, *request.own);
        addResultCard(scene, style,
                      {request.picture.picture,
                       std::string(text::texts(engine).text(text::PuzzleCardOwnPicture)), screen},
                      screens.menu);
        return screens;
    }
    addPause(screens.bar, pauseCard, engine, request.key, *screens.hints);
    addEndMenuComponents(screens.menu, engine, request.key, *screens.player, *screens.hints);
    const PuzzleKey key = request.key;
    // The card names the puzzle by pack, difficulty and level number, where the own picture's card
    // above has a fixed caption.
    addResultCard(
        scene, style,
        {request.picture.picture,
         packPuzzleWords(text::texts(engine), key.pack, puzzle::isHard(key.family), puzzle::levelNumber(key)),
         screen},
        screens.menu);
    return screens;
}

void wireController(puzzle::ProgressController& control, PuzzleKey key, std::vector<platform::Ref<SceneObject>> tiles,
                    const PuzzleScreens& screens, const OwnPlay* own) {
    const PlayBarParts& bar = screens.bar;
    const EndMenuParts& menu = screens.menu;
    // The tiles arrive by value and are moved on, so the caller may move its list in as well.
    control.pictures = std::move(tiles);
    control.timerText = bar.clock;
    control.timerTextEnd = menu.time;
    control.MenuEnd = menu.root;
    control.StartScreen = bar.root;
    control.Coins = menu.award.root;
    control.NewRecords = menu.newRecord;
    // The record's key, its flag and the unlock id follow from the puzzle's key. For an own
    // picture they are replaced just below.
    control.keyRecord = puzzle::recordKey(key);
    control.Lockey = puzzle::recordFlag(key);
    control.UnlockID = puzzle::unlockId(key);
    // An own picture's key carries a real family but a fixed pack 1 and puzzle 1. Without these
    // replacements its finish would be written to the records of the first puzzle of that family
    // in pack 1.
    if (own != nullptr) {
        control.keyRecord = core::keys::ownRecordKey(own->id);
        control.Lockey = core::keys::ownRecordFlag(own->id);
        control.UnlockID.clear();  // opens nothing
        control.winTolerance = own->tolerance;
    }
    // The component is there only after wirePauseAndBack has run, so addPuzzleScreens must come
    // before this call.
    if (auto* const pause = bar.root->getComponent<menu::PauseGame>()) pause->clock = &control;
    if (own == nullptr) watchFinish(control, key);  // own pictures are not the game's puzzles in the statistics
}

// Picks the record key by the same rule as wireController, so both name the same puzzle; for an
// own picture the key is ignored.
std::string movesKeyOf(PuzzleKey key, const OwnPlay* own) {
    return own != nullptr ? core::keys::ownRecordKey(own->id) : puzzle::recordKey(key);
}

// Connects the intro to screens made earlier. The button it gets is the hint button, which addHint
// left disabled, so hints stay closed until the intro is over.
void wireIntro(puzzle::IntroScreen& intro, const PuzzleScreens& screens, SceneObject& puzzle,
               const puzzle::ProgressController& control) {
    intro.ScreenHelp = screens.help;
    intro.ScreenPuzzle = &puzzle;
    intro.GameControl = &control.sceneObject();
    intro.button = screens.bar.hint.button;
}


void addPuzzleStartCounter(platform::Scene& scene) {
    scene.createObject("PuzzleStart").addComponent<menu::PuzzleStartCounter>();
}

// The music is optional: without it the holder gets no looping source and SGame stays unset, while
// the effects work as usual.
sound::SoundManage& addSoundManager(platform::Scene& scene, GameSounds& sounds, std::optional<art::SoundId> music) {
    SceneObject& holder = scene.createObject(std::string(sound::kSoundManagerName));
    SceneObject& effect = scene.createTemplate("sfx");
    // A template for effects; with playOnEnable off, turning on an object made from it makes no
    // sound until it is told to play.
    effect.addComponent<platform::AudioSource>().playOnEnable = false;
    auto& player = holder.addComponent<sound::SoundManage>();
    player.sfx = &effect;
    // The order counts for whatever picks a clip by its index: 0 is the tap, 1 the coin.
    player.audioClips = {sounds.clip(art::SoundId::Tap), sounds.clip(art::SoundId::Coin)};
    if (music) {
        auto& source = holder.addComponent<platform::AudioSource>();
        source.clip = sounds.clip(*music);
        source.loop = true;
        source.setVolume(kMusicVolumeAtStart);
        player.SGame = &source;
    }
    return player;
}

}  // namespace zenvi::scenes
