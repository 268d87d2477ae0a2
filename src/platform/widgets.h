// Widgets drawn on canvases: the graphic base, images, texts and buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color_target.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/pointer.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Base of everything drawn on a canvas. The object's world position is the pivot point; the rectangle
// is `size` pixels scaled by the object's lossy scale, turned with the object's rotation.
class Graphic : public Component, public ColorTarget {
  public:
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle that sits on the position
    bool raycastTarget = true;  // false lets presses pass through to what lies behind

    // The tint; its alpha is the graphic's opacity (animations fade it).
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }

    // The rectangle in screen pixels before the object's rotation is applied.
    Rect screenRect() const;
    // Whether the point lies on the rectangle as turned by the object's rotation.
    bool containsScreenPoint(Vec2 point) const;

    void visitFields(FieldVisitor& v) override;

    explicit Graphic(SceneObject& owner) : Component(owner) {}

  protected:
    Graphic(const Graphic&) = default;

  private:
    Color color_;
};

// A sprite drawn into the rectangle, tinted by the colour; without a sprite, a plain coloured rectangle.
class Image final : public ComponentOf<Image, Graphic> {
  public:
    static constexpr std::string_view kClassName = "Image";
    using ComponentOf::ComponentOf;

    Sprite sprite;
    // Texels at the sprite's left and right that keep their size (at the image's height scale) while the
    // texels between stretch across the rest: a panel painted narrow and drawn wide. 0 and 0 stretch the whole.
    float sliceLeft = 0.0f;
    float sliceRight = 0.0f;

    void visitFields(FieldVisitor& v) override;
};

enum class TextAlignment : std::uint8_t { Left, Center, Right };

// A line of UTF-8 text drawn in the rectangle; it lets presses through unless told otherwise.
class Text final : public ComponentOf<Text, Graphic> {
  public:
    static constexpr std::string_view kClassName = "Text";
    explicit Text(SceneObject& owner, std::string initialText = {});

    std::string text;
    float fontSize = 32.0f;  // pixels
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;

    void visitFields(FieldVisitor& v) override;
};

// A pressable widget: clicks when the pointer goes down and comes up over it while it is interactable.
// The component as a graphic, or none: images and texts are the only graphics.
inline const Graphic* asGraphic(const Component* component) {
    if (const Image* image = componentAs<const Image>(component)) return image;
    return componentAs<const Text>(component);
}

class Button final : public ComponentOf<Button>, public PointerDownReceiver, public PointerUpReceiver {
  public:
    static constexpr std::string_view kClassName = "Button";
    using ListenerId = std::uint32_t;
    enum class State : std::uint8_t { Normal, Pressed, Disabled };

    explicit Button(SceneObject& owner);
    // A copy keeps the listeners but not a press in progress.
    Button(const Button& other);

    bool interactable = true;
    // What a screen reader says for the button; its label's text when empty (an icon button needs one).
    std::string spokenName;
    Ref<Graphic> targetGraphic;  // the graphic the renderer tints by state; the object's own by default
    // Multiplied into the target graphic's colour by state, so a button looks pressed or disabled.
    Color pressedTint{0.80f, 0.80f, 0.80f, 1.0f};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.55f};

    // The tint for the current state (white while normal).
    Color stateTint() const;

    // Listeners run in the order they were added; the id removes one again.
    ListenerId addListener(std::function<void()> listener);
    bool removeListener(ListenerId id);
    void clearListeners() { listeners_.clear(); }

    // What the renderer shows: disabled while not interactable, pressed while a press on it is held.
    State state() const;

    // Runs the listeners, as a completed press does, if the button is interactable and active.
    void click();

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void visitFields(FieldVisitor& v) override;

  protected:
    void onCreate() override;
    void onDisable() override { pressed_ = false; }

  private:
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId lastListenerId_ = 0;
    bool pressed_ = false;
};

// The words a screen reader says for the button: its spoken name, else the text of its first label.
std::string spokenNameOf(const Button& button);

}  // namespace zenvi::platform
