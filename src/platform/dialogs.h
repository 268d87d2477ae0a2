// Modal messages and the clipboard, which desktop services use to tell the player what they did.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/text_catalog.h"

namespace zenvi::platform {

// A modal message: a title, the message and a button that dismisses it; and, when actionLabel is not
// empty, a second button that runs the action and then dismisses the message too.
struct DialogRequest {
    std::string title;
    std::string message;
    std::string dismissLabel;
    std::string actionLabel = {};
    std::function<void()> action = {};
    // Two requests are equal when they show the same; what the action does is not compared.
    friend bool operator==(const DialogRequest& a, const DialogRequest& b) {
        return a.title == b.title && a.message == b.message && a.dismissLabel == b.dismissLabel &&
               a.actionLabel == b.actionLabel;
    }
};

// Shows modal messages over the game. The game supplies one in its own look; until then a service
// may only log what it would have shown.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    virtual void present(const DialogRequest& request) = 0;
};

// What the player is told when a link could not be opened; the link is put on the clipboard with it.
DialogRequest linkNotOpenedMessage(const TextCatalog& texts, std::string_view link);

// The system clipboard, text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view text) = 0;
};

// A clipboard that keeps the text in memory: headless runs and tests.
class MemoryClipboard final : public Clipboard {
public:
    void setText(std::string_view text) override { text_ = std::string(text); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace zenvi::platform
