// Outside services: the main-thread queue, the analytics dependency check and the fakes tests drive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine.h"
#include "platform/fake_services.h"
#include "probe.h"
#include "engine_with_fakes.h"

namespace zenvi::testing {
namespace {

using platform::DependencyStatus;
using platform::Engine;
using platform::FakeServices;
using platform::MainThreadQueue;
using platform::RewardedVideoEvent;
using platform::Scene;
using platform::ShareAction;
using platform::ShareCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the services the engine owns, from outside and without a real platform behind them. The
// queue and focus notifier are tested on their own. The fixture's tests build an Engine on
// FakeServices, act through the interface that engine.services() returns, and use the typed fake
// pointers to trigger endings and read back what was recorded. Results mostly land in a journal of
// strings, so one comparison covers order, count and content together. Work meant for the main
// thread shows up there only after a drain or an engine step.
constexpr float kFrame = 1.0f / 60.0f;

// The second drain adds nothing to the journal, which shows that a drained task has left the
// queue.
TEST(MainThreadQueueTest, RunsTasksInPostOrderOnlyWhenDrained) {
    MainThreadQueue queue;
    Journal journal;
    // The name is captured by value because the loop variable is gone by the time drain() runs the
    // task; the journal outlives the queue's use of it and can be held by reference.
    for (const char* name : {"a", "b", "c"}) queue.post([&journal, name] { journal.push_back(name); });
    EXPECT_THAT(journal, IsEmpty());
    queue.drain();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
    queue.drain();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
}

// A drain runs the tasks that were waiting when it began. If it also took those posted meanwhile,
// a task that posts itself again would keep one frame busy forever.
TEST(MainThreadQueueTest, TaskPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    Journal journal;
    queue.post([&] {
        journal.push_back("first");
        queue.post([&] { journal.push_back("posted during drain"); });
    });
    queue.post([&] { journal.push_back("second"); });
    queue.drain();
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    queue.drain();
    EXPECT_THAT(journal, ElementsAre("first", "second", "posted during drain"));
}

TEST(MainThreadQueueTest, PostsFromOtherThreadsAllArriveInEachThreadsOrder) {
    constexpr int kPerThread = 2000;
    MainThreadQueue queue;
    // The posting threads never touch these vectors: they only queue tasks, and the tasks run
    // inside drain() on the test's own thread. That is why the vectors need no lock.
    std::vector<int> seen[2];
    std::vector<std::thread> posters;
    for (int t = 0; t < 2; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) queue.post([&seen, t, i] { seen[t].push_back(i); });
        });
    // Draining while they post is the normal case: nothing may be lost or run twice.
    for (int i = 0; i < 50; ++i) queue.drain();
    // Joining comes before the last drain. Only then is every post known to be in the queue, so
    // this drain must deliver all that the earlier ones missed.
    for (std::thread& poster : posters) poster.join();
    queue.drain();
    // The size and the values work together: 2000 entries reading 0 to 1999 in turn leave no room
    // for a lost, repeated or reordered task. The size is asserted first so that the indexing
    // below stays in range.
    for (const std::vector<int>& fromOne : seen) {
        ASSERT_EQ(fromOne.size(), std::size_t{kPerThread});
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(fromOne[static_cast<std::size_t>(i)], i);
    }
}

// Member order matters. The engine's initializer moves the services out of fakes, so fakes has to
// be built first, and the journal is destroyed last, after the engine whose scene objects refer to
// it.
struct ServicesTest : ::testing::Test {
    Journal journal;
    FakeServices fakes;  // the engine owns the fakes; these typed pointers only observe them
    Engine engine{withServices(std::move(fakes.services))};

    // Loads a scene with one journal-writing probe, then clears the journal so that a test sees
    // only what its own frames add.
    void loadProbeScene() {
        engine.sceneRegistry().add("s", [&](Scene& s) { s.createObject("a").addComponent<Probe>(journal, "a"); });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        journal.clear();
    }
};

TEST_F(ServicesTest, EngineRunsPostedWorkRightAfterTheClockAndBeforeStarts) {
    loadProbeScene();
    // The frame count is read when the task runs, not when it is posted. Seeing 1 proves that the
    // clock had already advanced for this step, and the entry's place before a.start fixes the
    // rest of the order.
    engine.mainThread().post([&] { journal.push_back("posted@" + std::to_string(engine.clock().frameCount())); });
    engine.step(kFrame);
    EXPECT_THAT(journal, ElementsAre("posted@1", "a.start", "a.frame"));
}

