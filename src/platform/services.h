// Outside services of the platform: rewarded videos, sharing, links, reachability and analytics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"
#include "platform/announce.h"
#include "platform/file_drops.h"
#include "platform/main_thread.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Names one subscription so that it can be cancelled; the default token names none.
struct SubscriptionToken {
    std::uint64_t id = 0;
    friend bool operator==(SubscriptionToken, SubscriptionToken) = default;
};

// ---- Rewarded video ---------------------------------------------------------------------------

// How a rewarded video ended: watched to the end (the player earns the reward) or closed early.
enum class RewardedVideoEvent { Completed, Skipped };

// Told the ad network and the placement of the video that ended.
using RewardedVideoHandler = std::function<void(const std::string& adNetwork, const std::string& placement)>;

// Videos the player may watch for a reward. Notifications reach the handlers on the main thread.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    // Receives the engine's queue, for an implementation whose notifications come from other threads.
    virtual void attachMainThread(MainThreadQueue&) {}
    // True once the video runtime is initialised.
    virtual bool isInitialised() const = 0;
    // Starts the video runtime; harmless when it already runs.
    virtual void initialise() = 0;
    // True when a video is loaded and show() would play it.
    virtual bool isReady() const = 0;
    // Plays a video at the default placement; does nothing when none is ready.
    virtual void show() = 0;
    // Adds a handler for one kind of ending; the token cancels it.
    virtual SubscriptionToken subscribe(RewardedVideoEvent event, RewardedVideoHandler handler) = 0;
    // Cancels a subscription; an unknown or already cancelled token is ignored.
    virtual void unsubscribe(SubscriptionToken token) = 0;
};

// The handlers of a rewarded video, kept in subscription order; implementations deliver through it.
class RewardedVideoSubscribers {
public:
    // Adds a handler for the event and returns its token.
    SubscriptionToken add(RewardedVideoEvent event, RewardedVideoHandler handler);
    // Removes the handler of the token; false when there was none.
    bool remove(SubscriptionToken token);
    // Number of handlers for the event.
    std::size_t count(RewardedVideoEvent event) const;
    // Calls the handlers of the event that are subscribed when it starts and still are when their turn
    // comes, so a handler may cancel others or subscribe new ones while it runs.
    void deliver(RewardedVideoEvent event, const std::string& adNetwork, const std::string& placement);

private:
    struct Entry {
        SubscriptionToken token;
        RewardedVideoEvent event;
        RewardedVideoHandler handler;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

// ---- Sharing ----------------------------------------------------------------------------------

// The system's share sheet and native alerts.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Offers a text to share, with a subject for services that have one (mail).
    virtual void shareText(std::string_view text, std::string_view subject) = 0;
    // Offers a link to share, with a subject.
    virtual void shareLink(std::string_view link, std::string_view subject) = 0;
    // Offers an image file to share, with a message and a subject.
    virtual void shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) = 0;
    // Captures the screen as it was last drawn into a PNG named after fileName (no folder, no extension)
    // in a folder of the implementation's choosing; returns its path, or an empty path when it failed.
    virtual std::string captureScreen(std::string_view fileName) = 0;
    // Keeps a picture the game made (not the screen) in the same place and way as captureScreen keeps the
    // screen; its path, or an empty path when it failed.
    virtual std::string savePicture(const Texture& picture, std::string_view fileName) = 0;
    // Shows a native alert with a title, a message and one button that dismisses it.
    virtual void showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) = 0;
};

// Opens links in the system (browser, store page).
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Receives the engine's queue, for an implementation that follows up on what it started.
    virtual void attachMainThread(MainThreadQueue&) {}
    // Opens the link; a link the system cannot open is the implementation's log line, never a crash.
    virtual void open(std::string_view link) = 0;
};

// ---- Reachability -----------------------------------------------------------------------------

// How the device reaches the network right now.
enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

// The device's network reachability.
class Reachability {
public:
    virtual ~Reachability() = default;

    // Reachability at the moment of the call.
    virtual NetworkReachability current() const = 0;
};

// ---- Analytics --------------------------------------------------------------------------------

// Outcome of the analytics dependency check: 0 means everything is available, anything else is why
// not. An outside service may report a value not listed here; statusName() still names it.
enum class DependencyStatus : int {
    Available = 0,
    Disabled = 1,
    Invalid = 2,
    Missing = 3,
    PermissionDenied = 4,
    UpdateRequired = 5,
    Updating = 6,
    Failed = 7,
};

// Readable name of a status for the log, e.g. "missing"; an unlisted value gives "unknown (42)".
std::string statusName(DependencyStatus status);

