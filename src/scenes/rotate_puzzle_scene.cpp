// Builds a rotate-mode puzzle scene: one assembly, with the controller, intro and orientation of the key's family.
#include "scenes/rotate_puzzle_scene.h"

#include <string>
#include <vector>

#include "menu/fps_lock.h"
#include "menu/pause_game.h"
#include "menu/screen_orientation.h"
#include "platform/audio_source.h"
#include "platform/box_collider.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "progress/count_plus.h"
#include "progress/gift_coin.h"
#include "progress/rando_coin.h"
#include "puzzle/game_control.h"
#include "puzzle/random_rot.h"
#include "puzzle/start_game.h"
#include "puzzle/tap_rotate.h"
#include "puzzle/time_puzzle.h"
#include "puzzle/time_record.h"
#include "scenes/end_menu_motion.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_screens.h"
#include "sound/sound_manage.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

constexpr float kMusicVolumeAtStart = 0.0f;  // the effect player fades it in

// How big a family's tiles are: screen pixels per tile, the camera's pixels per world unit, and how far
// below the screen's centre the board sits, in pixels, to keep clear of the play bar.
struct BoardSize {
    int tilePixels;
    float pixelsPerUnit;
    float dropPixels;
};

BoardSize boardOf(GridFamily family) {
    if (family == GridFamily::X6) return {250, 108.0f, 40.0f};  // landscape: 1080 pixels over ten units
    return {family == GridFamily::X2 ? 480 : 320, 192.0f, 0.0f};
}

Vec2 designScreenOf(GridFamily family) {
    return puzzle::isLandscape(family) ? Vec2{1920.0f, 1080.0f} : Vec2{1080.0f, 1920.0f};
}

sound::SoundManage& addSoundManager(platform::Scene& scene, art::SoundBank& sounds) {
    SceneObject& holder = scene.createObject(std::string(sound::kSoundManagerName));
    auto& music = holder.addComponent<platform::AudioSource>();
    music.clip = sounds.clip(art::SoundId::PuzzleMusic);
    music.loop = true;
    music.setVolume(kMusicVolumeAtStart);
    SceneObject& effect = scene.createTemplate("sfx");
    effect.addComponent<platform::AudioSource>().playOnEnable = false;
    auto& player = holder.addComponent<sound::SoundManage>();
    player.SGame = &music;
    player.sfx = &effect;
    player.audioClips = {sounds.clip(art::SoundId::Tap), sounds.clip(art::SoundId::Coin)};
    return player;
}

// The tiles in reading order, from the top left, under one "Puzzle" object centred on the camera.
std::vector<platform::Ref<SceneObject>> addTiles(SceneObject& puzzle, const std::shared_ptr<const platform::Texture>& picture,
                                                 puzzle::GridSize grid, BoardSize board) {
    const float tileUnits = static_cast<float>(board.tilePixels) / board.pixelsPerUnit;
    std::vector<platform::Ref<SceneObject>> tiles;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SceneObject& tile = puzzle.scene().createObject("Tile" + std::to_string(tiles.size() + 1), &puzzle);
            tile.transform().setLocalPosition({(static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) * tileUnits,
                                          (static_cast<float>(grid.rows - 1) * 0.5f - static_cast<float>(row)) * tileUnits,
                                          0.0f});
            // Texture rows run bottom first, so the top row of tiles cuts the highest rectangle.
            const platform::Rect cell{static_cast<float>(column * board.tilePixels),
                                      static_cast<float>((grid.rows - 1 - row) * board.tilePixels),
                                      static_cast<float>(board.tilePixels), static_cast<float>(board.tilePixels)};
            tile.addComponent<platform::SpriteRenderer>().sprite =
                platform::Sprite{picture, cell, {0.5f, 0.5f}, board.pixelsPerUnit, {}};
            tile.addComponent<platform::BoxCollider2D>().size = {tileUnits, tileUnits};
            tile.addComponent<puzzle::TouchRotate>();
            tile.addComponent<puzzle::RandomRot>();
            tiles.emplace_back(&tile);
        }
    }
    return tiles;
}