// Where and when each continuation ran, and what it saw.
struct ContinuationRecord {
    // Stays empty until the continuation has run, which tells "not called yet" apart from every
    // status.
    std::optional<DependencyStatus> status;
    std::thread::id thread;
};

// Goes through both orders of adding and completing, because a continuation added late finds the
// result already there and has to run by another route than one that was waiting.
TEST_F(ServicesTest, DependencyCheckContinuationsRunWhereTheyPromise) {
    // Continuations added before and after a completion that happens on another thread.
    for (const bool addAfterCompletion : {false, true}) {
        SCOPED_TRACE(addAfterCompletion ? "added after completion" : "added before completion");
        const platform::PendingDependencyCheck check = engine.services().analytics->checkAndFixDependencies();
        ContinuationRecord onMain;
        ContinuationRecord onCompleting;
        std::thread::id completer;
        // Both continuations write to locals of this loop pass, so the engine step that delivers
        // the main-thread one has to come before the pass ends.
        const auto addContinuations = [&] {
            check.continueOnMainThread([&](DependencyStatus s) { onMain = {s, std::this_thread::get_id()}; });
            check.continueWith([&](DependencyStatus s) { onCompleting = {s, std::this_thread::get_id()}; });
        };
        if (!addAfterCompletion) addContinuations();
        std::thread other([&] {
            completer = std::this_thread::get_id();
            EXPECT_TRUE(fakes.analytics->completeChecks(DependencyStatus::Missing));
        });
        // The join makes the other thread's writes to completer and onCompleting visible here, so
        // they can be read without a lock.
        other.join();
        EXPECT_EQ(check.status(), DependencyStatus::Missing);
        if (addAfterCompletion) addContinuations();

        // A plain continuation runs on whichever thread finds the check complete: the completing
        // thread if it was already waiting, or the thread that adds it if the result is there
        // first.
        const std::thread::id expectedCompleting = addAfterCompletion ? std::this_thread::get_id() : completer;
        EXPECT_EQ(onCompleting.status, DependencyStatus::Missing);
        EXPECT_EQ(onCompleting.thread, expectedCompleting);
        EXPECT_FALSE(onMain.status) << "a main-thread continuation waits for the engine's next frame";
        engine.step(kFrame);
        EXPECT_EQ(onMain.status, DependencyStatus::Missing);
        EXPECT_EQ(onMain.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(fakes.analytics->checksStarted(), 2);
    // Both checks were completed inside the loop, so none is pending, and the fake reports that by
    // returning false.
    EXPECT_FALSE(fakes.analytics->completeChecks(DependencyStatus::Available));
}

TEST(DependencyStatusTest, NamesEveryStatusIncludingUnlistedOnes) {
    EXPECT_EQ(platform::statusName(DependencyStatus::Available), "available");
    EXPECT_EQ(platform::statusName(DependencyStatus::PermissionDenied), "permission denied");
    // A status outside the named ones still gives readable text, with the number kept in it for
    // the log.
    EXPECT_EQ(platform::statusName(static_cast<DependencyStatus>(42)), "unknown (42)");
}

TEST_F(ServicesTest, RewardedVideoEndingsReachOnlyTheCurrentSubscribers) {
    platform::RewardedVideo& video = *engine.services().rewardedVideo;
    // Builds a handler that owns its copy of the name. The journal is a fixture member, so the
    // inner lambda binds it through an init-capture by reference.
    const auto note = [&](std::string who) {
        return [&journal = journal, who](const std::string& network, const std::string& placement) {
            journal.push_back(who + ":" + network + "/" + placement);
        };
    };
    video.subscribe(RewardedVideoEvent::Completed, note("first"));
    const platform::SubscriptionToken gone = video.subscribe(RewardedVideoEvent::Completed, note("gone"));
    platform::SubscriptionToken cancelledByFirstSkip;
    // This handler changes the subscriber list while the event is being delivered. It holds the
    // token by reference, so it sees the value assigned further down, after this subscription has
    // been made.
    video.subscribe(RewardedVideoEvent::Skipped, [&](const std::string&, const std::string&) {
        journal.push_back("skip");
        video.unsubscribe(cancelledByFirstSkip);
        video.subscribe(RewardedVideoEvent::Skipped, note("joined during delivery"));
    });
    // Subscribed after the handler that cancels it, so its turn would come later in the same
    // delivery, and the cancellation must take effect before then.
    cancelledByFirstSkip = video.subscribe(RewardedVideoEvent::Skipped, note("cancelled"));
    video.unsubscribe(gone);

    fakes.rewardedVideo->setReady(true);
    video.show();
    EXPECT_TRUE(fakes.rewardedVideo->isShowing());
    fakes.rewardedVideo->completeShown("net", "default");
    EXPECT_THAT(journal, ElementsAre("first:net/default"));
    EXPECT_FALSE(fakes.rewardedVideo->isShowing());

    journal.clear();
    fakes.rewardedVideo->skipShown();
    // The cancelled handler is already silent, and the one that joined during the delivery is not
    // called until the next event.
    EXPECT_THAT(journal, ElementsAre("skip"));
    journal.clear();
    fakes.rewardedVideo->skipShown();
    // The second skip subscribes yet another handler, but that one waits in its turn, so "joined
    // during delivery" appears once and not twice.
    EXPECT_THAT(journal, ElementsAre("skip", "joined during delivery:test network/default"));
}

TEST_F(ServicesTest, ShareSheetRecordsEveryCallInOrder) {
    platform::ShareSheet& sheet = *engine.services().shareSheet;
    sheet.shareText("I solved it", "Puzzle");
    EXPECT_EQ(sheet.captureScreen("shot"), "/fake/shot.png");
    fakes.shareSheet->setCaptureFolder("");
    EXPECT_EQ(sheet.captureScreen("shot"), "") << "an empty path tells the caller the capture failed";
    sheet.shareImage("/fake/shot.png", "Look", "Puzzle");
    sheet.shareLink("https://example.org", "Puzzle");
    sheet.showAlert("Oops", "No network", "OK");
    // The failed capture is listed too, because the fake records the call whatever path it
    // returns. Hence the two CaptureScreen entries.
    EXPECT_THAT(fakes.shareSheet->calls(),
                ElementsAre(ShareCall{ShareAction::Text, {"I solved it", "Puzzle"}},
                            ShareCall{ShareAction::CaptureScreen, {"shot"}},
                            ShareCall{ShareAction::CaptureScreen, {"shot"}},
                            ShareCall{ShareAction::Image, {"/fake/shot.png", "Look", "Puzzle"}},
                            ShareCall{ShareAction::Link, {"https://example.org", "Puzzle"}},
                            ShareCall{ShareAction::Alert, {"Oops", "No network", "OK"}}));
}

// Listeners hear each change of focus once, in the order they subscribed; one may cancel another meanwhile.
TEST(FocusNotifierTest, EachChangeIsHeardOnceInOrderAndARepeatIsNot) {
    using platform::FocusChange;
    // A new notifier counts as focused, which is why the first Regained below changes nothing and
    // is not passed on.
    platform::FocusNotifier focus;
    std::vector<std::string> heard;
    // Declared before the first listener, whose lambda refers to it, and filled in once the second
    // has subscribed.
    platform::SubscriptionToken second;
    const auto first = focus.subscribe([&](FocusChange change) {
        heard.push_back(change == FocusChange::Lost ? "first lost" : "first back");
        if (change == FocusChange::Regained) focus.unsubscribe(second);  // the second is not called after this
    });
    second = focus.subscribe([&](FocusChange change) {
        heard.push_back(change == FocusChange::Lost ? "second lost" : "second back");
    });
    EXPECT_TRUE(focus.focused());
    focus.deliver(FocusChange::Regained);  // already focused: nothing to tell
    focus.deliver(FocusChange::Lost);
    focus.deliver(FocusChange::Lost);      // minimised while already out of focus
    EXPECT_FALSE(focus.focused());
    focus.deliver(FocusChange::Regained);
    // With the second listener cancelled during the Regained delivery and the first one here, the
    // last Lost reaches nobody, so three entries are all that was heard.
    focus.unsubscribe(first);
    focus.deliver(FocusChange::Lost);
    EXPECT_THAT(heard, ElementsAre("first lost", "second lost", "first back"));
}

}  // namespace
}  // namespace zenvi::testing
