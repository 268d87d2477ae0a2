// Sharing on the desktop: screenshots saved to the pictures folder, texts and links put on the clipboard,
// and a dialog that tells the player where things went.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/safe_file_stem.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/texture.h"

namespace zenvi::platform::desktop {


class DesktopShareSheet final : public ShareSheet {
public:
    using FolderOpener = std::function<void(const std::filesystem::path&)>;

    // captureFrame gives the frame as last drawn (empty when there is none); timestamp names the files;
    // openFolder, when given, lets the messages about a saved picture offer to open its folder; the texts
    // are the player's language, in which the messages are told.
    DesktopShareSheet(Log& log, const TextCatalog& texts, std::filesystem::path folder, std::function<Texture()> captureFrame,
                      Clipboard& clipboard, DialogPresenter& dialogs, std::function<std::string()> timestamp,
                      FolderOpener openFolder = {});

    // Copies the text to the clipboard and says so; the subject has no use on the desktop.
    void shareText(std::string_view text, std::string_view subject) override;
    // Copies the link to the clipboard and says so.
    void shareLink(std::string_view link, std::string_view subject) override;
    // Takes only a file inside the folder: copies the message to the clipboard and says where the
    // picture is; anything else is an error line and a dialog that the picture could not be shared.
    void shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) override;
    // Saves the frame as folder/<safe name>-<timestamp>.png ("-2", "-3"… when taken), never replacing a
    // file; the path, or "" and one error line. Presents nothing.
    std::string captureScreen(std::string_view fileName) override;
    // The picture saved as a screenshot is; an empty picture saves nothing.
    std::string savePicture(const Texture& picture, std::string_view fileName) override;
    // Presents the alert as given and logs "<title>: <message>"; an alert that names the picture saved
    // last also offers to open its folder. Right after a failed capture it presents the failure instead,
    // since the alert would announce a file that is not there.
    void showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) override;

private:
    void presentShare(std::string_view id, bool aboutSavedPicture = false);
    void presentShareText(std::string message, bool aboutSavedPicture);
    void offerFolder(DialogRequest& request) const;
    std::string savedFrame(const Texture& frame, std::string_view fileName);

    Log& log_;
    const TextCatalog& texts_;
    const std::filesystem::path folder_;
    const std::function<Texture()> captureFrame_;
    Clipboard& clipboard_;
    DialogPresenter& dialogs_;
    const std::function<std::string()> timestamp_;
    const FolderOpener openFolder_;
    std::string lastSaved_;
    bool captureFailed_ = false;  // the last capture failed and nothing has been presented since
};

}  // namespace zenvi::platform::desktop
