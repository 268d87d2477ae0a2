// Opening links in the browser: a new tab for every link that passes the common link check.
#pragma once

#include <string_view>

#include "platform/dialogs.h"
#include "platform/log.h"
#include "platform/services.h"

namespace zenvi::platform::web {

class WebLinkOpener final : public LinkOpener {
  public:
    // The texts are the player's language, told when a link did not open.
    WebLinkOpener(Log& log, const TextCatalog& texts, Clipboard& clipboard, DialogPresenter& dialogs)
        : log_(log), texts_(texts), clipboard_(clipboard), dialogs_(dialogs) {}

    // Opens an openable link (see isOpenableLink) in a new tab without handing it this page; anything
    // else is one error line, and a browser that blocks the tab is one too, with the link put on the
    // clipboard and the player told so.
    void open(std::string_view link) override;

  private:
    Log& log_;
    const TextCatalog& texts_;
    Clipboard& clipboard_;
    DialogPresenter& dialogs_;
};

}  // namespace zenvi::platform::web
