// The engine check scene: four marked tiles (one turned, each turning on a tap), a hidden red marker,
// a title, a counting button with a sound and a disabled button.
#include "scenes/engine_check_scene.h"

#include <string>

#include "platform/audio_source.h"
#include "platform/box_collider.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"
#include "puzzle/tap_rotate.h"
#include "scenes/check_components.h"
#include "scenes/scene_texts.h"
#include "scenes/style.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {

namespace {

using platform::Color;
using platform::Pixel;
using platform::SceneObject;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;
using art::Icon;

// At 192 pixels per unit, 384 pixels make a tile 2 units wide, the same as the collider size set
// in addTiles. Change either constant and the tappable area no longer matches the drawn tile.
constexpr int kTilePixels = 384;
constexpr float kPixelsPerUnit = 192.0f;  // the camera's scale on the design screen
constexpr int kMarkerPixels = 48;

// Counts presses of its button and shows the count on the label.
class PressCounter final : public platform::ComponentOf<PressCounter> {
public:
    static constexpr std::string_view kClassName = "PressCounter";
    using ComponentOf::ComponentOf;

    std::int32_t presses = 0;
    // Both references are looked up again at each press and skipped when empty, so the counter
    // keeps counting without a label or a sound.
    platform::Ref<platform::Text> label;
    platform::Ref<platform::AudioSource> sound;

    // The count goes up before the label is written, so the text already includes the press that
    // caused it: the first press shows 1.
    void Press() {
        ++presses;
        if (auto* shown = label.get())
            shown->text = text::texts(engine()).format(text::EngineCheckPressed,
                                                       {{"presses", std::to_string(presses)}});
        if (auto* source = sound.get()) source->play();
    }

