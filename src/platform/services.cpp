// Outside services: rewarded-video subscribers, the pending dependency check and the service set.
#include "platform/services.h"

#include <algorithm>
#include <cassert>
#include <mutex>

#include "platform/fake_services.h"

namespace zenvi::platform {

// Keeps the bookkeeping behind the outside services: handler lists for rewarded videos and focus,
// a dependency check whose result arrives later, and the set that holds one object per service.
// Both handler lists raise a counter before issuing a token, so ids start at 1 and the default
// token, 0, matches no entry. The promise and its pending handles share one locked state, where
// continuations wait in two lists until complete() posts one list to the main-thread queue and
// runs the other itself. The handler lists take no lock, so calls on one of them must not overlap
// across threads.
SubscriptionToken RewardedVideoSubscribers::add(RewardedVideoEvent event, RewardedVideoHandler handler) {
    assert(handler);
    const SubscriptionToken token{++lastId_};
    entries_.push_back({token, event, std::move(handler)});
    return token;
}

bool RewardedVideoSubscribers::remove(SubscriptionToken token) {
    return std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; }) > 0;
}

std::size_t RewardedVideoSubscribers::count(RewardedVideoEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [event](const Entry& entry) { return entry.event == event; }));
}

void RewardedVideoSubscribers::deliver(RewardedVideoEvent event, const std::string& adNetwork,
                                       const std::string& placement) {
    // Tokens are collected instead of iterators, which a handler could invalidate by subscribing
    // or cancelling. With A, B and C due, if A cancels B and adds D, then B is skipped, C runs and
    // D waits for the next event.
    std::vector<SubscriptionToken> due;
    for (const Entry& entry : entries_)
        if (entry.event == event) due.push_back(entry.token);
    for (const SubscriptionToken token : due) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [token](const Entry& entry) { return entry.token == token; });
        if (found == entries_.end()) continue;  // cancelled by an earlier handler
        // A copy, because the handler may change the list it lives in.
        const RewardedVideoHandler handler = found->handler;
        handler(adNetwork, placement);
    }
}

std::string statusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::Disabled: return "disabled";
        case DependencyStatus::Invalid: return "invalid";
        case DependencyStatus::Missing: return "missing";
        case DependencyStatus::PermissionDenied: return "permission denied";
        case DependencyStatus::UpdateRequired: return "update required";
        case DependencyStatus::Updating: return "updating";
        case DependencyStatus::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators, which an enum based on int can hold.
    return "unknown (" + std::to_string(static_cast<int>(status)) + ")";
}

// Held through a shared pointer by the promise and the handles, so it lasts until the last of them
// goes; the queue is only referenced. The mutex guards the status and both lists. Once the status
// is set, both lists stay empty, because callbacks are stored only while there is none.
struct PendingDependencyCheck::State {
    explicit State(MainThreadQueue& queue) : mainThread(queue) {}

    MainThreadQueue& mainThread;
    mutable std::mutex mutex;
    std::optional<DependencyStatus> status;
    std::vector<Continuation> onMainThread;
    std::vector<Continuation> onCompletingThread;
};

bool PendingDependencyCheck::isComplete() const { return status().has_value(); }

std::optional<DependencyStatus> PendingDependencyCheck::status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

void PendingDependencyCheck::continueOnMainThread(Continuation callback) const {
    assert(callback);
    // Posting under the check's lock keeps main-thread continuations in the order they were added.
    std::lock_guard lock(state_->mutex);
    // Testing and storing under one lock keeps complete() from emptying the list in between, which
    // would leave this callback waiting forever.
    if (!state_->status) {
        state_->onMainThread.push_back(std::move(callback));
        return;
    }
    state_->mainThread.post([callback = std::move(callback), status = *state_->status] { callback(status); });
}

