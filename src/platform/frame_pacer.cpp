// The frame pacer: pacing to the frame rate, and the idle wait until the engine's earliest change.
#include "platform/frame_pacer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace zenvi::platform {

namespace {

// Waits end a little after the due moment, so that the game time of the frame they end, summed in floats,
// is surely past it.
constexpr auto kDueMargin = std::chrono::microseconds(2);

}  // namespace

FramePacer::FramePacer(PacerWaits waits) : waits_(std::move(waits)) {
    assert(waits_.now && waits_.sleepUntil && waits_.waitForInput);
    frameStart_ = waits_.now();
    paceDeadline_ = frameStart_;
}

float FramePacer::beginFrame() {
    const Clock::time_point now = waits_.now();
    const float elapsed = std::chrono::duration<float>(now - frameStart_).count();
    const float allowed = std::chrono::duration<float>(planned_).count() + kLongestStallSeconds;
    frameStart_ = now;
    planned_ = {};
    return std::min(elapsed, allowed);
}

FramePacer::Clock::duration FramePacer::period(int targetFrameRate) const {
    const double fps = targetFrameRate > 0 ? targetFrameRate : 240;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

FramePacer::Clock::time_point FramePacer::idleDeadline(const FrameOutlook& outlook) const {
    const Clock::time_point longest = frameStart_ + kLongestSleep;
    if (outlook.earliestChange <= outlook.gameTime) return frameStart_;
    if (outlook.timeScale <= 0.0f || !std::isfinite(outlook.earliestChange)) return longest;
    const double seconds =
        (outlook.earliestChange - outlook.gameTime) / static_cast<double>(outlook.timeScale);
    if (seconds >= std::chrono::duration<double>(kLongestSleep).count()) return longest;
    const auto wait = std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(seconds));
    return frameStart_ + wait + kDueMargin;
}

bool FramePacer::endFrame(const FrameOutlook& outlook) {
    const Clock::duration step = period(outlook.targetFrameRate);
    // Input is waiting behind a catch-up frame: it is taken one frame later, as at the full frame rate.
    if (std::exchange(inputWaiting_, false)) {
        paceDeadline_ = frameStart_ + step;
        waits_.sleepUntil(paceDeadline_);
        return false;
    }
    paceDeadline_ = std::max(paceDeadline_ + step, waits_.now() - step);
    const Clock::time_point idle = idleDeadline(outlook);
    if (idle <= paceDeadline_) {
        waits_.sleepUntil(paceDeadline_);
        return false;
    }
    planned_ = idle - frameStart_;
    if (waits_.waitForInput(idle)) {
        inputWaiting_ = true;
        return true;
    }
    // A wait may end a little early on a coarse timer; the frame must not come before its moment.
    waits_.sleepUntil(idle);
    return false;
}

}  // namespace zenvi::platform
