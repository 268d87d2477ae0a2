// Opening links and folders on the desktop: the system opener and a headless one, behind the common link check.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/child_processes.h"
#include "platform/dialogs.h"
#include "platform/link_check.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services.h"

namespace zenvi::platform::desktop {

// Opens links and folders with a program of the desktop (xdg-open by default), started without a shell.
// Every program started is collected once it ends, at the next frame's drain of the main-thread queue;
// when it ends in failure, or cannot start, the player is told so and a link is put on the clipboard.
class SystemLinkOpener final : public LinkOpener {
public:
    // The texts are the player's language, in which a failure is told.
    SystemLinkOpener(Log& log, const TextCatalog& texts, Clipboard& clipboard, DialogPresenter& dialogs,
                     std::string program = "xdg-open");

    // Collection runs on this queue from then on; without one, only reapFinished() collects.
    void attachMainThread(MainThreadQueue& mainThread) override;
    // Refuses a link that is not openable (one error line); else starts `program link` and returns at once.
    void open(std::string_view link) override;
    // Starts `program folder`, for the player to see a saved picture among its neighbours.
    void openFolder(const std::filesystem::path& folder);
    // Collects finished programs and tells the player of each that failed; how many still run.
    std::size_t reapFinished();

private:
    // What a started program was asked to open.
    struct Target {
        std::string text;
        bool isLink = false;
    };
    void start(Target target);
    void tellFailure(const Target& target);
    void collectSoon();

    Log& log_;
    const TextCatalog& texts_;
    Clipboard& clipboard_;
    DialogPresenter& dialogs_;
    std::string program_;
    ChildProcesses children_;
    std::map<pid_t, Target> targets_;
    MainThreadQueue* mainThread_ = nullptr;
    bool collectionQueued_ = false;
    // Queued collections hold it weakly, so one that runs after the opener is gone does nothing.
    std::shared_ptr<SystemLinkOpener*> self_ = std::make_shared<SystemLinkOpener*>(this);
};

// For headless runs: checks each link like the system opener and only logs it.
class LoggingLinkOpener final : public LinkOpener {
public:
    explicit LoggingLinkOpener(Log& log) : log_(log) {}

    void open(std::string_view link) override;

private:
    Log& log_;
};

}  // namespace zenvi::platform::desktop
