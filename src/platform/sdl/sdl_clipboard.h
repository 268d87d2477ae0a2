// The desktop clipboard through SDL; it needs SDL's video running (the window is open).
#pragma once

#include "platform/dialogs.h"
#include "platform/log.h"

namespace zenvi::platform::sdl {

class SdlClipboard final : public Clipboard {
  public:
    explicit SdlClipboard(Log& log) : log_(log) {}
    void setText(std::string_view text) override;

  private:
    Log& log_;
};

}  // namespace zenvi::platform::sdl
