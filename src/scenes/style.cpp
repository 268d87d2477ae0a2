// The Style's widget builders and its cache of generated textures.
#include "scenes/style.h"

#include "scenes/asset_recipes.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/scene.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {

using platform::Color;
using platform::Graphic;
using platform::Image;
using platform::SceneObject;
using platform::Sprite;
using platform::Text;
using platform::Texture;
using platform::Vec2;
using platform::Vec3;

namespace {

enum TextureKind : int { kPanelTexture, kIconTexture };
// The largest sides the painters accept; anything asked beyond is held to them, so a texture is never empty.
constexpr int kLargestIcon = 4096;
constexpr int kLargestPanel = 8192;
constexpr int kSliceMargin = 16;  // pixels of plain face kept on each side of a sliced panel's middle column

// Room for a line of text: a generous average advance per character, so a centred label never wraps.
constexpr float kAdvancePerCharacter = 0.8f;
constexpr float kLineHeight = 1.4f;

std::vector<float> lookValues(const art::PanelLook& l) {
    return {l.fill.r,      l.fill.g,   l.fill.b,   l.fill.a,   l.cornerRadius, l.gradient,
            l.borderWidth, l.border.r, l.border.g, l.border.b, l.border.a,     l.lipHeight,
            l.lip.r,       l.lip.g,    l.lip.b,    l.lip.a,    l.shadowBlur,   l.shadowOffset,
            l.shadow.r,    l.shadow.g, l.shadow.b, l.shadow.a};
}

// Whole pixels, from one to the largest panel side.
int pixels(float v) {
    return std::isfinite(v)
               ? static_cast<int>(std::lround(std::clamp(v, 1.0f, static_cast<float>(kLargestPanel))))
               : 1;
}

std::size_t codePoints(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

SceneObject& childAt(SceneObject& parent, std::string name, Vec2 centre) {
    SceneObject& object = parent.scene().createObject(std::move(name), &parent);
    object.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    return object;
}

// Moves the graphic's object by under half a pixel so its lower-left corner sits on a whole screen pixel;
// a texture drawn one texel to a pixel is then copied exactly, never resampled.
void alignToPixels(const Graphic& graphic) {
    const platform::Rect rect = graphic.screenRect();
    const Vec3 local = graphic.transform().localPosition();
    graphic.transform().setLocalPosition(
        {local.x + (std::round(rect.x) - rect.x), local.y + (std::round(rect.y) - rect.y), local.z});
}

// The width a panel is painted at: a wide one only as wide as its corners and a middle column need, since
// its face does not change along a row between the corners; it is drawn in three slices.
int paintedPanelWidth(int width, int height, const art::PanelLook& look) {
    const float radius = std::min(look.cornerRadius, 0.5f * static_cast<float>(std::min(width, height)));
    const int narrow = 2 * (static_cast<int>(std::ceil(radius + look.borderWidth)) + kSliceMargin) + 1;
    return width > narrow + kSliceMargin ? narrow : width;
}

}  // namespace

SceneObject& Style::canvas(platform::Scene& scene, std::string name, int sortingOrder) {
    SceneObject& object = scene.createObject(std::move(name));
    object.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
    object.addComponent<platform::PointerRayCaster>();
    return object;
}

Image& Style::panel(SceneObject& parent, std::string name, Vec2 centre, Vec2 size,
                    const art::PanelLook& look) {
    return panelImage(childAt(parent, std::move(name), centre), size, look);
}

Image& Style::overlay(SceneObject& parent, std::string name, Vec2 screenSize) {
    SceneObject& object = parent.scene().createObject(std::move(name), &parent);
    object.transform().setPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
    Image& image = object.addComponent<Image>();
    image.size = screenSize;
    image.setColor(palette::overlay);
    image.raycastTarget = true;
    return image;
}

ButtonParts Style::button(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, std::string label,
                          ButtonKind kind) {
    ButtonParts parts = buttonBody(parent, std::move(name), centre, size, kind, metrics::buttonCornerRadius);
    SceneObject& labelObject = parts.object->scene().createObject("Label", parts.object);
    Text& text = labelObject.addComponent<Text>(std::move(label));
    text.fontSize = std::min(fontSizes::button, std::round(size.y * 0.44f));
    text.bold = true;
    text.setColor(buttonInk(kind));
    text.size = {std::max(size.x - 2.0f * metrics::labelPadding, 0.0f), size.y};
    parts.label = &text;
    return parts;
}

namespace {

// What a screen reader says for a round button, which has no label of its own: a text id, empty for none.
std::string_view spokenIconName(Icon icon) {
    switch (icon) {
        case Icon::SoundOn: case Icon::SoundOff: return text::IconSound;
        case Icon::Hint: return text::IconHint;
        case Icon::Pause: return text::IconPause;
        case Icon::Play: return text::IconPlay;
        case Icon::Back: return text::IconBack;
        case Icon::Next: return text::IconNext;
        case Icon::Replay: return text::IconReplay;
        case Icon::Menu: return text::IconMenu;
        case Icon::Share: return text::IconShare;
        case Icon::Close: return text::IconClose;
        case Icon::Save: return text::IconSave;
        case Icon::Link: return text::IconLink;
        case Icon::Star: return text::IconRate;
        case Icon::Gear: return text::IconSettings;
        default: return {};
    }
}

}  // namespace

ButtonParts Style::iconButton(SceneObject& parent, std::string name, Vec2 centre, Icon icon,
                              ButtonKind kind) {
    const float diameter = metrics::iconButtonDiameter;
    ButtonParts parts =
        buttonBody(parent, std::move(name), centre, {diameter, diameter}, kind, diameter * 0.5f);
    SceneObject& iconObject = parts.object->scene().createObject("Icon", parts.object);
    // Coloured icons keep their own colours on any body.
    const Color ink = art::isMonochrome(icon) ? buttonInk(kind) : Color::white();
    parts.icon = &iconImage(iconObject, icon, diameter * 0.5f, ink);
    if (const std::string_view spoken = spokenIconName(icon); !spoken.empty())
        parts.button->spokenName = text::texts(parent.scene().engine()).text(spoken);
    return parts;
}

Text& Style::label(SceneObject& parent, std::string name, Vec2 centre, std::string text, TextSize size,
                   Color color, Vec2 box) {
    SceneObject& object = childAt(parent, std::move(name), centre);
    const float pixelsHigh = fontSize(size);
    const Vec2 autoBox{(static_cast<float>(codePoints(text)) * kAdvancePerCharacter + 1.0f) * pixelsHigh,
                       std::round(pixelsHigh * kLineHeight)};
    Text& line = object.addComponent<Text>(std::move(text));
    line.fontSize = pixelsHigh;
    line.bold = isBold(size);
    line.setColor(color);
    line.size = {box.x > 0.0f ? box.x : autoBox.x, box.y > 0.0f ? box.y : autoBox.y};
    return line;
}

Image& Style::icon(SceneObject& parent, std::string name, Vec2 centre, Icon icon, float size, Color tint) {
    return iconImage(childAt(parent, std::move(name), centre), icon, size, tint);
}

Image& Style::picture(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, Sprite sprite) {
    Image& image = childAt(parent, std::move(name), centre).addComponent<Image>();
    image.sprite = std::move(sprite);
    image.size = size;
    return image;
}

std::shared_ptr<const Texture> Style::iconTexture(Icon icon, int size) {
    const int side = std::clamp(size, 1, kLargestIcon);
    auto& cached = textures_[TextureKey{kIconTexture, static_cast<int>(icon), side, side, {}}];
    // Asked every time, so that the source notes what each scene uses.
    if (source_) {
        auto made = source_(iconKey(icon, side));
        if (!cached) cached = std::move(made);
    }
    if (!cached) cached = std::make_shared<const Texture>(art::paintIcon(icon, side));
    return cached;
}

std::shared_ptr<const Texture> Style::panelTexture(int width, int height, const art::PanelLook& look) {
    const int w = std::clamp(width, 1, kLargestPanel), h = std::clamp(height, 1, kLargestPanel);
    auto& cached = textures_[TextureKey{kPanelTexture, 0, w, h, lookValues(look)}];
    if (source_) {
        auto made = source_(panelKey(w, h, look));
        if (!cached) cached = std::move(made);
    }
    if (!cached) cached = std::make_shared<const Texture>(art::paintPanel(w, h, look));
    return cached;
}

Image& Style::panelImage(SceneObject& object, Vec2 size, const art::PanelLook& look) {
    const int width = pixels(size.x), height = pixels(size.y);
    const art::Insets in = art::panelInsets(look);
    Image& image = object.addComponent<Image>();
    const int painted = paintedPanelWidth(width, height, look);
    image.sprite = Sprite::of(panelTexture(painted, height, look));
    if (painted < width) {
        image.sliceLeft = static_cast<float>(in.left + painted / 2);
        image.sliceRight = static_cast<float>(in.right + painted / 2);
    }
    image.sprite.name = "style/panel/" + std::to_string(width) + "x" + std::to_string(height);
    image.size = {static_cast<float>(width + in.left + in.right),
                  static_cast<float>(height + in.bottom + in.top)};
    // The body's centre, not the texture's, sits on the object's position.
    image.pivot = {(static_cast<float>(in.left) + 0.5f * static_cast<float>(width)) / image.size.x,
                   (static_cast<float>(in.bottom) + 0.5f * static_cast<float>(height)) / image.size.y};
    alignToPixels(image);
    return image;
}

Image& Style::iconImage(SceneObject& object, Icon icon, float size, Color tint) {
    const int side = pixels(size);
    Image& image = object.addComponent<Image>();
    image.sprite = Sprite::of(iconTexture(icon, side));
    image.sprite.name = "style/icon/" + std::string(art::iconName(icon)) + "@" + std::to_string(side);
    image.size = {static_cast<float>(side), static_cast<float>(side)};
    image.setColor(tint);
    image.raycastTarget = false;
    alignToPixels(image);
    return image;
}

ButtonParts Style::buttonBody(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, ButtonKind kind,
                              float cornerRadius) {
    SceneObject& object = childAt(parent, std::move(name), centre);
    Image& background = panelImage(object, size, buttonLook(kind, cornerRadius));
    platform::Button& button = object.addComponent<platform::Button>();
    button.targetGraphic = &background;
    button.pressedTint = pressedTint(kind);
    button.disabledTint = disabledTint(kind);
    return {&object, &button, &background, nullptr, nullptr};
}

}  // namespace zenvi::scenes
