// Opening links and folders on the desktop, and collecting the programs that do it.
#include "platform/desktop/link_opener.h"

#include <utility>

#include "platform/log_text.h"
#include "platform/platform_texts.h"

namespace zenvi::platform::desktop {
namespace {

// Links that pass the common check, and folders, are handed to an outside program as its one
// argument. Each child's pid is kept with what it was asked to open, so a failure that shows only
// when the child ends is told for the right target. Finished children are collected before each
// new start and by a task that queues itself again on the main thread while any child runs. The
// headless opener shares the check and the refusal but starts nothing.
void refuse(Log& log, std::string_view link) {
    log.error("Refused to open the link " + quotedForLog(link) + ": only http and https links with a host open");
}

}  // namespace

SystemLinkOpener::SystemLinkOpener(Log& log, const TextCatalog& texts, Clipboard& clipboard, DialogPresenter& dialogs,
                                   std::string program)
    : log_(log), texts_(texts), clipboard_(clipboard), dialogs_(dialogs), program_(std::move(program)) {}

void SystemLinkOpener::attachMainThread(MainThreadQueue& mainThread) {
    mainThread_ = &mainThread;
    // Programs started before the queue was attached have no collection queued yet; this begins
    // it.
    collectSoon();
}

void SystemLinkOpener::open(std::string_view link) {
    reapFinished();
    if (!isOpenableLink(link)) return refuse(log_, link);
    start({std::string(link), true});
}

void SystemLinkOpener::openFolder(const std::filesystem::path& folder) {
    reapFinished();
    start({folder.string(), false});
}

void SystemLinkOpener::start(Target target) {
    const Spawned child = children_.spawn({program_, target.text});
    if (!child.started()) {
        log_.error("Could not open " + quotedForLog(target.text) + " with " + program_ + ": " + child.failure);
        tellFailure(target);
        return;
    }
    log_.info("Opening " + std::string(target.isLink ? "the link " : "the folder ") + quotedForLog(target.text) +
              " with " + program_);
    // Moved only here, after the log line has used the text. A pid stays taken until its child is
    // collected, so the key cannot clash with another running child.
    targets_[child.pid] = std::move(target);
    collectSoon();
}

std::size_t SystemLinkOpener::reapFinished() {
    for (const ChildExit& exit : children_.reapFinished()) {
        const auto found = targets_.find(exit.pid);
        if (found == targets_.end()) continue;
        const Target target = std::move(found->second);
        // Erased for successes too, and before the player is told, so a pid the system hands out
        // again finds no old target.
        targets_.erase(found);
        if (exit.succeeded) continue;
        log_.info(program_ + " could not open " + quotedForLog(target.text));
        tellFailure(target);
    }
    return children_.runningCount();
}

void SystemLinkOpener::tellFailure(const Target& target) {
    if (target.isLink) {
        clipboard_.setText(target.text);
        dialogs_.present(linkNotOpenedMessage(texts_, target.text));
        return;
    }
    dialogs_.present({std::string(texts_.text(kNotOpenedTitle)), texts_.format(kFolderNotOpened, {{"folder", target.text}}),
                      std::string(texts_.text(kShareDismiss))});
}

// One collection a frame while anything runs: a finished opener is never left a zombie for long.
void SystemLinkOpener::collectSoon() {
    // The flag keeps at most one collection in the queue however many programs start, and a count
    // of zero ends the chain.
    if (mainThread_ == nullptr || collectionQueued_ || children_.runningCount() == 0) return;
    collectionQueued_ = true;
    mainThread_->post([weak = std::weak_ptr<SystemLinkOpener*>(self_)] {
        const std::shared_ptr<SystemLinkOpener*> alive = weak.lock();
        if (!alive) return;
        SystemLinkOpener& opener = **alive;
        // Cleared before collectSoon, which would otherwise return at its guard and end the chain
        // after one round.
        opener.collectionQueued_ = false;
        opener.reapFinished();
        opener.collectSoon();
    });
}

void LoggingLinkOpener::open(std::string_view link) {
    if (!isOpenableLink(link)) return refuse(log_, link);
    log_.info("Link not opened in a headless run: " + std::string(link));
}

}  // namespace zenvi::platform::desktop
