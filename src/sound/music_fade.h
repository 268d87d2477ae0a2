// The music fade-in of a puzzle scene: 0.2 volume per second until it reaches one half.
#pragma once

namespace zenvi::sound {

inline constexpr float kFadeSecondsPerUnit = 5.0f;
inline constexpr float kFadeTarget = 0.5f;

// The volume after one frame of the fade.
float fadeStep(float volume, float frameSeconds);

// The fade ends in the first frame that reaches the target.
bool fadeReached(float volume);

}  // namespace zenvi::sound