void setFamilyFlag(progress::GiftCoin& award, GridFamily family) {
    award.Puzzle2x2 = family == GridFamily::X2;
    award.Puzzle3x3 = family == GridFamily::X3;
    award.Puzzle6x3 = family == GridFamily::X6;
}

// The spin runs first and then enables the award, which pays once when it starts.
void addAwardComponents(const EndMenuParts& menu, GridFamily family, sound::SoundManage& player) {
    const AwardParts& parts = menu.award;
    auto& spin = parts.root->addComponent<progress::RandoCoin>();
    spin.WinT = parts.win;
    spin.CountT = parts.noHint;
    spin.TimeT = parts.quick;
    spin.SummT = parts.sum;
    spin.RewardPanel = parts.motion;
    spin.AnimTrigger = std::string(kSpinTrigger);
    auto& award = parts.root->addComponent<progress::GiftCoin>();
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
    award.setEnabled(false);
}

// Every way out of a puzzle clears the hint count, so the next puzzle's no-hint bonus depends on it alone.
// A scene that cannot load leaves this puzzle running, and its hints still count.
void leaveFor(platform::Engine& engine, progress::CountPlus& hints, const std::string& sceneName) {
    if (engine.loadScene(sceneName)) hints.CountZero();
}

void wireEndButtons(const EndMenuParts& menu, platform::Engine& engine, PuzzleKey key, progress::CountPlus& hints) {
    menu.replay.button->addListener([&engine, &hints, key] { leaveFor(engine, hints, key.text()); });
    menu.menu.button->addListener([&engine, &hints] { leaveFor(engine, hints, std::string(kPuzzleMenuScene)); });
    menu.next.button->addListener([&engine, &hints, key] {
        const std::optional<PuzzleKey> next = nextRotateKey(key);
        const bool open = next && engine.store().getInt(puzzle::unlockId(*next), 0) == 1;
        leaveFor(engine, hints, open ? next->text() : std::string(kPuzzleMenuScene));
    });
}

void addEndMenuComponents(const EndMenuParts& menu, platform::Engine& engine, PuzzleKey key, sound::SoundManage& player,
                          progress::CountPlus& hints) {
    auto& best = menu.best->sceneObject().addComponent<puzzle::TimeRecord>();
    best.timerTextEnd = menu.best;
    best.keyName = puzzle::recordKey(key);
    addAwardComponents(menu, key.family, player);
    wireEndButtons(menu, engine, key, hints);
}

