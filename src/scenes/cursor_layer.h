// The keys' cursor on a puzzle screen: its own layer, the frame that reads on any picture, and the wiring of
// a grid cursor to the scene's cells and buttons, so a builder adds keys with one call.
#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/puzzle_key.h"
#include "puzzle/tile_cursor_keys.h"
#include "scenes/key_words.h"

namespace zenvi::scenes {

// What a grid cursor needs of its scene.
struct CursorWiring {
    puzzle::GridSize grid{1, 1};
    std::vector<platform::Ref<platform::SceneObject>> cells;  // reading order: rotate tiles or swap slots
    float cellPixels = 0.0f;                                  // a tile's side on the screen
    platform::SceneObject* board = nullptr;
    platform::SceneObject* playScreen = nullptr;
    platform::SceneObject* lockCanvas = nullptr;  // the canvas the intro locks, if any
    platform::Button* hint = nullptr;
    platform::Button* pause = nullptr;
    platform::Button* back = nullptr;
    int sortingOrder = 0;  // of the cursor's layer: above the tiles, below the screens over them
    KeysScreen words = KeysScreen::Rotate;
    platform::Vec2 screen{1080.0f, 1920.0f};
    platform::SceneObject* help = nullptr;  // whose how-to-play line tells the keys once they are used
};

// The legend on the layer, clear of the board, hidden until a key is used.
void addKeyLegend(platform::SceneObject& layer, platform::Vec2 screen, KeysScreen words);
// The help's how-to-play line, told in keys after keys (or in buttons after a pad).
void addHowToPlayKeys(platform::SceneObject& help, KeysScreen words);
void addHowToPlayKeys(platform::Text& text, KeysScreen words);

// The swap boards' slot objects "Slot1" … in reading order: they stand where the cells are, whichever tile
// lies there.
std::vector<platform::Ref<platform::SceneObject>> slotsOf(const platform::Scene& scene, std::size_t count);

// A square frame of `pixels`: a white band between two dark edges, so it shows on light and dark pictures.
platform::SceneObject& addCursorFrame(platform::SceneObject& layer, float pixels);

// The layer "CursorCanvas" (no pointer: presses pass through it) with the frame, and the cursor on "Keys".
template <class Cursor>
Cursor& addGridCursor(platform::Scene& scene, const CursorWiring& wiring);

platform::SceneObject& addCursorLayer(platform::Scene& scene, int sortingOrder);
void wireGridCursor(puzzle::TileCursorKeys& cursor, platform::SceneObject& frame, const CursorWiring& wiring);

// The jigsaw's keys with their frame of a piece's `piecePixels` and their legend.
void addJigsawKeys(platform::Scene& scene, puzzle::PuzzleHard& jigsaw, platform::Vec2 screen,
                   float piecePixels, platform::Text& howToPlay);

template <class Cursor>
Cursor& addGridCursor(platform::Scene& scene, const CursorWiring& wiring) {
    platform::SceneObject& layer = addCursorLayer(scene, wiring.sortingOrder);
    platform::SceneObject& frame = addCursorFrame(layer, wiring.cellPixels);
    addKeyLegend(layer, wiring.screen, wiring.words);
    if (wiring.help != nullptr) addHowToPlayKeys(*wiring.help, wiring.words);
    auto& cursor = scene.createObject("Keys").addComponent<Cursor>();
    wireGridCursor(cursor, frame, wiring);
    return cursor;
}

}  // namespace zenvi::scenes
