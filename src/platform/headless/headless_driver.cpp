// The headless driver's frame loop and timed input.
#include "platform/headless/headless_driver.h"

#include <algorithm>

namespace zenvi::platform {

// Queues timed input and hands it to the engine just before the frame in which it falls due. The
// methods ending in At only append to pending_; nothing reaches the input until step applies what
// is due and then advances the engine by one frame. runUntil and runFor advance through single
// steps, so input arrives the same way there. The engine is held by pointer and must outlive the
// driver.
HeadlessDriver::HeadlessDriver(Engine& engine, float frameSeconds) : engine_(&engine), frameSeconds_(frameSeconds) {}

bool HeadlessDriver::load(std::string_view sceneName) { return engine_->loadSceneNow(sceneName); }

void HeadlessDriver::applyDueInput() {
    std::stable_sort(pending_.begin(), pending_.end(), [](const PendingInput& a, const PendingInput& b) {
        // At equal times the queue number decides, so a tap's press is applied before its release
        // is looked at.
        return a.gameTime != b.gameTime ? a.gameTime < b.gameTime : a.order < b.order;
    });
    Input& input = engine_->input();
    // Events to keep gather here because adding to pending_ inside the loop could invalidate its
    // iterators.
    std::vector<PendingInput> later;
    for (const PendingInput& event : pending_) {
        if (event.gameTime > now()) {
            later.push_back(event);
            continue;
        }
        switch (event.action) {
            case Action::Press: input.pressPointer(event.point); break;
            case Action::Move: input.movePointer(event.point); break;
            case Action::Release: input.releasePointer(event.point); break;
            // Due after this frame: it becomes an ordinary release for the next one.
            case Action::ReleaseNextFrame: later.push_back({now(), nextOrder_++, Action::Release, event.point}); break;
            case Action::Key: input.pressKey(event.key); break;
            case Action::Button:
                // The press stays listed for this frame after the release, which clears the held
                // state so that no repeat follows.
                input.pressButton(event.key.key);
                input.releaseButton(event.key.key);
                break;
        }
    }
    pending_ = std::move(later);
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames && !engine_->hasQuit(); ++i) {
        applyDueInput();
        engine_->step(frameSeconds_);
    }
}

void HeadlessDriver::runUntil(float gameTime, int maxFrames) {
    // Game time can stand still under a zero time scale, so maxFrames is what ends the loop then.
    for (int i = 0; i < maxFrames && now() < gameTime && !engine_->hasQuit(); ++i) step();
}

void HeadlessDriver::runFor(float seconds, int maxFrames) { runUntil(now() + seconds, maxFrames); }

void HeadlessDriver::pressAt(float gameTime, Vec2 point) { pending_.push_back({gameTime, nextOrder_++, Action::Press, point}); }
void HeadlessDriver::moveAt(float gameTime, Vec2 point) { pending_.push_back({gameTime, nextOrder_++, Action::Move, point}); }
void HeadlessDriver::releaseAt(float gameTime, Vec2 point) {
    pending_.push_back({gameTime, nextOrder_++, Action::Release, point});
}
void HeadlessDriver::tapAt(float gameTime, Vec2 point) {
    pressAt(gameTime, point);
    pending_.push_back({gameTime, nextOrder_++, Action::ReleaseNextFrame, point});
}

void HeadlessDriver::keyAt(float gameTime, KeyPress key) {
    pending_.push_back({gameTime, nextOrder_++, Action::Key, {}, key});
}
void HeadlessDriver::buttonAt(float gameTime, KeyName button) {
    pending_.push_back({gameTime, nextOrder_++, Action::Button, {}, KeyPress{button, false, false}});
}

SceneObject* HeadlessDriver::object(std::string_view pathOrName) const {
    SceneObject* byPath = nullptr;
    engine_->scene().forEachObject([&](SceneObject& o) {
        // The first object with a matching path wins; the walk carries on but later matches are
        // ignored.
        if (byPath == nullptr && o.path() == pathOrName) byPath = &o;
    });
    return byPath ? byPath : engine_->scene().findIncludingInactive(pathOrName);
}

}  // namespace zenvi::platform
