// The repeat of held d-pad directions and the stick's dead zone.
#include "platform/input_repeat.h"

#include <cmath>

namespace zenvi::platform {

namespace {

// Repeats due once a button has been held this long.
int repeatsBy(float held) {
    if (held < kHoldRepeatDelaySeconds) return 0;
    return 1 + static_cast<int>(std::floor((held - kHoldRepeatDelaySeconds) / kHoldRepeatIntervalSeconds));
}

}  // namespace

int repeatsBetween(float heldBefore, float heldAfter) {
    if (!(heldAfter > heldBefore)) return 0;
    return repeatsBy(heldAfter) - repeatsBy(heldBefore);
}

bool repeatsWhenHeld(KeyName button) {
    return button == KeyName::DpadLeft || button == KeyName::DpadRight || button == KeyName::DpadUp ||
           button == KeyName::DpadDown;
}

std::optional<KeyName> stickDirection(float x, float yDown, std::optional<KeyName> before) {
    if (!std::isfinite(x) || !std::isfinite(yDown)) return std::nullopt;
    const float ax = std::fabs(x);
    const float ay = std::fabs(yDown);
    const float reach = std::fmax(ax, ay);
    const float needed = before ? kStickReleaseShare : kStickPressShare;
    if (reach < needed) return std::nullopt;
    if (ax >= ay) return x < 0.0f ? KeyName::DpadLeft : KeyName::DpadRight;
    return yDown < 0.0f ? KeyName::DpadUp : KeyName::DpadDown;
}

}  // namespace zenvi::platform
