// The board check scene: a real picture cut into 32 sprite tiles in the world, under a play bar.
#include "scenes/board_check_scene.h"

#include <string>

#include "platform/audio_source.h"
#include "platform/box_collider.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "puzzle/tap_rotate.h"
#include "scenes/check_components.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_screens.h"
#include "scenes/style.h"

namespace zenvi::scenes {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kTilePixels = 210;
constexpr float kPixelsPerUnit = 108.0f;  // the camera's scale on the landscape design screen
constexpr std::string_view kPicture = "1-1x8H";

// Lays the grid out centred on x = 0 and y = -0.4: column 0 gets (0 - 3.5) * 1.944 = -6.81 units
// and column 7 gets +6.81. Names count along each row from Tile1, so row 3, column 7 is 3 * 8 + 7
// + 1 = Tile32.
void addTiles(platform::Scene& scene, const std::shared_ptr<const platform::Texture>& picture) {
    // 210 / 108 = about 1.944 units. The sprites below use the same pixels per unit, so
    // neighbouring tiles meet without a gap; change one and the other must follow.
    const float tileUnits = kTilePixels / kPixelsPerUnit;
    platform::Random& random = scene.engine().random();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            platform::SceneObject& tile = scene.createObject("Tile" + std::to_string(row * kColumns + column + 1));
            tile.transform().setPosition({(column - (kColumns - 1) * 0.5f) * tileUnits,
                                          (row - (kRows - 1) * 0.5f) * tileUnits - 0.4f, 0.0f});
            // Row 0 is cut at y = 0 and also placed at the lowest y, so cells and positions count
            // rows the same way. The last cell runs from (1470, 630) to (1680, 840).
            const platform::Rect cell{static_cast<float>(column * kTilePixels), static_cast<float>(row * kTilePixels),
                                      static_cast<float>(kTilePixels), static_cast<float>(kTilePixels)};
            tile.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite{picture, cell, {0.5f, 0.5f}, kPixelsPerUnit, {}};
            tile.addComponent<platform::BoxCollider2D>().size = {tileUnits, tileUnits};
            tile.addComponent<puzzle::TouchRotateSR>();  // the game's quarter turn, without a sound
            // Only whole quarter turns, so a square tile still fills its cell; a draw of 0 leaves
            // it as it was cut.
            for (int turns = random.range(0, 4); turns > 0; --turns) tile.transform().rotateLocal(platform::quarterTurn());
        }
    }
}

// The puzzle scenes' own play bar, with a clock that simply runs.
void addBar(platform::Scene& scene, Style& style) {
    platform::SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    const PlayBarParts bar = addPlayBar(canvas, style, {1920.0f, 1080.0f});
    // The clock component sits on the canvas but writes into the text addPlayBar handed back, so
    // the bar has to be built first.
    canvas.addComponent<SecondsClock>().text = bar.clock;
}

}  // namespace

void buildBoardCheckScene(platform::Scene& scene, GameAssets& assets) {
    scene.engine().screen().setOrientation(platform::ScreenOrientation::LandscapeLeft);
    scene.engine().camera().backgroundColor = palette::backgroundDeep;
    // Asked for at exactly the grid's size, 1680 by 840 pixels, because addTiles cuts its cells in
    // those pixels.
    addTiles(scene, assets.picture(kPicture, kColumns * kTilePixels, kRows * kTilePixels));
    addBar(scene, assets.style());
    auto& music = scene.createObject("Music").addComponent<platform::AudioSource>();
    music.clip = assets.sounds().clip(art::SoundId::PuzzleMusic);
    music.loop = true;
    music.setVolume(0.6f);
}

}  // namespace zenvi::scenes
