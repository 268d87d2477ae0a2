// The keys' cursor layer and frame, and the wiring of a grid cursor to its scene.
#include "scenes/cursor_layer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/seeing_options.h"
#include "platform/canvas.h"
#include "platform/texture.h"
#include "puzzle/jigsaw_keys.h"
#include "scenes/scene_texts.h"
#include "scenes/style.h"

namespace zenvi::scenes {
namespace {

constexpr int kDarkEdge = 5;  // pixels of dark on each side of the white band
constexpr int kWhiteBand = 10;

// The frame's bands from its outer edge in: dark, white, dark; twice as thick and pure black and white in
// the high-contrast look.
struct RingLook {
    int darkEdge;
    int whiteBand;
    platform::Pixel outer;
    platform::Pixel inner;
};
constexpr RingLook kRing{kDarkEdge, kWhiteBand, {19, 27, 48, 235}, {19, 27, 48, 200}};
constexpr RingLook kContrastRing{kDarkEdge * 2, kWhiteBand * 2, {0, 0, 0, 255}, {0, 0, 0, 255}};

platform::Pixel ringPixel(int fromEdge, const RingLook& look) {
    if (fromEdge < look.darkEdge) return look.outer;
    if (fromEdge < look.darkEdge + look.whiteBand) return {255, 255, 255, 255};
    if (fromEdge < look.darkEdge * 2 + look.whiteBand) return look.inner;
    return {};
}

std::shared_ptr<const platform::Texture> ringTexture(int side, const RingLook& look) {
    auto texture = std::make_shared<platform::Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texture->set(x, y, ringPixel(std::min({x, y, side - 1 - x, side - 1 - y}), look));
    texture->markChanged();
    return texture;
}

// The legend's centre above the screen's foot: along a portrait screen's foot, below the board; on a
// landscape screen, whose board reaches the foot, just under the top bar.
float legendHeightOn(platform::Vec2 screen) {
    return screen.x > screen.y ? screen.y - 180.0f : 110.0f;
}

}  // namespace

std::vector<platform::Ref<platform::SceneObject>> slotsOf(const platform::Scene& scene, std::size_t count) {
    std::vector<platform::Ref<platform::SceneObject>> slots;
    for (std::size_t i = 1; i <= count; ++i) slots.emplace_back(scene.find("Slot" + std::to_string(i)));
    return slots;
}

platform::SceneObject& addCursorLayer(platform::Scene& scene, int sortingOrder) {
    platform::SceneObject& layer = scene.createObject("CursorCanvas");
    layer.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    return layer;
}

platform::SceneObject& addCursorFrame(platform::SceneObject& layer, float pixels) {
    platform::SceneObject& frame = layer.scene().createObject("CursorFrame", &layer);
    const RingLook& look = core::seeingOptions(layer.scene().engine()).highContrast ? kContrastRing : kRing;
    const int side = std::max(look.darkEdge * 4 + look.whiteBand, static_cast<int>(pixels));
    auto& image = frame.addComponent<platform::Image>();
    image.sprite = platform::Sprite::of(ringTexture(side, look));
    image.size = {static_cast<float>(side), static_cast<float>(side)};
    image.raycastTarget = false;
    frame.setActive(false);  // until a key is used
    return frame;
}

void addKeyLegend(platform::SceneObject& layer, platform::Vec2 screen, KeysScreen words) {
    platform::SceneObject& panel = layer.scene().createObject("KeyLegend", &layer);
    panel.transform().setLocalPosition({screen.x * 0.5f, legendHeightOn(screen), 0.0f});
    // On a landscape screen the legend lies just under the top bar, between its round buttons at either end.
    const float barButtons = screen.x > screen.y ? 180.0f + metrics::iconButtonDiameter + metrics::spacing : 0.0f;
    const float width = std::min(screen.x - (metrics::margin + barButtons) * 2.0f, 1400.0f);
    // Room for two lines; under the landscape bar no more than they take, so a larger text keeps off the clock.
    const platform::Vec2 box{width, fontSize(TextSize::Caption) * (barButtons > 0.0f ? 2.35f : 2.6f)};
    auto& back = panel.addComponent<platform::Image>();
    back.setColor(rgb(0x131B30, 0.84f));  // the tags' dark glass: white text reads on any picture
    back.size = box;
    back.raycastTarget = false;
    platform::SceneObject& text = layer.scene().createObject("KeyLegendText", &panel);
    auto& line = text.addComponent<platform::Text>();
    line.fontSize = fontSize(TextSize::Caption);
    line.size = {box.x - metrics::spacing * 2.0f, box.y};
    line.setColor(palette::textOnPrimary);
    auto& legend = layer.addComponent<puzzle::KeyLegend>();  // on the layer, which stays active
    legend.words = legendWords(words, textsOf(layer));
    legend.panel = &panel;
    legend.back = &back;
    legend.backOpacity = back.color().a;
    legend.line = &line;
    panel.setActive(false);
}

void addHowToPlayKeys(platform::SceneObject& help, KeysScreen words) {
    platform::SceneObject* const object = help.scene().findIncludingInactive("HowToPlay");
    platform::Text* const text = object != nullptr ? object->getComponent<platform::Text>() : nullptr;
    if (text != nullptr) addHowToPlayKeys(*text, words);
}

void addHowToPlayKeys(platform::Text& text, KeysScreen words) {
    auto& keys = text.sceneObject().addComponent<puzzle::HowToPlayKeys>();
    keys.text = &text;
    keys.pointerWords = text.text;
    keys.words = howToPlayWords(words, textsOf(text.sceneObject()));
}

void addJigsawKeys(platform::Scene& scene, puzzle::PuzzleHard& jigsaw, platform::Vec2 screen,
                   float piecePixels, platform::Text& howToPlay) {
    platform::SceneObject& layer = addCursorLayer(scene, -1);  // over the pieces, under the win screen
    auto& keys = scene.createObject("Keys").addComponent<puzzle::JigsawKeys>();
    keys.jigsaw = &jigsaw;
    keys.frame = &addCursorFrame(layer, piecePixels);
    addKeyLegend(layer, screen, KeysScreen::Jigsaw);
    addHowToPlayKeys(howToPlay, KeysScreen::Jigsaw);
}

void wireGridCursor(puzzle::TileCursorKeys& cursor, platform::SceneObject& frame,
                    const CursorWiring& wiring) {
    cursor.grid = wiring.grid;
    cursor.cells = wiring.cells;
    cursor.frame = &frame;
    cursor.board = wiring.board;
    cursor.playScreen = wiring.playScreen;
    cursor.lockCanvas = wiring.lockCanvas;
    cursor.hint = wiring.hint;
    cursor.pause = wiring.pause;
    cursor.back = wiring.back;
}

}  // namespace zenvi::scenes
