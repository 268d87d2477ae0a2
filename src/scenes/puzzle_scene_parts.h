// What every progression puzzle scene shares, whatever its tiles do: the sound player, the hint, the pause,
// the award and the end menu's controls, and the controller's wiring to the screens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_names.h"
#include "menu/fps_lock.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "progress/count_plus.h"
#include "art/sounds.h"
#include "puzzle/intro_screen.h"
#include "puzzle/progress_controller.h"
#include "puzzle/puzzle_key.h"
#include "scenes/cursor_layer.h"
#include "scenes/move_counter_wiring.h"
#include "scenes/puzzle_screens.h"
#include "scenes/style.h"
#include "sound/sound_manage.h"

namespace zenvi::scenes {

class GameAssets;
class GameSounds;
struct OwnPlay;

// The scene the puzzles' menu controls lead to.
inline constexpr std::string_view kPuzzleMenuScene = core::kMenuScene;

// The puzzle after this one in its pack's list: the 2×2s, 3×3s and 6×3s one after the other, and the same
// for the swap lists (3×3, 4×4, 8×4); none after the last.
std::optional<puzzle::PuzzleKey> nextPuzzleKey(puzzle::PuzzleKey key);

// The design screen of the family: landscape for the big puzzles.
platform::Vec2 designScreenOf(puzzle::GridFamily family);

// Where a family's board lies: its grid, its tiles' size in pixels, and the whole picture in the board's place,
// `dropPixels` below the screen's centre.
struct BoardSpot {
    puzzle::GridSize grid;
    int tilePixels = 0;
    PictureSpot picture;
};

// With an own play, its picture takes the generated one's place.
BoardSpot boardSpotOf(GameAssets& assets, puzzle::PuzzleKey key, int tilePixels, float dropPixels,
                      const OwnPlay* own = nullptr);

// Where the pause card's "Заново" and "В меню" lead, the back button going the second way; each returns
// whether its scene is being loaded.
struct WaysOut {
    std::function<bool()> restart;
    std::function<bool()> toList;
};

// Pause and resume by the time scale, through the play bar's pause button and the card's buttons.
void wirePauseAndBack(const PlayBarParts& bar, const PauseCardParts& card, WaysOut ways);

// The object "Settings": the screen's orientation and the frame rate, and the backdrop's colour.
template <class Orientation>
void addSceneSettings(platform::Scene& scene);

// Everything over the tiles, on the canvas "Canvas": the help screen, the play bar with the hint, pause and
// back, the pause card, and the end menu with the best time, the award and its controls.
struct PuzzleScreens {
    sound::SoundManage* player = nullptr;
    platform::SceneObject* help = nullptr;
    PlayBarParts bar;
    EndMenuParts menu;
    progress::CountPlus* hints = nullptr;
};

struct ScreensRequest {
    puzzle::PuzzleKey key;
    PictureSpot picture;
    std::string howToPlay;
    int canvasOrder = 0;             // above the puzzle's own canvas, where it has one
    bool pictureAtTheFinish = false;  // for scenes that hide their grid at the finish
    // An own picture's puzzle: its record, no award, and the ways lead to it and to the collection; the
    // key then only gives the grid's family.
    const OwnPlay* own = nullptr;
};

PuzzleScreens addPuzzleScreens(platform::Scene& scene, GameAssets& assets, platform::SceneObject& puzzle,
                               const ScreensRequest& request);

// The object "SoundManager": the effect player with the tap (sound 0) and the coin (sound 1) and, when asked,
// the scene's music, which the player fades in.
// The object that counts this puzzle scene among the run's puzzle starts, for the rate prompt.
void addPuzzleStartCounter(platform::Scene& scene);

sound::SoundManage& addSoundManager(platform::Scene& scene, GameSounds& sounds, std::optional<art::SoundId> music);

// The controller's screens and the key's record, flag and unlock id; an own play's record instead, its
// lenient win test, and no unlock.
void wireController(puzzle::ProgressController& control, puzzle::PuzzleKey key,
                    std::vector<platform::Ref<platform::SceneObject>> tiles, const PuzzleScreens& screens,
                    const OwnPlay* own = nullptr);

// The intro's screens and the controller it holds back until the hand-over releases the hint.
void wireIntro(puzzle::IntroScreen& intro, const PuzzleScreens& screens, platform::SceneObject& puzzle,
               const puzzle::ProgressController& control);

// The keys' cursor over the board's cells, pressing the screens' hint and pause as the pointer does.
template <class Cursor>
Cursor& addPuzzleCursor(platform::Scene& scene, const PuzzleScreens& screens, CursorWiring wiring) {
    wiring.playScreen = screens.bar.root;
    wiring.hint = screens.bar.hint.button;
    wiring.pause = screens.bar.pause.button;
    wiring.back = screens.bar.back.button;
    return addGridCursor<Cursor>(scene, wiring);
}

// The key a puzzle's moves and stars are kept under: its record's; an own picture's own, never those of the
// pack puzzle whose layout it borrows.
std::string movesKeyOf(puzzle::PuzzleKey key, const OwnPlay* own);

// The scene's controller and intro, in that order, wired to the tiles and the screens.
template <class Controller, class Intro>
struct ControlAndIntro {
    Controller& control;
    Intro& intro;
    puzzle::MoveCounter& moves;
};

template <class Controller, class Intro>
ControlAndIntro<Controller, Intro> addControlAndIntro(platform::Scene& scene, puzzle::PuzzleKey key,
                                                      std::vector<platform::Ref<platform::SceneObject>> tiles,
                                                      const PuzzleScreens& screens, platform::SceneObject& puzzle,
                                                      const OwnPlay* own = nullptr) {
    auto& control = scene.createObject("GameControl").addComponent<Controller>();
    wireController(control, key, std::move(tiles), screens, own);
    auto& intro = scene.createObject("Intro").addComponent<Intro>();
    wireIntro(intro, screens, puzzle, control);
    auto& moves = addMoveCounter(scene, {movesKeyOf(key, own), control.pictures, {}, screens.bar.hint.object},
                                 screens.menu.moves);
    return {control, intro, moves};
}

template <class Orientation>
void addSceneSettings(platform::Scene& scene) {
    platform::SceneObject& settings = scene.createObject("Settings");
    settings.addComponent<Orientation>();
    settings.addComponent<menu::FpsLock>();
    scene.engine().camera().backgroundColor = palette::backgroundDeep;
}

}  // namespace zenvi::scenes
