// Keeps the screen from dimming and locking while the player looks at the game without touching it.
#pragma once

namespace zenvi::platform::web {

// The Screen Wake Lock of the page, where the browser has one (elsewhere it does nothing). The browser lets
// the lock go whenever the page is hidden; it is asked for again when the page is shown, while wanted.
class WebWakeLock {
  public:
    WebWakeLock();
    // Lets the lock go.
    ~WebWakeLock();
    WebWakeLock(const WebWakeLock&) = delete;
    WebWakeLock& operator=(const WebWakeLock&) = delete;

    // Asks for the lock, or lets it go; only a change reaches the browser.
    void keepAwake(bool wanted);

  private:
    bool wanted_ = false;
};

}  // namespace zenvi::platform::web
