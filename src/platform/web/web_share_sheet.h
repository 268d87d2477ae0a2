// Sharing in the browser: screenshots offered as downloads, the system's share sheet where the browser
// has one, else the clipboard and a dialog that tells the player where things went.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/log.h"
#include "platform/safe_file_stem.h"
#include "platform/services.h"
#include "platform/texture.h"

namespace zenvi::platform::web {

// A screenshot's "path" is the name of its download; the page keeps the newest kMaxKeptPictures of them
// so that shareImage can hand the same picture to the share sheet.
class WebShareSheet final : public ShareSheet {
  public:
    static constexpr std::size_t kMaxKeptPictures = 8;

    // captureFrame gives the frame as last drawn (empty when there is none); timestamp names the files; the
    // texts are the player's language, in which the dialogs are told.
    WebShareSheet(Log& log, const TextCatalog& texts, std::function<Texture()> captureFrame, Clipboard& clipboard,
                  DialogPresenter& dialogs, std::function<std::string()> timestamp = screenshotTimestampNow);
    // Shares still in flight no longer report to a sheet that is gone.
    ~WebShareSheet() override;
    WebShareSheet(const WebShareSheet&) = delete;
    WebShareSheet& operator=(const WebShareSheet&) = delete;

    // Through navigator.share where the browser can share a text, else to the clipboard with a dialog.
    void shareText(std::string_view text, std::string_view subject) override;
    // Through navigator.share where the browser can share a link, else to the clipboard with a dialog.
    void shareLink(std::string_view link, std::string_view subject) override;
    // Takes only a name captureScreen gave: through navigator.share with the file and the message where
    // the browser can share files, else the message goes to the clipboard and a dialog says that the
    // picture was downloaded. Any other name is an error line and a dialog that it could not be shared.
    void shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) override;
    // Encodes the frame as PNG and offers it as the download "<safe name>-<timestamp>.png" ("-2", "-3"…
    // while the page keeps a picture of that name); the name, or "" and one error line. Presents nothing.
    std::string captureScreen(std::string_view fileName) override;
    // The picture offered as a download as a screenshot is.
    std::string savePicture(const Texture& picture, std::string_view fileName) override;
    // Presents the alert as given and logs "<title>: <message>".
    void showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) override;

    // Called from JavaScript when a request it ran asynchronously has ended; a share the player cancelled
    // counts as succeeded, a failed one falls back as when the browser cannot share at all.
    void requestEnded(int request, bool succeeded);

  private:
    // Starts navigator.share with the parts that are not empty; runs the fallback at once when the browser
    // cannot share them, or later when the share fails.
    void startShare(std::string_view text, std::string_view link, std::string_view subject,
                    std::string_view pictureName, std::function<void()> fallback);
    void copyAndTell(std::string_view copied, std::string message);
    void presentShare(std::string message);
    std::string words(std::string_view id) const { return std::string(texts_.text(id)); }
    std::string offered(const Texture& picture, std::string_view fileName);
    std::string freeName(const std::string& stem) const;
    bool isKept(std::string_view name) const;
    void keep(std::string name);
    void forget(std::string name);
    int nextRequest(std::function<void()> onFailure);

    Log& log_;
    const TextCatalog& texts_;
    const std::function<Texture()> captureFrame_;
    Clipboard& clipboard_;
    DialogPresenter& dialogs_;
    const std::function<std::string()> timestamp_;
    std::deque<std::string> kept_;                  // oldest first, as the page keeps them
    std::map<int, std::function<void()>> running_;  // what to do if the request fails
    int lastRequest_ = 0;
};

}  // namespace zenvi::platform::web
