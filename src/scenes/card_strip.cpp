#include "scenes/card_strip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"

namespace zenvi::scenes {
namespace {

constexpr float kGlideRate = 14.0f;   // of the remaining distance per second
constexpr float kGlideDone = 0.5f;    // pixels

}  // namespace

int CardStrip::currentCard() const {
    const platform::SceneObject* const row = strip.get();
    if (row == nullptr || cardStep <= 0.0f || cardCount <= 0) return 0;
    const float x = row->transform().localPosition().x;
    const int nearest = static_cast<int>(std::lround((centreX - x) / cardStep));
    return std::clamp(nearest, 0, cardCount - 1);
}

// Placed at once, not glided to, so the picker finds the remembered card under it from the first step.
void CardStrip::onStart() {
    platform::SceneObject* const row = strip.get();
    if (row == nullptr || rememberKey.empty() || cardCount <= 0) return;
    const int card = std::clamp(engine().store().getInt(rememberKey, 0), 0, cardCount - 1);
    platform::Vec3 at = row->transform().localPosition();
    at.x = stripXFor(card);
    row->transform().setLocalPosition(at);
}

void CardStrip::remember(int card) {
    if (!rememberKey.empty()) engine().store().setInt(rememberKey, card);
}

void CardStrip::step(int offset) { glideTo(currentCard() + offset); }

void CardStrip::glideTo(int card) {
    glideTarget_ = stripXFor(std::clamp(card, 0, std::max(cardCount - 1, 0)));
    gliding_ = true;
}

void CardStrip::onPointerDown(const platform::PointerEvent& event) {
    platform::SceneObject* const row = strip.get();
    if (row == nullptr) return;
    dragging_ = true;
    gliding_ = false;
    grabOffset_ = row->transform().localPosition().x - event.position.x;
}

void CardStrip::onFrame() {
    platform::SceneObject* const row = strip.get();
    if (row == nullptr) return;
    const platform::Input& input = engine().input();
    platform::Vec3 at = row->transform().localPosition();
    if (dragging_) {
        // Held a little past the ends, so the first and last cards can still reach the middle.
        const float lowest = stripXFor(cardCount - 1) - cardStep * 0.5f;
        const float highest = stripXFor(0) + cardStep * 0.5f;
        at.x = std::clamp(input.pointerPosition().x + grabOffset_, lowest, highest);
        row->transform().setLocalPosition(at);
        if (!input.pointerHeld()) {
            dragging_ = false;
            glideTo(currentCard());
        }
        return;
    }
    if (!gliding_) return;
    const float remaining = glideTarget_ - at.x;
    const float dt = engine().clock().unscaledDeltaTime();
    // With reduced motion the strip is at its card at once.
    const bool done = std::fabs(remaining) < kGlideDone || engine().reducedMotion();
    at.x = done ? glideTarget_ : at.x + remaining * std::min(1.0f, kGlideRate * dt);
    row->transform().setLocalPosition(at);
    gliding_ = at.x != glideTarget_;
    if (!gliding_) remember(currentCard());
}

}  // namespace zenvi::scenes