// A dependency check that has started and whose status arrives later. Copies share one check.
class PendingDependencyCheck {
public:
    using Continuation = std::function<void(DependencyStatus)>;

    // True once the status has arrived.
    bool isComplete() const;
    // The status, once it has arrived.
    std::optional<DependencyStatus> status() const;
    // Runs the callback on the main thread at the engine's first main-thread drain after completion;
    // never at once, even when the check is already complete.
    void continueOnMainThread(Continuation callback) const;
    // Runs the callback on the thread that completes the check, or at once on the calling thread when
    // it is already complete; it must not touch the scene.
    void continueWith(Continuation callback) const;

private:
    friend class DependencyCheckPromise;
    struct State;
    explicit PendingDependencyCheck(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The completing side of a dependency check, kept by the service that runs it.
class DependencyCheckPromise {
public:
    // Main-thread continuations are posted to the queue, which must outlive the check's completion.
    explicit DependencyCheckPromise(MainThreadQueue& mainThread);
    // The pending result handed to the game.
    PendingDependencyCheck pending() const;
    // Delivers the status to every continuation; from any thread, once.
    void complete(DependencyStatus status) const;

private:
    std::shared_ptr<PendingDependencyCheck::State> state_;
};

// One event parameter: the parameter's name and its text value.
struct AnalyticsParameter {
    std::string name;
    std::string value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// The analytics service: checks what it depends on, then collects events once enabled.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Receives the engine's queue, on which main-thread continuations of the check run.
    virtual void attachMainThread(MainThreadQueue& mainThread) = 0;
    // Starts checking, and fixing where it can, what the service depends on; returns at once.
    virtual PendingDependencyCheck checkAndFixDependencies() = 0;
    // Turns event collection on.
    virtual void enableCollection() = 0;
    // Logs an event with its parameters.
    virtual void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) = 0;
    // The service's own name for the parameter that carries a level's name.
    virtual std::string levelNameParameter() const = 0;
    // The service's name for log lines, e.g. "Analytics".
    virtual std::string displayName() const = 0;
};

// ---- Store pages ------------------------------------------------------------------------------

// The app store's pages the game links to, as the player's settings name them; an empty link means the
// game's own default.
struct StoreLinks {
    std::string gamePage;
    std::string makerPage;
};

// ---- Focus ------------------------------------------------------------------------------------

// The player turned away from the game (the window lost the focus or was hidden, the page was hidden)
// or came back to it.
enum class FocusChange { Lost, Regained };

// Tells whoever listens when the game loses and regains the player's attention. The backend delivers on
// the main thread, between frames; a repeat of the current state is not delivered again.
class FocusNotifier {
public:
    using Handler = std::function<void(FocusChange)>;

    // Adds a handler; the token cancels it.
    SubscriptionToken subscribe(Handler handler);
    // Cancels a subscription; an unknown token is ignored.
    void unsubscribe(SubscriptionToken token);
    // Called by the backend when the focus changes.
    void deliver(FocusChange change);
    // Whether the game has the player's attention, as last delivered.
    bool focused() const { return focused_; }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
    bool focused_ = true;
};

// ---- The set --------------------------------------------------------------------------------

// Every outside service the engine offers. A default-built set holds the fakes; a backend replaces
// the ones it implements before moving the set into EngineSetup.
struct Services {
    Services();

    std::unique_ptr<RewardedVideo> rewardedVideo;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<LinkOpener> linkOpener;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<Analytics> analytics;
    StoreLinks storeLinks;
    FocusNotifier focus;
    std::unique_ptr<Calendar> calendar;  // the system's local date unless a test sets its own
    // Says what changed in words, for screen readers.
    std::unique_ptr<Announcer> announcer;
    // The system asks for less motion (a browser's prefers-reduced-motion); the game's default until the
    // player chooses.
    bool prefersReducedMotion = false;
    // The system's languages, most preferred first (the desktop's locale, the browser's language tags);
    // the game's default until the player chooses.
    std::vector<std::string> systemLanguages;
    // Keeps the player's choice of language ("ru", "en") where the platform keeps its settings (the
    // desktop's settings file); false when it could not. Empty: the game keeps it in the saved state.
    std::function<bool(std::string_view code)> keepLanguage;
    FileDrops fileDrops;

    // Puts a fake in every empty slot and hands the main-thread queue to the services; the engine
    // calls it once, and the queue must outlive the services.
    void attach(MainThreadQueue& mainThread);
};

}  // namespace zenvi::platform
