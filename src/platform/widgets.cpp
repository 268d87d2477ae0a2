// Widget geometry, field lists and button clicks.
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"

namespace zenvi::platform {

namespace {

// Places graphics on the screen, tests points against them, passes widget fields to a visitor and
// runs button clicks. A graphic's rectangle comes from its transform, size and pivot, and the hit
// test uses that same rectangle after undoing any rotation. Pointer events only set or clear a
// button's pressed flag; state() combines it with interactable, and stateTint() turns the result
// into a colour. Listeners run from click(), which the pointer handlers here do not call.
bool isIdentity(Quat q) {
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
}

}  // namespace

Rect Graphic::screenRect() const {
    const Transform& t = transform();
    const Vec3 position = t.position();
    const Vec3 scale = t.lossyScale();
    // A mirrored widget covers the same pixels as an unmirrored one.
    const float width = size.x * std::fabs(scale.x);
    const float height = size.y * std::fabs(scale.y);
    // The pivot fraction is taken from the scaled size. Size 100 by 40, scale 2 and -1, pivot 0.5
    // and 0.5 at position (300, 200) give a 200 by 40 rectangle from (200, 180).
    return {position.x - pivot.x * width, position.y - pivot.y * height, width, height};
}

bool Graphic::containsScreenPoint(Vec2 point) const {
    const Quat rotation = transform().rotation();
    if (isIdentity(rotation)) return screenRect().contains(point);
    // Turn the point back about the pivot and test it against the unturned rectangle.
    const Vec3 pivotPoint = transform().position();
    const Vec3 offset{point.x - pivotPoint.x, point.y - pivotPoint.y, 0.0f};
    // For a unit quaternion the conjugate is the inverse turn. With a quarter turn in the plane, a
    // point 50 pixels above or below the pivot becomes one 50 pixels beside it, which is inside a
    // 200 by 40 rectangle centred there.
    const Vec3 unturned = rotate(conjugate(rotation), offset);
    return screenRect().contains({pivotPoint.x + unturned.x, pivotPoint.y + unturned.y});
}

void Graphic::visitFields(FieldVisitor& v) {
    v.field("size", size);
    v.field("pivot", pivot);
    v.field("color", color_);
    v.field("raycastTarget", raycastTarget);
}

void Image::visitFields(FieldVisitor& v) {
    Graphic::visitFields(v);
    v.field("sprite", sprite.name);
    v.field("sliceLeft", sliceLeft);
    v.field("sliceRight", sliceRight);
}

Text::Text(SceneObject& owner, std::string initialText) : ComponentOf(owner), text(std::move(initialText)) {
    // Graphic's default is true; without this a label would take the presses meant for what lies
    // behind it.
    raycastTarget = false;
}

void Text::visitFields(FieldVisitor& v) {
    Graphic::visitFields(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.field("bold", bold);
    auto alignmentValue = static_cast<std::uint8_t>(alignment);
    v.field("alignment", alignmentValue);
    // The visitor may have changed the number, so it is limited to the enumerators: 7 becomes 2,
    // which is Right.
    alignment = static_cast<TextAlignment>(std::min<std::uint8_t>(alignmentValue, 2));
}

Button::Button(SceneObject& owner) : ComponentOf(owner), targetGraphic(owner.getComponent<Graphic>()) {}

// The last id is copied along with the listeners, so an id the copy hands out later does not clash
// with one it took over.
Button::Button(const Button& other)
    : ComponentOf(other),
      PointerDownReceiver(other),
      PointerUpReceiver(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      pressedTint(other.pressedTint),
      disabledTint(other.disabledTint),
      listeners_(other.listeners_),
      lastListenerId_(other.lastListenerId_) {}

void Button::onCreate() {
    // The graphic may have been added after the button.
    if (!targetGraphic.isSet()) targetGraphic = sceneObject().getComponent<Graphic>();
}

Button::ListenerId Button::addListener(std::function<void()> listener) {
    // The first id is 1, and removing a listener does not free its id for the next one.
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

bool Button::removeListener(ListenerId id) {
    const auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

Button::State Button::state() const {
    // Checked first, so a button disabled during a press shows as disabled, not pressed.
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Color Button::stateTint() const {
    switch (state()) {
        case State::Pressed: return pressedTint;
        case State::Disabled: return disabledTint;
        case State::Normal: break;
    }
    // White leaves the graphic's colour unchanged when multiplied into it.
    return Color::white();
}

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // A listener may change the list or have this button destroyed; run over a copy and touch nothing
    // of the button afterwards.
    const auto listeners = listeners_;
    // Because of the copy, a listener removed during the click still runs this time and one added
    // waits for the next. Empty functions are skipped, since calling one throws.
    for (const auto& entry : listeners)
        if (entry.second) entry.second();
}

void Button::onPointerDown(const PointerEvent&) {
    // A press that begins while the button is not interactable is not held, even if the button
    // becomes interactable before the release.
    pressed_ = interactable;
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::visitFields(FieldVisitor& v) {
    v.field("interactable", interactable);
    v.field("targetGraphic", targetGraphic);
}

std::string spokenNameOf(const Button& button) {
    if (!button.spokenName.empty()) return button.spokenName;
    const Text* const label = button.sceneObject().getComponentInChildren<Text>();
    // Without a spoken name or a label the result is an empty string.
    return label != nullptr ? label->text : std::string();
}

}  // namespace zenvi::platform
