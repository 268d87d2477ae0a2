// Opening links in the browser: a new tab for every link that passes the common link check.
#pragma once

#include <string_view>

#include "platform/log.h"
#include "platform/services.h"

namespace zenvi::platform::web {

class WebLinkOpener final : public LinkOpener {
  public:
    explicit WebLinkOpener(Log& log) : log_(log) {}

    // Opens an openable link (see isOpenableLink) in a new tab without handing it this page; anything
    // else, or a browser that blocks the tab, is one error line.
    void open(std::string_view link) override;

  private:
    Log& log_;
};

}  // namespace zenvi::platform::web
