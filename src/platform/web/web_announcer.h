// Announcements into the page's live region, which a screen reader reads out as it changes.
#pragma once

#include "platform/announce.h"

namespace zenvi::platform::web {

// Writes each announcement as the text of the element "zenvi-live" (aria-live="polite"); a page without
// it announces nothing. The last few lines stay, so a test of the page can follow them too.
class WebAnnouncer final : public Announcer {
  public:
    void announce(std::string_view text) override;
};

// Whether the browser asks for reduced motion (prefers-reduced-motion: reduce).
bool browserPrefersReducedMotion();

}  // namespace zenvi::platform::web
