// Frame loops: script commands before each frame, the stop conditions after it, the dump at the end.
#include "app/run_loop.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "app/frame_stats.h"
#include "app/scene_dump.h"
#include "platform/frame_pacer.h"
#include "platform/log_text.h"
#include "platform/png.h"
#include "platform/sdl/sdl_window.h"

namespace zenvi::app {

namespace {

// Script times are compared with a little slack: frame times add up in binary fractions.
constexpr double kTimeSlack = 1e-4;

// Runs the script and watches the stop conditions; shared by both loops.
class RunControl {
public:
    RunControl(GameSession& session, const RunSettings& settings) : session_(session), settings_(settings) {}

    // Applies the commands due at the start of this frame; false once the script says quit.
    bool beforeFrame() {
        platform::Engine& engine = session_.engine();
        if (releasePending_) {
            engine.input().releasePointer(releasePoint_);
            releasePending_ = false;
        }
        const double now = engine.clock().preciseTime();
        while (next_ < settings_.script.size() && settings_.script[next_].time <= now + kTimeSlack) {
            if (!perform(settings_.script[next_++])) return false;
        }
        runningScene_ = engine.scene().name();
        return true;
    }

    bool releasePending() const { return releasePending_; }
    // The game time of the next script command, or none.
    double nextCommandTime() const {
        return next_ < settings_.script.size() ? settings_.script[next_].time : platform::kNoChangeDue;
    }

    // False once a limit is reached.
    bool afterFrame() {
        ++frames_;
        if (settings_.untilScene && runningScene_ == *settings_.untilScene) {
            reachedScene_ = true;
            return false;
        }
        // A scene that never comes must not keep a run going for ever. Frame lengths before the time scale
        // count, so that a paused game cannot hold the run either.
        runSeconds_ += session_.engine().clock().unscaledDeltaTime();
        if (settings_.untilScene && runSeconds_ >= settings_.untilSceneLimitSeconds) {
            timedOut_ = true;
            return false;
        }
        return !(settings_.frames && frames_ >= *settings_.frames);
    }

    // Writes the dump asked for at exit and gives the exit status.
    int finish() {
        if (settings_.dumpAtExit) writeDumpTo(*settings_.dumpAtExit);
        if (settings_.untilScene && !reachedScene_) {
            session_.appLog().error("The scene " + platform::quotedForLog(*settings_.untilScene) + " was not reached" +
                                    (timedOut_ ? " within " + std::to_string(static_cast<int>(settings_.untilSceneLimitSeconds)) +
                                                     " s"
                                               : std::string()));
            failed_ = true;
        }
        return failed_ ? kRunFailed : kRunOk;
    }

private:
    bool perform(const ScriptCommand& command) {
        platform::Input& input = session_.engine().input();
        switch (command.kind) {
            case ScriptCommand::Kind::Press: input.pressPointer(command.point); break;
            case ScriptCommand::Kind::Move: input.movePointer(command.point); break;
            case ScriptCommand::Kind::Release: input.releasePointer(command.point); break;
            case ScriptCommand::Kind::Tap:
                input.pressPointer(command.point);
                releasePending_ = true;
                releasePoint_ = command.point;
                break;
            case ScriptCommand::Kind::Key: input.pressKey(command.key); break;
            case ScriptCommand::Kind::Button:
                // Pressed and released at once: the press is this frame's, nothing stays held to repeat.
                input.pressButton(command.key.key);
                input.releaseButton(command.key.key);
                break;
            case ScriptCommand::Kind::Screenshot: screenshot(command.path); break;
            case ScriptCommand::Kind::Dump: writeDumpTo(command.path); break;
            case ScriptCommand::Kind::Quit: session_.engine().quit(); return false;
        }
        return true;
    }

    void screenshot(const std::filesystem::path& path) {
        std::string error;
        if (!platform::writePng(path, session_.renderer().captureScreen(), &error)) {
            session_.appLog().error("Screenshot not saved: " + error);
            failed_ = true;
        }
    }

    void writeDumpTo(const std::filesystem::path& path) {
        std::string error;
        if (!writeDump(session_.engine(), path, &error)) {
            session_.appLog().error("Dump not written: " + error);
            failed_ = true;
        }
    }

