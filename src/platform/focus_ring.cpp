// Eight bars make the ring: a dark frame with a bright one inside it.
#include "platform/focus_ring.h"

#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace zenvi::platform {

namespace {

constexpr float kGap = 4.0f;         // between the control's edge and the ring's inner edge
constexpr float kDarkWidth = 12.0f;  // the whole band
constexpr float kLightWidth = 6.0f;  // the bright middle of it
constexpr Color kDark{0.04f, 0.05f, 0.09f, 0.92f};
constexpr Color kLight{1.0f, 0.84f, 0.28f, 1.0f};
// The high-contrast ring: twice as thick, opaque black around pure white.
constexpr float kContrastDarkWidth = 24.0f;
constexpr float kContrastLightWidth = 12.0f;
constexpr Color kContrastDark{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kContrastLight{1.0f, 1.0f, 1.0f, 1.0f};

// The four bars (bottom, top, left, right) of a frame of the given width around `inner`, outside it.
std::array<Rect, 4> frameBars(Rect inner, float width) {
    const float left = inner.x - width, bottom = inner.y - width;
    const float fullWidth = inner.width + 2.0f * width;
    return {Rect{left, bottom, fullWidth, width}, Rect{left, inner.y + inner.height, fullWidth, width},
            Rect{left, inner.y, width, inner.height},
            Rect{inner.x + inner.width, inner.y, width, inner.height}};
}

Rect grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by};
}

void place(SceneObject& bar, Rect where, Color color) {
    bar.transform().setLocalPosition({where.x + where.width * 0.5f, where.y + where.height * 0.5f, 0.0f});
    if (Image* const image = bar.getComponent<Image>()) {
        image->size = {where.width, where.height};
        image->setColor(color);
    }
}

}  // namespace

SceneObject& FocusRing::rootIn(Scene& scene) {
    if (SceneObject* const existing = root_.get(); existing != nullptr && &existing->scene() == &scene)
        return *existing;
    SceneObject& root = scene.createObject("FocusRing");
    root.addComponent<Canvas>().sortingOrder = kFocusRingSortingOrder;
    for (int i = 0; i < 8; ++i) {
        SceneObject& bar = scene.createObject((i < 4 ? "Dark" : "Light") + std::to_string(i % 4), &root);
        Image& image = bar.addComponent<Image>();
        image.raycastTarget = false;
        image.setColor(i < 4 ? kDark : kLight);
    }
    root_ = &root;
    return root;
}

void FocusRing::show(Scene& scene, Rect around) {
    SceneObject& root = rootIn(scene);
    const float darkWidth = highContrast_ ? kContrastDarkWidth : kDarkWidth;
    const float lightWidth = highContrast_ ? kContrastLightWidth : kLightWidth;
    const Color darkColor = highContrast_ ? kContrastDark : kDark;
    const Color lightColor = highContrast_ ? kContrastLight : kLight;
    const Rect inner = grown(around, kGap);
    const std::array<Rect, 4> dark = frameBars(inner, darkWidth);
    const std::array<Rect, 4> light = frameBars(grown(inner, (darkWidth - lightWidth) * 0.5f), lightWidth);
    for (std::size_t i = 0; i < 4; ++i) {
        place(*root.child(i), dark[i], darkColor);
        place(*root.child(i + 4), light[i], lightColor);
    }
    root.setActive(true);
}

void FocusRing::hide() {
    if (SceneObject* const root = root_.get()) root->setActive(false);
}

}  // namespace zenvi::platform
