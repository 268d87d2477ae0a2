// Drives an engine without a window: loads scenes, steps fixed-length frames, injects timed pointer input
// and reads back what the scene shows. Used by tests and by the command-line tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace zenvi::platform {

class HeadlessDriver {
public:
    // Every frame lasts frameSeconds of real time (game time then follows the time scale).
    explicit HeadlessDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f);

    Engine& engine() { return *engine_; }
    float frameSeconds() const { return frameSeconds_; }

    // Loads a scene at once; false (and one log line) when the build has no such scene.
    bool load(std::string_view sceneName);

    // Steps n frames; input due by then is applied before each frame.
    void step(int frames = 1);
    // Steps until game time has reached the given time (at most maxFrames frames).
    void runUntil(float gameTime, int maxFrames = 1000000);
    // Steps frames adding up to this many seconds of game time.
    void runFor(float seconds, int maxFrames = 1000000);

    // Pointer input at a screen point (design pixels, origin bottom-left), applied before the first
    // frame that begins at or after the given game time. Events at one time keep their order.
    void pressAt(float gameTime, Vec2 point);
    void moveAt(float gameTime, Vec2 point);
    void releaseAt(float gameTime, Vec2 point);
    // A press, then the release one frame later.
    void tapAt(float gameTime, Vec2 point);
    // The same, due now: they reach the next frame.
    void press(Vec2 point) { pressAt(now(), point); }
    void move(Vec2 point) { moveAt(now(), point); }
    void release(Vec2 point) { releaseAt(now(), point); }
    // A key, or a pad button pressed and released, before the first frame at or after the given game time.
    void keyAt(float gameTime, KeyPress key);
    void buttonAt(float gameTime, KeyName button);
    bool hasPendingInput() const { return !pending_.empty(); }

    // An object by its path ("Canvas/Timer") or, failing that, by name; hidden objects included.
    SceneObject* object(std::string_view pathOrName) const;
    std::int32_t savedInt(std::string_view key) const { return engine_->store().getInt(key, 0); }
    float savedFloat(std::string_view key) const { return engine_->store().getFloat(key, 0.0f); }
    bool hasSaved(std::string_view key) const { return engine_->store().hasKey(key); }

private:
    enum class Action { Press, Move, Release, ReleaseNextFrame, Key, Button };
    struct PendingInput {
        float gameTime;
        std::uint64_t order;
        Action action;
        Vec2 point;
        KeyPress key{};
    };
    float now() const { return engine_->clock().time(); }
    void applyDueInput();

    Engine* engine_;
    float frameSeconds_;
    std::vector<PendingInput> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace zenvi::platform