    GameSession& session_;
    const RunSettings& settings_;
    std::size_t next_ = 0;
    long long frames_ = 0;
    double runSeconds_ = 0.0;
    bool releasePending_ = false;
    platform::Vec2 releasePoint_;
    std::string runningScene_;
    bool reachedScene_ = false;
    bool timedOut_ = false;
    bool failed_ = false;
};

// Wall-clock nanoseconds since the epoch, for a script that noted the time before it started the game.
void reportFirstFrame(GameSession& session) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    session.appLog().info("first frame " + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void reportFrames(GameSession& session, const FrameStats& stats) {
    for (const std::string& line : stats.report()) session.appLog().info(line);
}

}  // namespace

int runHeadless(GameSession& session, const RunSettings& settings) {
    RunControl control(session, settings);
    platform::Engine& engine = session.engine();
    FrameStats stats;
    // Nobody sees a headless frame: it is painted only for a screenshot or a read-back, and the first one so
    // that its time is that of a real frame.
    session.renderer().setPaintOnDemand(true);
    bool first = true;
    while (true) {
        const FrameStats::Clock::time_point start = FrameStats::Clock::now();
        if (!control.beforeFrame()) break;
        const std::string before = engine.scene().name();
        engine.step(settings.frameSeconds);
        if (std::exchange(first, false)) {
            session.renderer().paintPending();
            if (settings.reportTiming) reportFirstFrame(session);
        }
        if (settings.reportTiming) stats.frame(FrameStats::Clock::now() - start, before, engine.scene().name());
        if (engine.hasQuit() || !control.afterFrame()) break;
    }
    if (settings.reportTiming) reportFrames(session, stats);
    return control.finish();
}

namespace {

platform::PacerWaits windowWaits(platform::sdl::SdlWindow& window) {
    return {[] { return platform::PacerWaits::Clock::now(); },
            [](platform::PacerWaits::Clock::time_point until) { std::this_thread::sleep_until(until); },
            [&window](platform::PacerWaits::Clock::time_point until) { return window.waitForEvents(until); }};
}

// A script's next command counts as a change the engine cannot know of; a held-back release as one now.
platform::FrameOutlook outlookOf(platform::Engine& engine, const RunControl& control) {
    const platform::GameClock& clock = engine.clock();
    const double change = control.releasePending() ? platform::kChangesEveryFrame
                                                   : std::min(engine.earliestChange(), control.nextCommandTime());
    return {clock.preciseTime(), change, clock.timeScale(), clock.targetFrameRate()};
}

// Work posted from other threads ends the loop's sleep, for as long as the loop runs.
class WakeOnPost {
public:
    explicit WakeOnPost(platform::MainThreadQueue& queue) : queue_(queue) {
        queue_.setWakeUp([] { platform::sdl::SdlWindow::wakeUp(); });
    }
    ~WakeOnPost() { queue_.setWakeUp({}); }
    WakeOnPost(const WakeOnPost&) = delete;
    WakeOnPost& operator=(const WakeOnPost&) = delete;

private:
    platform::MainThreadQueue& queue_;
};

}  // namespace

int runWindowed(GameSession& session, platform::sdl::SdlWindow& window, const RunSettings& settings) {
    RunControl control(session, settings);
    platform::Engine& engine = session.engine();
    const WakeOnPost wakeOnPost(engine.mainThread());
    platform::FramePacer pacer(windowWaits(window));
    FrameStats stats;
    bool first = true;
    bool catchUp = false;
    while (true) {
        const FrameStats::Clock::time_point start = FrameStats::Clock::now();
        // A catch-up frame comes at the moment input arrived, before the input is taken.
        if (!catchUp) {
            const platform::sdl::WindowEvents events = window.pumpEvents(engine.input());
            if (events.quitRequested) {
                engine.quit();
                break;
            }
            if (events.focus) engine.services().focus.deliver(*events.focus);
            for (const std::string& file : events.droppedFiles) engine.services().fileDrops.deliver(file);
            if (!events.droppedFiles.empty()) engine.noteOutsideChange();
            if (events.focus || events.needsFullRedraw) engine.noteOutsideChange();
        }
        if (!control.beforeFrame()) break;
        const std::string before = engine.scene().name();
        engine.step(pacer.beginFrame());
        window.setDesignSize(engine.screen().width(), engine.screen().height());
        platform::SoftwareRenderer& renderer = session.renderer();
        const bool veilChanged = renderer.takeVeilChanged();
        window.present(renderer, renderer.veil() ? &*renderer.veil() : nullptr, veilChanged);
        if (std::exchange(first, false) && settings.reportTiming) reportFirstFrame(session);
        if (settings.reportTiming) stats.frame(FrameStats::Clock::now() - start, before, engine.scene().name());
        if (engine.hasQuit() || !control.afterFrame()) break;
        catchUp = pacer.endFrame(outlookOf(engine, control));
        // What came may have been handled by the window alone (a resize, a focus change): settle after it.
        if (catchUp) engine.noteOutsideChange();
    }
    if (settings.reportTiming) reportFrames(session, stats);
    return control.finish();
}

}  // namespace zenvi::app
