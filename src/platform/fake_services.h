// Fakes of the outside services: the quiet defaults of the engine, and what tests drive every path with.
#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace zenvi::platform {

// Rewarded videos the test controls: it decides readiness and how the shown video ends.
class FakeRewardedVideo final : public RewardedVideo {
public:
    static constexpr std::string_view kAdNetwork = "test network";
    static constexpr std::string_view kPlacement = "default";

    bool isInitialised() const override { return initialised_; }
    void initialise() override;
    bool isReady() const override { return ready_; }
    void show() override;
    SubscriptionToken subscribe(RewardedVideoEvent event, RewardedVideoHandler handler) override;
    void unsubscribe(SubscriptionToken token) override;

    void setInitialised(bool initialised) { initialised_ = initialised; }
    void setReady(bool ready) { ready_ = ready; }
    int initialiseCalls() const { return initialiseCalls_; }
    int showCalls() const { return showCalls_; }
    // True between a show() while ready and the test ending that video.
    bool isShowing() const { return showing_; }
    std::size_t subscriberCount(RewardedVideoEvent event) const { return subscribers_.count(event); }

    // End the video: the current subscribers hear it at once, on the calling (main) thread. Works even
    // when nothing is showing, so a test can stage a late notification.
    void completeShown(std::string adNetwork = std::string(kAdNetwork), std::string placement = std::string(kPlacement));
    void skipShown(std::string adNetwork = std::string(kAdNetwork), std::string placement = std::string(kPlacement));

private:
    void end(RewardedVideoEvent event, const std::string& adNetwork, const std::string& placement);

    RewardedVideoSubscribers subscribers_;
    bool initialised_ = false;
    bool ready_ = false;
    bool showing_ = false;
    int initialiseCalls_ = 0;
    int showCalls_ = 0;
};

// What the game asked of the share sheet.
enum class ShareAction { Text, Link, Image, CaptureScreen, Alert, SavePicture };

// One call to the share sheet with its arguments in declaration order.
struct ShareCall {
    ShareAction action;
    std::vector<std::string> arguments;
    friend bool operator==(const ShareCall&, const ShareCall&) = default;
};
std::ostream& operator<<(std::ostream& out, const ShareCall& call);

// A share sheet that records every call in order; captures "succeed" into a configurable folder.
class FakeShareSheet final : public ShareSheet {
public:
    void shareText(std::string_view text, std::string_view subject) override;
    void shareLink(std::string_view link, std::string_view subject) override;
    void shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) override;
    // Returns "<folder>/<fileName>.png", or an empty path when the folder is empty.
    std::string captureScreen(std::string_view fileName) override;
    // Records the name and the picture's size; the same path as a capture.
    std::string savePicture(const Texture& picture, std::string_view fileName) override;
    void showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) override;

    // Folder of the captured files, "/fake" at first; an empty folder makes every capture fail.
    void setCaptureFolder(std::string folder) { captureFolder_ = std::move(folder); }
    const std::vector<ShareCall>& calls() const { return calls_; }

private:
    void record(ShareAction action, std::vector<std::string_view> arguments);

    std::string captureFolder_ = "/fake";
    std::vector<ShareCall> calls_;
};

// A link opener that records the links instead of opening them.
class FakeLinkOpener final : public LinkOpener {
public:
    void open(std::string_view link) override { links_.emplace_back(link); }
    const std::vector<std::string>& links() const { return links_; }

private:
    std::vector<std::string> links_;
};

// Reachability the test sets; the local network at first.
class FakeReachability final : public Reachability {
public:
    NetworkReachability current() const override { return reachability_; }
    void set(NetworkReachability reachability) { reachability_ = reachability; }

private:
    NetworkReachability reachability_ = NetworkReachability::LocalNetwork;
};

// One logged analytics event.
struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};
std::ostream& operator<<(std::ostream& out, const LoggedEvent& event);

// Analytics whose dependency checks wait until the test completes them, from any thread. Every call is
// safe from any thread, since continuations of the check may log from the completing thread.
class FakeAnalytics final : public Analytics {
public:
    void attachMainThread(MainThreadQueue& mainThread) override;
    PendingDependencyCheck checkAndFixDependencies() override;
    void enableCollection() override;
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    std::string levelNameParameter() const override { return "level_name"; }
    std::string displayName() const override { return "Analytics"; }

    // Completes every check still waiting with the status; false when none was waiting.
    bool completeChecks(DependencyStatus status);
    int checksStarted() const;
    int collectionEnabledCalls() const;
    std::vector<LoggedEvent> events() const;

private:
    mutable std::mutex mutex_;
    MainThreadQueue* mainThread_ = nullptr;
    std::vector<DependencyCheckPromise> waiting_;
    int checksStarted_ = 0;
    int collectionEnabledCalls_ = 0;
    std::vector<LoggedEvent> events_;
};

// Every fake, built at once: a test keeps the typed pointers and moves `services` into EngineSetup.
// The pointers stay valid for as long as whoever owns the services lives.
struct FakeServices {
    FakeServices();

    Services services;
    FakeRewardedVideo* rewardedVideo;
    FakeShareSheet* shareSheet;
    FakeLinkOpener* linkOpener;
    FakeReachability* reachability;
    FakeAnalytics* analytics;
};

}  // namespace zenvi::platform