// The hint shows the whole picture for a while and counts against the no-hint bonus.
progress::CountPlus& addHint(const PlayBarParts& bar, SceneObject& help, SceneObject& puzzle) {
    SceneObject& holder = *bar.hint.object;
    auto& counter = holder.addComponent<progress::CountPlus>();
    counter.CountP = bar.hintCount;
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

void addPause(const PlayBarParts& bar, const PauseCardParts& card, platform::Engine& engine, progress::CountPlus& hints) {
    auto& pause = bar.root->addComponent<menu::PauseGame>();
    SceneObject* const cardRoot = card.root;
    bar.pause.button->addListener([&pause, cardRoot] {
        pause.PauseOn();
        cardRoot->setActive(true);
    });
    card.resume.button->addListener([&pause, cardRoot] {
        pause.PauseOff();
        cardRoot->setActive(false);
    });
    bar.back.button->addListener([&engine, &hints] { leaveFor(engine, hints, std::string(kPuzzleMenuScene)); });
}

template <class Controller>
Controller& addController(platform::Scene& scene, PuzzleKey key, std::vector<platform::Ref<SceneObject>> tiles,
                          const PlayBarParts& bar, const EndMenuParts& menu) {
    auto& control = scene.createObject("GameControl").addComponent<Controller>();
    control.pictures = std::move(tiles);
    control.timerText = bar.clock;
    control.timerTextEnd = menu.time;
    control.MenuEnd = menu.root;
    control.StartScreen = bar.root;
    control.Coins = menu.award.root;
    control.NewRecords = menu.newRecord;
    control.keyRecord = puzzle::recordKey(key);
    control.Lockey = puzzle::recordFlag(key);
    control.UnlockID = puzzle::unlockId(key);
    return control;
}

template <class Controller, class Intro, class Orientation>
void buildFamily(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    platform::Engine& engine = scene.engine();
    SceneObject& settings = scene.createObject("Settings");
    settings.addComponent<Orientation>();
    settings.addComponent<menu::FpsLock>();
    engine.camera().backgroundColor = palette::backgroundDeep;

    const puzzle::GridSize grid = puzzle::gridOf(key.family);
    const BoardSize board = boardOf(key.family);
    const Vec2 screen = designScreenOf(key.family);
    const Vec2 picturePixels{static_cast<float>(grid.columns * board.tilePixels),
                             static_cast<float>(grid.rows * board.tilePixels)};
    const auto picture = assets.picture(key.text(), static_cast<int>(picturePixels.x), static_cast<int>(picturePixels.y));

    sound::SoundManage& player = addSoundManager(scene, assets.sounds());
    SceneObject& puzzle = scene.createObject("Puzzle");
    puzzle.transform().setLocalPosition({0.0f, -board.dropPixels / board.pixelsPerUnit, 0.0f});
    std::vector<platform::Ref<SceneObject>> tiles = addTiles(puzzle, picture, grid, board);

    Style& style = assets.style();
    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    SceneObject& help = addHelpScreen(canvas, style, {screen.x * 0.5f, screen.y * 0.5f - board.dropPixels},
                                      picturePixels, picture, "Нажми на плитку — она повернётся");
    const PlayBarParts bar = addPlayBar(canvas, style, screen);
    const PauseCardParts pauseCard = addPauseCard(canvas, style, screen);
    const EndMenuParts menu = addEndMenu(canvas, style, screen);
    progress::CountPlus& hints = addHint(bar, help, puzzle);
    addPause(bar, pauseCard, engine, hints);
    addEndMenuComponents(menu, engine, key, player, hints);

    Controller& control = addController<Controller>(scene, key, std::move(tiles), bar, menu);
    auto& intro = scene.createObject("Intro").addComponent<Intro>();
    intro.ScreenHelp = &help;
    intro.ScreenPuzzle = &puzzle;
    intro.GameControl = &control.sceneObject();
    intro.button = bar.hint.button;
}

}  // namespace

bool isRotateFamily(GridFamily family) {
    return family == GridFamily::X2 || family == GridFamily::X3 || family == GridFamily::X6;
}

std::optional<PuzzleKey> nextRotateKey(PuzzleKey key) {
    if (!isRotateFamily(key.family)) return std::nullopt;
    if (key.ordinal < puzzle::puzzlesPerPack(key.family)) return PuzzleKey{key.pack, key.ordinal + 1, key.family};
    if (key.family == GridFamily::X2) return PuzzleKey{key.pack, 1, GridFamily::X3};
    if (key.family == GridFamily::X3) return PuzzleKey{key.pack, 1, GridFamily::X6};
    return std::nullopt;
}

void buildRotatePuzzleScene(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    switch (key.family) {
        case GridFamily::X2:
            return buildFamily<puzzle::GameControl, puzzle::StartGame, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X3:
            return buildFamily<puzzle::GameControlSR, puzzle::StartGameSR, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X6:
            return buildFamily<puzzle::GameControlLR, puzzle::StartGameLR, menu::Orientation>(scene, assets, key);
        default:
            scene.engine().log().error("not a rotate puzzle: " + key.text());
    }
}

platform::SceneRegistry::Builder rotatePuzzleBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<PuzzleKey> key = PuzzleKey::parse(name);
    if (!key || !isRotateFamily(key->family)) return {};
    return [&assets, found = *key](platform::Scene& scene) { buildRotatePuzzleScene(scene, assets, found); };
}

}  // namespace zenvi::scenes
