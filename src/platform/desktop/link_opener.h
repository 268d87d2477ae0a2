// Opening links on the desktop: the system opener and a headless one, both behind the common link check.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/child_processes.h"
#include "platform/link_check.h"
#include "platform/log.h"
#include "platform/services.h"

namespace zenvi::platform::desktop {

// Opens links with a program of the desktop (xdg-open by default), started without a shell.
class SystemLinkOpener final : public LinkOpener {
public:
    explicit SystemLinkOpener(Log& log, std::string program = "xdg-open");

    // Refuses a link that is not openable (one error line); else starts `program link` and returns at once.
    void open(std::string_view link) override;
    // Collects finished programs; how many still run.
    std::size_t reapFinished() { return children_.reapFinished(); }

private:
    Log& log_;
    std::string program_;
    ChildProcesses children_;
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
