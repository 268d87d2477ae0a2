// Work done in the page's idle time (requestIdleCallback): one piece per idle period with room for it, so
// that no frame the player sees waits for it.
#pragma once

#include <functional>

namespace zenvi::platform::web {

class WebIdle {
  public:
    // `piece` does one piece and says whether more remain.
    explicit WebIdle(std::function<bool()> piece);
    ~WebIdle();
    WebIdle(const WebIdle&) = delete;
    WebIdle& operator=(const WebIdle&) = delete;

    // There is work: asks for an idle period, unless one is asked for already.
    void wake();
    // Called by the page in an idle period with at least the room a piece needs.
    void run();

  private:
    std::function<bool()> piece_;
};

}  // namespace zenvi::platform::web
