// The game clock: scaled game time, the length of the last frame, time scale and target frame rate.
#pragma once

#include <cstdint>

namespace zenvi::platform {

// Game time advances by the real frame length times the time scale. The time scale and the target
// frame rate belong to the engine and outlive scene changes.
class GameClock {
public:
    // Game time in seconds since the engine started.
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    // Length of the last frame in game time.
    float deltaTime() const { return deltaTime_; }
    // Length of the last frame before scaling.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Frames per second the backend paces to; 0 or less means as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Fixed step of the physics, in game time.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0f ? seconds : fixedDeltaTime_; }

    // Called by the engine once at the start of every frame.
    void advance(float realSeconds) {
        unscaledDeltaTime_ = realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        time_ += static_cast<double>(deltaTime_);
        ++frameCount_;
    }

private:
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    float fixedDeltaTime_ = 0.02f;
};

}  // namespace zenvi::platform
