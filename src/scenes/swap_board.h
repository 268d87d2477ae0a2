// A board of swap tiles on a screen-space canvas: the tray, one slot trigger per place, and the tiles above
// them, each turned by a short press and carried by a long one. The progression scenes use LongKlick tiles
// over TriggerKlick slots, the showcase scenes LongClick tiles over TriggerPuzzle slots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/box_collider.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/widgets.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/puzzle_key.h"
#include "puzzle/random_rot.h"
#include "scenes/carry_lift.h"
#include "scenes/puzzle_screens.h"
#include "scenes/short_press_turn.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// How long a press is held before the tile is picked up.
inline constexpr float kTileHoldSeconds = 0.3f;

// A resting tile's collider and its slot's trigger are half a tile wide, so a tile overlaps its own slot and
// none of its neighbours'.
inline constexpr float kOverlapShare = 0.5f;

// The home of the tile at `index` (reading order from the top left), in screen pixels.
platform::Vec2 homeOfTile(int index, puzzle::GridSize grid, float tilePixels, platform::Vec2 centre);

// The board's tray behind the tiles.
void addBoardTray(platform::SceneObject& puzzle, Style& style, const PictureSpot& spot);

// One tile cut from the picture at its home, tagged draggable, with its collider, drag component and
// scramble; the short press turns it and the tile in hand is drawn lifted.
template <class Drag>
platform::SceneObject& addSwapTile(platform::SceneObject& puzzle, int index, const PictureSpot& spot,
                                   puzzle::GridSize grid, float tilePixels);

template <class Drag, class Slot>
std::vector<platform::Ref<platform::SceneObject>> addSwapBoard(platform::SceneObject& puzzle, Style& style,
                                                               const PictureSpot& spot, puzzle::GridSize grid,
                                                               float tilePixels) {
    addBoardTray(puzzle, style, spot);
    const int count = grid.columns * grid.rows;
    for (int i = 0; i < count; ++i) {
        const platform::Vec2 home = homeOfTile(i, grid, tilePixels, spot.centre);
        platform::SceneObject& slot = puzzle.scene().createObject("Slot" + std::to_string(i + 1), &puzzle);
        slot.transform().setPosition({home.x, home.y, 0.0f});
        auto& trigger = slot.addComponent<platform::BoxCollider2D>();
        trigger.size = {tilePixels * kOverlapShare, tilePixels * kOverlapShare};
        trigger.isTrigger = true;
        slot.addComponent<Slot>().numZero = i + 1;
    }
    std::vector<platform::Ref<platform::SceneObject>> tiles;
    for (int i = 0; i < count; ++i) tiles.emplace_back(&addSwapTile<Drag>(puzzle, i, spot, grid, tilePixels));
    return tiles;
}

// Shared by both kinds of tile: the picture's part and the collider.
platform::SceneObject& addTileImage(platform::SceneObject& puzzle, int index, const PictureSpot& spot,
                                    puzzle::GridSize grid, float tilePixels);

template <class Drag>
platform::SceneObject& addSwapTile(platform::SceneObject& puzzle, int index, const PictureSpot& spot,
                                   puzzle::GridSize grid, float tilePixels) {
    platform::SceneObject& tile = addTileImage(puzzle, index, spot, grid, tilePixels);
    auto& drag = tile.addComponent<Drag>();
    drag.requiredHoldTime = kTileHoldSeconds;
    drag.number = index + 1;  // every tile starts home; the intro's shuffle moves them
    auto& turn = tile.addComponent<ShortPressTurn>();
    turn.tile = &drag;
    drag.onLongClick = [&turn] { turn.longPressCompleted(); };
    tile.addComponent<CarryLift>().press = &drag;
    tile.addComponent<puzzle::RandomRot>();
    return tile;
}

}  // namespace zenvi::scenes