void PendingDependencyCheck::continueWith(Continuation callback) const {
    assert(callback);
    std::unique_lock lock(state_->mutex);
    if (!state_->status) {
        state_->onCompletingThread.push_back(std::move(callback));
        return;
    }
    const DependencyStatus status = *state_->status;
    // Released before the call because the callback may use this same check, and locking a
    // std::mutex twice on one thread is undefined.
    lock.unlock();
    callback(status);
}

DependencyCheckPromise::DependencyCheckPromise(MainThreadQueue& mainThread)
    : state_(std::make_shared<PendingDependencyCheck::State>(mainThread)) {}

PendingDependencyCheck DependencyCheckPromise::pending() const { return PendingDependencyCheck(state_); }

void DependencyCheckPromise::complete(DependencyStatus status) const {
    std::vector<PendingDependencyCheck::Continuation> onThisThread;
    {
        std::lock_guard lock(state_->mutex);
        assert(!state_->status && "a dependency check completes once");
        // With asserts compiled out, a second completion ends here: the first status stands and no
        // callback runs again.
        if (state_->status) return;
        state_->status = status;
        for (auto& callback : state_->onMainThread)
            state_->mainThread.post([callback = std::move(callback), status] { callback(status); });
        state_->onMainThread.clear();
        // Taking the whole list out under the lock lets its callbacks run after the lock is
        // released, each once.
        onThisThread.swap(state_->onCompletingThread);
    }
    // Outside the lock, so these callbacks may add continuations of their own.
    for (const auto& callback : onThisThread) callback(status);
}

Services::Services()
    : rewardedVideo(std::make_unique<FakeRewardedVideo>()),
      shareSheet(std::make_unique<FakeShareSheet>()),
      linkOpener(std::make_unique<FakeLinkOpener>()),
      reachability(std::make_unique<FakeReachability>()),
      analytics(std::make_unique<FakeAnalytics>()),
      calendar(std::make_unique<SystemCalendar>()) {}

void Services::attach(MainThreadQueue& mainThread) {
    // Slots the backend has filled are kept. The announcer is the one service the constructor
    // leaves null, so it is first filled here unless the backend set it. The filling must precede
    // the attachMainThread calls, which dereference their slots unchecked.
    if (!rewardedVideo) rewardedVideo = std::make_unique<FakeRewardedVideo>();
    if (!shareSheet) shareSheet = std::make_unique<FakeShareSheet>();
    if (!linkOpener) linkOpener = std::make_unique<FakeLinkOpener>();
    if (!reachability) reachability = std::make_unique<FakeReachability>();
    if (!analytics) analytics = std::make_unique<FakeAnalytics>();
    if (!calendar) calendar = std::make_unique<SystemCalendar>();
    if (!announcer) announcer = std::make_unique<RecordingAnnouncer>();
    rewardedVideo->attachMainThread(mainThread);
    linkOpener->attachMainThread(mainThread);
    analytics->attachMainThread(mainThread);
}

SubscriptionToken FocusNotifier::subscribe(Handler handler) {
    const SubscriptionToken token{++lastId_};
    handlers_.push_back({token, std::move(handler)});
    return token;
}

void FocusNotifier::unsubscribe(SubscriptionToken token) {
    std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; });
}

void FocusNotifier::deliver(FocusChange change) {
    // The state starts as focused, so a Regained at startup is dropped, while Lost, Lost, Regained
    // reaches the handlers twice.
    if (change == FocusChange::Lost && !focused_) return;
    if (change == FocusChange::Regained && focused_) return;
    // Set before any handler runs, so focused() already gives the new state inside one.
    focused_ = change == FocusChange::Regained;
    // A handler may subscribe or cancel others while it runs: each is looked up again before its turn.
    std::vector<SubscriptionToken> due;
    for (const Entry& entry : handlers_) due.push_back(entry.token);
    for (const SubscriptionToken token : due) {
        const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                        [token](const Entry& entry) { return entry.token == token; });
        if (found == handlers_.end()) continue;
        // Copied because a handler that cancels itself would otherwise destroy the function object
        // it is running from.
        const Handler handler = found->handler;
        handler(change);
    }
}

}  // namespace zenvi::platform
