// The game's look: palette, type sizes and metrics, and the Style that builds canvases, panels and buttons.
#pragma once

#include <compare>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "art/icons.h"
#include "art/shapes.h"
#include "platform/canvas.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace zenvi::scenes {

using Icon = art::Icon;

// A colour from 0xRRGGBB and an opacity.
constexpr platform::Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}

// Every colour the screens use: light panels with ink text on a deep blue ground, teal for actions. Text
// colours keep a contrast of at least 4.5:1 on what they are meant for, labels on buttons at least 3:1.
namespace palette {
inline constexpr platform::Color background = rgb(0x1E2A47);
inline constexpr platform::Color backgroundDeep = rgb(0x131B30);
inline constexpr platform::Color panel = rgb(0xFFF9F0);
inline constexpr platform::Color panelBorder = rgb(0xE6D8C3);
inline constexpr platform::Color primary = rgb(0x1A9A8C);
inline constexpr platform::Color primaryDark = rgb(0x116A60);
inline constexpr platform::Color accent = rgb(0xFF8C5A);         // badges and highlights on the blue ground
inline constexpr platform::Color text = rgb(0x2D3142);           // on panels
inline constexpr platform::Color textOnPrimary = rgb(0xFFFFFF);  // on teal, red and the blue ground
inline constexpr platform::Color muted = rgb(0x646A88);          // quieter text on panels, 4.5:1 in any colour vision
inline constexpr platform::Color success = rgb(0x4CC275);
inline constexpr platform::Color danger = rgb(0xE04E55);
inline constexpr platform::Color coinGold = rgb(0xFFC43D);
inline constexpr platform::Color overlay = rgb(0x05070D, 0.62f);  // dims what lies behind a dialog
}  // namespace palette

// Type sizes in pixels of the design screen (1080 × 1920 portrait, 1920 × 1080 landscape).
namespace fontSizes {
inline constexpr float title = 104.0f;
inline constexpr float heading = 68.0f;
inline constexpr float body = 48.0f;
inline constexpr float caption = 36.0f;
inline constexpr float button = 52.0f;
}  // namespace fontSizes

// Sizes and spacing in design pixels; big enough for a thumb on a phone.
namespace metrics {
inline constexpr float buttonHeight = 150.0f;
inline constexpr float buttonWidth = 620.0f;
inline constexpr float buttonCornerRadius = 42.0f;
inline constexpr float panelCornerRadius = 48.0f;
inline constexpr float margin = 48.0f;        // from the screen's edges
inline constexpr float spacing = 32.0f;       // between neighbouring widgets
inline constexpr float panelPadding = 56.0f;  // inside a panel's edge
inline constexpr float iconButtonDiameter = 136.0f;
inline constexpr float iconSize = 64.0f;      // an icon on its own, beside a text or a count
inline constexpr float labelPadding = 36.0f;  // between a button's edge and its label
}  // namespace metrics

enum class ButtonKind { Primary, Secondary, Danger, Ghost };
enum class TextSize { Title, Heading, Body, Caption };

// What a button is made of; the label and the icon are children of the button's object.
struct ButtonParts {
    platform::SceneObject* object = nullptr;
    platform::Button* button = nullptr;
    // The body, and the button's target graphic: it takes the pressed and disabled tints.
    platform::Image* background = nullptr;
    platform::Text* label = nullptr;  // none on an icon button
    platform::Image* icon = nullptr;  // none on a text button
};

// Pixels of the design screen for a type size.
float fontSize(TextSize size);
// Titles and headings are bold; body text and captions are not.
bool isBold(TextSize size);

// The standard dialog panel: warm white, a fine border and a soft shadow.
art::PanelLook panelLook();
// The tray a swap puzzle's tiles lie in: darker than the ground, so a lifted tile leaves a visible gap.
art::PanelLook boardLook();
// A small dark tag for a number or a time laid over a picture: white text on it reads on any picture.
art::PanelLook tagLook();
// A button body of the kind: raised teal, cream or red with a darker lip, or (Ghost) a faint glass outline
// for quiet choices on the dark ground. `cornerRadius` is held to half the shorter side.
art::PanelLook buttonLook(ButtonKind kind, float cornerRadius = metrics::buttonCornerRadius);
// The colour of a button's label or icon.
platform::Color buttonInk(ButtonKind kind);
// Multiplied into the body while pressed, and while not interactable.
platform::Color pressedTint(ButtonKind kind);
platform::Color disabledTint(ButtonKind kind);

