// Builds a swap-mode puzzle scene: the tiles and their slots on the puzzle canvas "CanvasPZ", the screens of
// every puzzle scene above it, and the controller and intro of the key's family.
#include "scenes/swap_puzzle_scene.h"

#include <string>
#include <vector>

#include "menu/screen_orientation.h"
#include "platform/box_collider.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/random_rot.h"
#include "puzzle/slot_trigger.h"
#include "puzzle/swap_controller.h"
#include "puzzle/swap_intro.h"
#include "scenes/carry_lift.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/short_press_turn.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

constexpr float kBoardMargin = 14.0f;  // the frame around the tiles, in pixels
// A resting tile's collider and its slot's trigger are half a tile wide, so a tile overlaps its own slot and
// none of its neighbours'.
constexpr float kOverlapShare = 0.5f;

struct BoardLayout {
    int tilePixels;
    float dropPixels;  // how far below the screen's centre the board sits, clear of the play bar
};

BoardLayout layoutOf(GridFamily family) {
    if (family == GridFamily::X8H) return {210, 40.0f};
    return {family == GridFamily::X3H ? 320 : 240, 0.0f};
}

// The home of the tile at `index` (reading order from the top left), in screen pixels.
Vec2 homeOf(int index, puzzle::GridSize grid, BoardLayout board, Vec2 centre) {
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    const auto side = static_cast<float>(board.tilePixels);
    return {centre.x + (static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) * side,
            centre.y + (static_cast<float>(grid.rows - 1) * 0.5f - static_cast<float>(row)) * side};
}

void addSlot(SceneObject& puzzle, int index, Vec2 home, float side) {
    SceneObject& slot = puzzle.scene().createObject("Slot" + std::to_string(index + 1), &puzzle);
    slot.transform().setPosition({home.x, home.y, 0.0f});
    auto& trigger = slot.addComponent<platform::BoxCollider2D>();
    trigger.size = {side * kOverlapShare, side * kOverlapShare};
    trigger.isTrigger = true;
    slot.addComponent<puzzle::TriggerKlick>().numZero = index + 1;
}

SceneObject& addTile(SceneObject& puzzle, int index, Vec2 home, const std::shared_ptr<const platform::Texture>& picture,
                     puzzle::GridSize grid, BoardLayout board) {
    const auto side = static_cast<float>(board.tilePixels);
    SceneObject& tile = puzzle.scene().createObject("Tile" + std::to_string(index + 1), &puzzle);
    tile.setTag(std::string(puzzle::LongKlick::DRAGGABLE_TAG));
    tile.transform().setPosition({home.x, home.y, 0.0f});
    // Texture rows run bottom first, so the top row of tiles cuts the highest rectangle.
    const int column = index % grid.columns;
    const int rowFromBottom = grid.rows - 1 - index / grid.columns;
    auto& image = tile.addComponent<platform::Image>();
    image.sprite = platform::Sprite{picture,
                                    {static_cast<float>(column) * side, static_cast<float>(rowFromBottom) * side, side, side},
                                    {0.5f, 0.5f},
                                    100.0f,
                                    {}};
    image.size = {side, side};
    tile.addComponent<platform::BoxCollider2D>().size = {side * kOverlapShare, side * kOverlapShare};
    auto& klick = tile.addComponent<puzzle::LongKlick>();
    klick.requiredHoldTime = kTileHoldSeconds;
    klick.number = index + 1;  // every tile starts home; the intro's shuffle moves them
    auto& turn = tile.addComponent<ShortPressTurn>();
    turn.tile = &klick;
    klick.onLongClick = [&turn] { turn.longPressCompleted(); };
    tile.addComponent<CarryLift>().press = &klick;
    tile.addComponent<puzzle::RandomRot>();
    return tile;
}

// The board's frame, then one slot per grid place, then the tiles above them, in the controller's order.
std::vector<platform::Ref<SceneObject>> addBoard(SceneObject& puzzle, Style& style, const PictureSpot& spot,
                                                 puzzle::GridSize grid, BoardLayout board) {
    style.panel(puzzle, "Frame", spot.centre, spot.size + Vec2{kBoardMargin * 2.0f, kBoardMargin * 2.0f},
                boardLook());
    const int count = grid.columns * grid.rows;
    const auto side = static_cast<float>(board.tilePixels);
    for (int i = 0; i < count; ++i) addSlot(puzzle, i, homeOf(i, grid, board, spot.centre), side);
    std::vector<platform::Ref<SceneObject>> tiles;
    for (int i = 0; i < count; ++i)
        tiles.emplace_back(&addTile(puzzle, i, homeOf(i, grid, board, spot.centre), spot.picture, grid, board));
    return tiles;
}

template <class Controller, class Intro, class Orientation>
void buildFamily(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    addSceneSettings<Orientation>(scene);
    const puzzle::GridSize grid = puzzle::gridOf(key.family);
    const BoardLayout board = layoutOf(key.family);
    const Vec2 screen = designScreenOf(key.family);
    const Vec2 picturePixels{static_cast<float>(grid.columns * board.tilePixels),
                             static_cast<float>(grid.rows * board.tilePixels)};
    const PictureSpot spot{{screen.x * 0.5f, screen.y * 0.5f - board.dropPixels},
                           picturePixels,
                           assets.picture(key.text(), static_cast<int>(picturePixels.x), static_cast<int>(picturePixels.y))};

    SceneObject& puzzleCanvas = assets.style().canvas(scene, std::string(puzzle::kPuzzleCanvasName), 0);
    SceneObject& puzzle = scene.createObject("Puzzle", &puzzleCanvas);
    std::vector<platform::Ref<SceneObject>> tiles = addBoard(puzzle, assets.style(), spot, grid, board);
    const PuzzleScreens screens = addPuzzleScreens(
        scene, assets, puzzle, {key, spot, "Нажми — плитка повернётся, удержи — перетащи её", 1, true});

    auto& control = scene.createObject("GameControl").addComponent<Controller>();
    control.pick = tiles;
    control.Puzzle = &puzzle;
    wireController(control, key, tiles, screens);
    auto& intro = scene.createObject("Intro").addComponent<Intro>();
    intro.Qube = std::move(tiles);
    wireIntro(intro, screens, puzzle, control);
}

}  // namespace

void buildSwapPuzzleScene(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    switch (key.family) {
        case GridFamily::X3H:
            return buildFamily<puzzle::GameControlHard, puzzle::StartGameHard, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X4H:
            return buildFamily<puzzle::SRHGameControl, puzzle::SRHStartGame, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X8H:
            return buildFamily<puzzle::LRHGameControl, puzzle::LRHStartGame, menu::Orientation>(scene, assets, key);
        default:
            scene.engine().log().error("not a swap puzzle: " + key.text());
    }
}

}  // namespace zenvi::scenes
