// What --timing reports at exit about the frames of a run: the longest and where it fell, the spread, and the
// CPU time and wake-ups of the last ten seconds.
#pragma once

#include <chrono>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace zenvi::app {

class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // One wake-up of the loop that ran a frame: its wall time from input to present, and the scene it began
    // in and the one it ended in (different when it changed the scene).
    void frame(Clock::duration wall, const std::string& sceneBefore, const std::string& sceneAfter);
    // The lines logged at exit.
    std::vector<std::string> report() const;

  private:
    struct Sample {
        Clock::time_point at;
        std::clock_t cpu;
    };
    void sample();

    std::vector<float> frameMs_;
    float longestMs_ = -1.0f;
    std::string longestWhere_;
    std::deque<Sample> recent_;  // one a wake-up, back to just over ten seconds ago
};

}  // namespace zenvi::app
