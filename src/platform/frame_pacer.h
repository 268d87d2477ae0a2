// The pace of a real-time loop: frames at the target rate while anything moves, and sleep while nothing can.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace zenvi::platform {

// What the pacer needs from the world, so that tests can give it a clock of their own.
struct PacerWaits {
    using Clock = std::chrono::steady_clock;
    std::function<Clock::time_point()> now;
    // Sleeps until then, deaf to input.
    std::function<void(Clock::time_point)> sleepUntil;
    // Waits until then or until input (or a wake-up from another thread) arrives; true if it did.
    std::function<bool(Clock::time_point)> waitForInput;
};

// What the engine said after a frame, in game time.
struct FrameOutlook {
    double gameTime = 0.0;        // the clock's time after the frame
    double earliestChange = 0.0;  // the engine's earliestChange()
    float timeScale = 1.0f;
    int targetFrameRate = 60;  // 0 or less: as fast as it goes, here 240 frames a second
};

// A windowed loop asks it for each frame's real length, and after each frame for the sleep until the next.
// While anything moves it paces to the frame rate. While nothing can change it waits for input until the
// game time of the engine's earliest change has passed (at most a second, as a heartbeat). When input ends
// such a wait, the next frame is a catch-up frame at the input's moment, stepped before the input is taken,
// so that every component has seen a frame just before it, as at the full frame rate.
class FramePacer {
  public:
    using Clock = PacerWaits::Clock;
    // The longest sleep without a frame, even when nothing is due.
    static constexpr Clock::duration kLongestSleep = std::chrono::seconds(1);
    // A stall beyond the planned sleep (a dragged window, a suspended process) counts as at most this.
    static constexpr float kLongestStallSeconds = 0.25f;

    explicit FramePacer(PacerWaits waits);

    // The real length of the frame starting now, measured from the start of the last.
    float beginFrame();
    // Sleeps until the next frame is due; true if that frame must be a catch-up frame (input is waiting).
    bool endFrame(const FrameOutlook& outlook);
    // The moment the next frame would come if nothing arrived: for a frame's outlook, without sleeping.
    Clock::time_point idleDeadline(const FrameOutlook& outlook) const;

  private:
    Clock::duration period(int targetFrameRate) const;

    PacerWaits waits_;
    Clock::time_point frameStart_;
    Clock::time_point paceDeadline_;
    Clock::duration planned_{};  // the sleep meant after the last frame, beyond the pacing
    bool inputWaiting_ = false;
};

}  // namespace zenvi::platform
