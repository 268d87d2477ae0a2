// The page's keyboard and gamepads: keydown events queued by the page, the Gamepad API polled each frame.
#pragma once

#include "platform/input.h"
#include "platform/web/web_key_codes.h"

namespace zenvi::platform::web {

// Listens to the page's keys for the game's lifetime. The game's keys do nothing else on the page (Tab
// moves no browser focus, Space scrolls nothing); with Ctrl, Alt or Meta held they stay the browser's.
class WebKeys {
  public:
    WebKeys();
    WebKeys(const WebKeys&) = delete;
    WebKeys& operator=(const WebKeys&) = delete;

    // Hands the keys pressed since the last call to the input, then polls the pads.
    void deliver(Input& input);

  private:
    PadPollDiff pads_;
};

}  // namespace zenvi::platform::web