// Makes the widgets of every screen in one look. Positions are pixels relative to the parent, which under a
// canvas are screen pixels; each graphic is centred on its point. Generated textures are kept, by kind, size
// and look, for as long as the style lives, and shared by every widget that shows them.
class Style {
  public:
    // Makes the texture a key names (scenes/asset_recipes.h) or finds it made; none paints here.
    using TextureSource = std::function<std::shared_ptr<const platform::Texture>(const std::string& key)>;

    Style() = default;
    // A style whose textures come from the source, which may have prepared them ahead.
    explicit Style(TextureSource source) : source_(std::move(source)) {}

    // A screen-space canvas (Canvas and PointerRayCaster) as a new root object of the scene.
    platform::SceneObject& canvas(platform::Scene& scene, std::string name, int sortingOrder);
    // A rounded panel whose body is `size` pixels, painted at that size so the corners never stretch; the
    // image is larger by the shadow (art::panelInsets), with its pivot on the body's centre.
    platform::Image& panel(platform::SceneObject& parent, std::string name, platform::Vec2 centre,
                           platform::Vec2 size, const art::PanelLook& look = panelLook());
    // A dim layer over the whole screen (whatever the parent's position) that takes every press: a modal
    // backdrop.
    platform::Image& overlay(platform::SceneObject& parent, std::string name, platform::Vec2 screenSize);
    // A button with a label; `size` is the body, the lip and shadow are drawn below and around it.
    ButtonParts button(platform::SceneObject& parent, std::string name, platform::Vec2 centre,
                       platform::Vec2 size, std::string label, ButtonKind kind = ButtonKind::Primary);
    // A round button of metrics::iconButtonDiameter with an icon at half that size.
    ButtonParts iconButton(platform::SceneObject& parent, std::string name, platform::Vec2 centre, Icon icon,
                           ButtonKind kind = ButtonKind::Secondary);
    // A centred line of text; a box of {0, 0} is sized from the font size and the length of the text.
    platform::Text& label(platform::SceneObject& parent, std::string name, platform::Vec2 centre,
                          std::string text, TextSize size, platform::Color color,
                          platform::Vec2 box = {0.0f, 0.0f});
    // An icon of `size` pixels (rounded to whole ones), tinted (white shows it as painted); presses pass
    // through it.
    platform::Image& icon(platform::SceneObject& parent, std::string name, platform::Vec2 centre, Icon icon,
                          float size, platform::Color tint = platform::Color::white());
    // A sprite drawn into `size` pixels, untinted.
    platform::Image& picture(platform::SceneObject& parent, std::string name, platform::Vec2 centre,
                             platform::Vec2 size, platform::Sprite sprite);

    // The icon painted at `size` pixels, made once.
    std::shared_ptr<const platform::Texture> iconTexture(Icon icon, int size);
    // A panel body of width × height pixels in the look (plus art::panelInsets(look) around it), made once.
    std::shared_ptr<const platform::Texture> panelTexture(int width, int height, const art::PanelLook& look);

    // How many textures the style holds.
    std::size_t cachedTextureCount() const { return textures_.size(); }

  private:
    struct TextureKey {
        int kind;
        int variant;  // the icon, for icon textures
        int width;
        int height;
        std::vector<float> look;
        friend bool operator<(const TextureKey& a, const TextureKey& b) {
            return std::tie(a.kind, a.variant, a.width, a.height, a.look) <
                   std::tie(b.kind, b.variant, b.width, b.height, b.look);
        }
    };

    platform::Image& panelImage(platform::SceneObject& object, platform::Vec2 size,
                                const art::PanelLook& look);
    platform::Image& iconImage(platform::SceneObject& object, Icon icon, float size, platform::Color tint);
    ButtonParts buttonBody(platform::SceneObject& parent, std::string name, platform::Vec2 centre,
                           platform::Vec2 size, ButtonKind kind, float cornerRadius);

    std::map<TextureKey, std::shared_ptr<const platform::Texture>> textures_;
    TextureSource source_;
};

}  // namespace zenvi::scenes
