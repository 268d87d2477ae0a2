// When a held d-pad direction repeats, and where the left stick points: pure rules the pad backends share.
#pragma once

#include <optional>

#include "platform/input_keys.h"

namespace zenvi::platform {

// A held direction repeats first after this long, then at this interval, as a held arrow key does.
inline constexpr float kHoldRepeatDelaySeconds = 0.4f;
inline constexpr float kHoldRepeatIntervalSeconds = 0.12f;

// How many repeats fall due while a button has been held from `heldBefore` to `heldAfter` seconds.
int repeatsBetween(float heldBefore, float heldAfter);

// Only held d-pad directions repeat; face buttons act once per press.
bool repeatsWhenHeld(KeyName button);

// The stick counts as a direction past this share of its travel, and lets go below the smaller one, so
// that a thumb resting near the edge does not flicker.
inline constexpr float kStickPressShare = 0.5f;
inline constexpr float kStickReleaseShare = 0.35f;

// The d-pad direction the stick at (x, yDown) (each -1 to 1, y growing downwards as pads report it)
// stands for, given the one it stood for before: the larger axis wins.
std::optional<KeyName> stickDirection(float x, float yDown, std::optional<KeyName> before);

}  // namespace zenvi::platform
