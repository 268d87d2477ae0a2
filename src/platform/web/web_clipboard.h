// The browser's clipboard, text only.
#pragma once

#include <string_view>

#include "platform/dialogs.h"
#include "platform/log.h"

namespace zenvi::platform::web {

// Copies through navigator.clipboard.writeText where the page may use it, else through a hidden text
// area and document.execCommand("copy"). The asynchronous way may fail later (no focus, no permission):
// it then tries the other way, and a copy that fails both ways is one error line.
class WebClipboard final : public Clipboard {
  public:
    explicit WebClipboard(Log& log);
    // A copy still in flight no longer reports to a clipboard that is gone.
    ~WebClipboard() override;
    WebClipboard(const WebClipboard&) = delete;
    WebClipboard& operator=(const WebClipboard&) = delete;

    void setText(std::string_view text) override;

    // Called from JavaScript when a copy failed both ways; refused tells a browser's refusal apart.
    void reportFailure(bool refused);

  private:
    Log& log_;
};

}  // namespace zenvi::platform::web