    void visitFields(platform::FieldVisitor& v) override {
        v.field("presses", presses);
        v.field("label", label);
        v.field("sound", sound);
    }
};

// Maps 0..1 to 0..255, adding a half so that the cast rounds to nearest: 0.5 gives 128. The input
// must stay within 0..1, since nothing is clamped here; tileTexture keeps to that because its
// shade stays below 1.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); }

// A tile in its own colours, lighter towards the top, with a white marker in its bottom-left corner.
std::shared_ptr<const Texture> tileTexture(Color base) {
    Texture t(kTilePixels, kTilePixels);
    for (int y = 0; y < kTilePixels; ++y) {
        // Row 0 is the bottom edge: light starts there at 0.55 and reaches just under 1 in row
        // 383.
        const float light = 0.55f + 0.45f * static_cast<float>(y) / kTilePixels;
        for (int x = 0; x < kTilePixels; ++x) {
            const bool marker = x < kMarkerPixels && y < kMarkerPixels;
            // Squares of 32 pixels alternate like a chessboard, 12 along each side: x = 40, y = 0
            // gives 1 + 0, which is odd, so that pixel is darkened to 0.85 of the light.
            const bool stripe = (x / 32 + y / 32) % 2 == 0;
            const float shade = light * (stripe ? 1.0f : 0.85f);
            t.set(x, y, marker ? Pixel{255, 255, 255, 255}
                               : Pixel{channel(base.r * shade), channel(base.g * shade), channel(base.b * shade), 255});
        }
    }
    return std::make_shared<const Texture>(std::move(t));
}

std::shared_ptr<const Texture> solidTexture(Pixel color) {
    Texture t(4, 4);
    for (Pixel& p : t.pixels()) p = color;
    return std::make_shared<const Texture>(std::move(t));
}

void addTiles(platform::Scene& scene) {
    const Color colors[] = {{0.95f, 0.55f, 0.25f, 1}, {0.30f, 0.70f, 0.95f, 1}, {0.45f, 0.85f, 0.40f, 1}, {0.85f, 0.40f, 0.80f, 1}};
    // The centres are 2 units apart both ways, so the 2-unit tiles meet edge to edge without
    // overlapping, and a tap falls within one tile.
    const Vec3 places[] = {{-1, 1.5f, 0}, {1, 1.5f, 0}, {-1, -0.5f, 0}, {1, -0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        SceneObject& tile = scene.createObject("Tile" + std::to_string(i + 1));
        tile.transform().setPosition(places[i]);
        tile.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite::of(tileTexture(colors[i]), kPixelsPerUnit);
        tile.addComponent<platform::BoxCollider2D>().size = {2.0f, 2.0f};
        tile.addComponent<puzzle::TouchRotateSR>();  // the game's quarter turn, without a sound
    }
    // Runs after the loop because the lookup needs the tile to exist and its result is used
    // unchecked; renaming the tiles means changing this name too. Tile2 is the upper right one.
    scene.find("Tile2")->transform().setRotation(platform::quarterTurn());
}

void addWorld(platform::Scene& scene) {
    scene.engine().camera().backgroundColor = palette::background;
    addTiles(scene);
    SceneObject& hidden = scene.createObject("HiddenMarker");
    hidden.transform().setPosition({-2.0f, -2.2f, 0});  // clear of the buttons, so its absence is visible
    // 4 pixels at 8 per unit make a square half a unit wide. It spans y from -2.45 to -1.95, below
    // the tiles, whose lower edge is at -1.5.
    hidden.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite::of(solidTexture({255, 0, 0, 255}), 8.0f);
    hidden.setActive(false);
}

// A sound switch: turns the engine's global volume off and on, and shows which by its icon.
class VolumeSwitch final : public platform::ComponentOf<VolumeSwitch> {
public:
    static constexpr std::string_view kClassName = "VolumeSwitch";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Image> icon;
    std::shared_ptr<const Texture> onIcon;
    std::shared_ptr<const Texture> offIcon;

    // The state is read from the engine's volume and not kept here, so a change made elsewhere is
    // respected. Any volume other than 0 counts as on, and switching back on sets full volume:
    // from 0.3, two presses lead to 0 and then 1.
    void Switch() {
        platform::Audio& audio = sceneObject().scene().engine().audio();
        const bool nowOn = audio.globalVolume() == 0.0f;
        audio.setGlobalVolume(nowOn ? 1.0f : 0.0f);
        if (auto* image = icon.get()) image->sprite = platform::Sprite::of(nowOn ? onIcon : offIcon);
    }

    void visitFields(platform::FieldVisitor& v) override { v.field("icon", icon); }
};

void addCanvas(platform::Scene& scene, Style& style, std::shared_ptr<const platform::AudioClip> pressSound) {
    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    style.label(canvas, "Title", {540, 1760}, textOf(canvas, text::EngineCheckTitle), TextSize::Heading,
                Color::white(), {1000, 120});

    // The label starts from the same text as PressCounter::Press uses, with 0 to match the
    // counter's initial value.
    const ButtonParts press =
        style.button(canvas, "PressButton", {540, 420}, {620, 150},
                     textsOf(canvas).format(text::EngineCheckPressed, {{"presses", "0"}}));
    auto& sound = press.object->addComponent<platform::AudioSource>();
    sound.clip = std::move(pressSound);
    sound.playOnEnable = false;
    auto& counter = press.object->addComponent<PressCounter>();
    counter.label = press.label;
    counter.sound = &sound;
    // The listener holds the counter by reference; the counter sits on the button's own object.
    press.button->addListener([&counter] { counter.Press(); });

    style.button(canvas, "DisabledButton", {540, 220}, {620, 150}, textOf(canvas, text::EngineCheckDisabled))
        .button->interactable = false;

    const ButtonParts volume = style.iconButton(canvas, "SoundButton", {960, 1560}, Icon::SoundOn);
    auto& volumeSwitch = volume.object->addComponent<VolumeSwitch>();
    volumeSwitch.icon = volume.icon;
    // Both pictures are made once, at the icon's own width, so a switch only swaps the sprite and
    // the icon keeps its size.
    volumeSwitch.onIcon = style.iconTexture(Icon::SoundOn, static_cast<int>(volume.icon->size.x));
    volumeSwitch.offIcon = style.iconTexture(Icon::SoundOff, static_cast<int>(volume.icon->size.x));
    volume.button->addListener([&volumeSwitch] { volumeSwitch.Switch(); });
}

}  // namespace

// The clip is taken by value and moved on down to the button's audio source, so no extra share of
// it is left behind here.
void buildEngineCheckScene(platform::Scene& scene, Style& style, std::shared_ptr<const platform::AudioClip> pressSound) {
    addWorld(scene);
    addCanvas(scene, style, std::move(pressSound));
}

}  // namespace zenvi::scenes
