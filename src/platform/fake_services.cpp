// Fakes of the outside services.
#include "platform/fake_services.h"

#include <cassert>
#include <ostream>

namespace zenvi::platform {

// Tests set the state that these classes answer from, and calls made by the game are recorded for
// the test to read back. A video shown by show() stays up until completeShown or skipShown ends it
// and tells the subscribers at once. The share sheet appends each call to one ordered list.
// Analytics guards its counts, events and waiting checks with one mutex; a check waits from
// checkAndFixDependencies until completeChecks, and attachMainThread must come before the first
// check.
void FakeRewardedVideo::initialise() {
    ++initialiseCalls_;
    initialised_ = true;
}

void FakeRewardedVideo::show() {
    ++showCalls_;
    // A call while not ready is counted but shows nothing, and it leaves a video that is already
    // showing as it was.
    if (ready_) showing_ = true;
}

SubscriptionToken FakeRewardedVideo::subscribe(RewardedVideoEvent event, RewardedVideoHandler handler) {
    return subscribers_.add(event, std::move(handler));
}

void FakeRewardedVideo::unsubscribe(SubscriptionToken token) { subscribers_.remove(token); }

void FakeRewardedVideo::completeShown(std::string adNetwork, std::string placement) {
    end(RewardedVideoEvent::Completed, adNetwork, placement);
}

void FakeRewardedVideo::skipShown(std::string adNetwork, std::string placement) {
    end(RewardedVideoEvent::Skipped, adNetwork, placement);
}

void FakeRewardedVideo::end(RewardedVideoEvent event, const std::string& adNetwork, const std::string& placement) {
    // Cleared before delivery, so a handler sees isShowing() as false, and a video it starts with
    // show() is still showing when this returns.
    showing_ = false;
    subscribers_.deliver(event, adNetwork, placement);
}

namespace {

const char* actionName(ShareAction action) {
    switch (action) {
        case ShareAction::Text: return "text";
        case ShareAction::Link: return "link";
        case ShareAction::Image: return "image";
        case ShareAction::CaptureScreen: return "capture";
        case ShareAction::Alert: return "alert";
        case ShareAction::SavePicture: return "save picture";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ShareCall& call) {
    out << actionName(call.action) << '(';
    // A text share of "hi" with subject "note" prints as text("hi", "note"); quotes inside an
    // argument are not escaped.
    for (std::size_t i = 0; i < call.arguments.size(); ++i) out << (i ? ", \"" : "\"") << call.arguments[i] << '"';
    return out << ')';
}

void FakeShareSheet::shareText(std::string_view text, std::string_view subject) {
    record(ShareAction::Text, {text, subject});
}

void FakeShareSheet::shareLink(std::string_view link, std::string_view subject) {
    record(ShareAction::Link, {link, subject});
}

void FakeShareSheet::shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) {
    record(ShareAction::Image, {imagePath, message, subject});
}

std::string FakeShareSheet::captureScreen(std::string_view fileName) {
    // Recorded before the folder is looked at, so a failed capture still appears in calls(). With
    // the folder "/fake", the name "shot" gives "/fake/shot.png", and no file is written.
    record(ShareAction::CaptureScreen, {fileName});
    if (captureFolder_.empty()) return {};
    return captureFolder_ + "/" + std::string(fileName) + ".png";
}

std::string FakeShareSheet::savePicture(const Texture& picture, std::string_view fileName) {
    // Arguments are kept as text, so a picture 640 wide and 480 high is recorded as "640x480".
    const std::string size = std::to_string(picture.width()) + "x" + std::to_string(picture.height());
    record(ShareAction::SavePicture, {fileName, size});
    if (captureFolder_.empty() || picture.empty()) return {};
    return captureFolder_ + "/" + std::string(fileName) + ".png";
}

void FakeShareSheet::showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) {
    record(ShareAction::Alert, {title, message, dismissLabel});
}

void FakeShareSheet::record(ShareAction action, std::vector<std::string_view> arguments) {
    // Copies the views into strings of its own, since the caller's text may be gone by the time a
    // test reads the calls.
    calls_.push_back({action, {arguments.begin(), arguments.end()}});
}

std::ostream& operator<<(std::ostream& out, const LoggedEvent& event) {
    out << event.name << '(';
    for (std::size_t i = 0; i < event.parameters.size(); ++i)
        out << (i ? ", " : "") << event.parameters[i].name << "=\"" << event.parameters[i].value << '"';
    return out << ')';
}

void FakeAnalytics::attachMainThread(MainThreadQueue& mainThread) {
    std::lock_guard lock(mutex_);
    mainThread_ = &mainThread;
}

PendingDependencyCheck FakeAnalytics::checkAndFixDependencies() {
    std::lock_guard lock(mutex_);
    assert(mainThread_ && "the engine attaches the main-thread queue before any check");
    ++checksStarted_;
    // Each check gets its own promise tied to the main-thread queue; the promise stays here while
    // the caller takes the pending side.
    waiting_.emplace_back(*mainThread_);
    return waiting_.back().pending();
}

bool FakeAnalytics::completeChecks(DependencyStatus status) {
    std::vector<DependencyCheckPromise> due;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list in one step means two completing threads cannot complete the same
        // check, and a check started by a continuation waits for the next call.
        due.swap(waiting_);
    }
    // Outside the lock: continuations on this thread may well log events.
    for (const DependencyCheckPromise& check : due) check.complete(status);
    return !due.empty();
}

void FakeAnalytics::enableCollection() {
    std::lock_guard lock(mutex_);
    ++collectionEnabledCalls_;
}

void FakeAnalytics::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(name), std::move(parameters)});
}

int FakeAnalytics::checksStarted() const {
    std::lock_guard lock(mutex_);
    return checksStarted_;
}

int FakeAnalytics::collectionEnabledCalls() const {
    std::lock_guard lock(mutex_);
    return collectionEnabledCalls_;
}

std::vector<LoggedEvent> FakeAnalytics::events() const {
    std::lock_guard lock(mutex_);
    // Copied under the lock, so the caller's list does not change while other threads go on
    // logging.
    return events_;
}

namespace {

// Builds a fake into its slot and keeps a typed pointer for the test.
template <typename Fake, typename Service>
Fake* install(std::unique_ptr<Service>& slot) {
    auto fake = std::make_unique<Fake>();
    // Taken before the move empties `fake`. The slot owns the object, whose address stays the same
    // when the slot itself is moved.
    Fake* const kept = fake.get();
    slot = std::move(fake);
    return kept;
}

}  // namespace

// Relies on `services` being declared before the pointers: members are initialised in declaration
// order, so the slots exist before install fills them.
FakeServices::FakeServices()
    : rewardedVideo(install<FakeRewardedVideo>(services.rewardedVideo)),
      shareSheet(install<FakeShareSheet>(services.shareSheet)),
      linkOpener(install<FakeLinkOpener>(services.linkOpener)),
      reachability(install<FakeReachability>(services.reachability)),
      analytics(install<FakeAnalytics>(services.analytics)) {}

}  // namespace zenvi::platform
