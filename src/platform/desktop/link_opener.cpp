// Opening links on the desktop.
#include "platform/desktop/link_opener.h"

#include "platform/log_text.h"

namespace zenvi::platform::desktop {
namespace {

void refuse(Log& log, std::string_view link) {
    log.error("Refused to open the link " + quotedForLog(link) + ": only http and https links with a host open");
}

}  // namespace

SystemLinkOpener::SystemLinkOpener(Log& log, std::string program) : log_(log), program_(std::move(program)) {}

void SystemLinkOpener::open(std::string_view link) {
    children_.reapFinished();
    if (!isOpenableLink(link)) return refuse(log_, link);
    if (const auto failure = children_.spawn({program_, std::string(link)})) {
        log_.error("Could not open the link " + quotedForLog(link) + " with " + program_ + ": " + *failure);
        return;
    }
    log_.info("Opening the link " + quotedForLog(link) + " with " + program_);
}

void LoggingLinkOpener::open(std::string_view link) {
    if (!isOpenableLink(link)) return refuse(log_, link);
    log_.info("Link not opened in a headless run: " + std::string(link));
}

}  // namespace zenvi::platform::desktop
