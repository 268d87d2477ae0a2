// Sharing on the desktop: screenshots to the pictures folder, texts and links to the clipboard.
#include "platform/desktop/desktop_share_sheet.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <system_error>
#include <vector>

#include "platform/desktop/pictures_folder.h"
#include "platform/desktop/unique_fd.h"
#include "platform/log_text.h"
#include "platform/platform_texts.h"
#include "platform/png.h"
#include "platform/safe_file.h"

namespace zenvi::platform::desktop {
namespace {

constexpr int kMaxNameAttempts = 1000;

std::filesystem::path candidate(const std::filesystem::path& folder, std::string_view stem, int attempt) {
    std::string name(stem);
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return folder / (name + ".png");
}

// A new file made for one screenshot and still open, so nothing can take its place before it is written.
struct ReservedFile {
    std::filesystem::path path;
    UniqueFd fd;
};

// Creates a file of a name not taken yet in the folder (made when missing), open for writing; nothing,
// and the reason, when none could be.
std::optional<ReservedFile> reserveFile(const std::filesystem::path& folder, std::string_view stem,
                                        std::string* reason) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        *reason = "cannot make the folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::filesystem::path file = candidate(folder, stem, attempt);
        // Nothing that stands at that name (a link included) is written through.
        UniqueFd fd = createNewFile(file);
        if (fd) return ReservedFile{file, std::move(fd)};
        if (errno != EEXIST) {
            *reason = "cannot create " + file.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    *reason = "every name for " + std::string(stem) + " in " + folder.string() + " is taken";
    return std::nullopt;
}

// The canonical path of the file once the frame is in it; empty, and the file gone, on failure. The
// frame goes through the descriptor that made the file, never through a name that could be swapped.
std::filesystem::path writtenInto(const ReservedFile& file, const std::filesystem::path& folder,
                                  const Texture& frame, std::string* reason) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(file.path, ec);
    if (ec || !isInsideFolder(canonical, folder)) {
        *reason = file.path.string() + " does not lie inside " + folder.string();
    } else {
        const std::vector<std::uint8_t> png = encodePng(frame);
        if (writeAll(file.fd, {reinterpret_cast<const char*>(png.data()), png.size()}, reason)) return canonical;
    }
    std::filesystem::remove(file.path, ec);
    return {};
}

}  // namespace


DesktopShareSheet::DesktopShareSheet(Log& log, const TextCatalog& texts, std::filesystem::path folder,
                                     std::function<Texture()> captureFrame, Clipboard& clipboard, DialogPresenter& dialogs,
                                     std::function<std::string()> timestamp, FolderOpener openFolder)
    : log_(log),
      texts_(texts),
      folder_(std::move(folder)),
      captureFrame_(std::move(captureFrame)),
      clipboard_(clipboard),
      dialogs_(dialogs),
      timestamp_(std::move(timestamp)),
      openFolder_(std::move(openFolder)) {}

void DesktopShareSheet::shareText(std::string_view text, std::string_view) {
    clipboard_.setText(text);
    presentShare(kShareTextCopied);
}

void DesktopShareSheet::shareLink(std::string_view link, std::string_view) {
    clipboard_.setText(link);
    presentShare(kShareLinkCopied);
}

void DesktopShareSheet::shareImage(std::string_view imagePath, std::string_view message, std::string_view) {
    const std::filesystem::path path(imagePath);
    std::error_code ec;
    if (imagePath.empty() || !std::filesystem::is_regular_file(path, ec) || !isInsideFolder(path, folder_)) {
        log_.error("Refused to share " + quotedForLog(imagePath) + ": not a picture in " + folder_.string());
        presentShare(kSharePictureFailed);
        return;
    }
    const std::filesystem::path shown = std::filesystem::canonical(path, ec);
    clipboard_.setText(message);
    presentShareText(texts_.format(kSharePictureSaved, {{"path", (ec ? path : shown).string()}}), true);
}

std::string DesktopShareSheet::captureScreen(std::string_view fileName) {
    const Texture frame = captureFrame_ ? captureFrame_() : Texture();
    if (frame.empty()) {
        log_.error("Could not capture the screen for " + quotedForLog(fileName) + ": no frame has been drawn");
        captureFailed_ = true;
        return {};
    }
    std::string saved = savedFrame(frame, fileName);
    captureFailed_ = saved.empty();
    return saved;
}

std::string DesktopShareSheet::savePicture(const Texture& picture, std::string_view fileName) {
    if (picture.empty()) {
        log_.error("Could not save the picture " + quotedForLog(fileName) + ": it is empty");
        return {};
    }
    return savedFrame(picture, fileName);
}

void DesktopShareSheet::showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) {
    // The alert that follows a failed capture would announce a file that is not there: say it failed.
    if (std::exchange(captureFailed_, false)) {
        presentShare(kShareCaptureFailed);
        return;
    }
    DialogRequest request{std::string(title), std::string(message), std::string(dismissLabel), {}, {}};
    if (!lastSaved_.empty() && message.find(lastSaved_) != std::string_view::npos) offerFolder(request);
    dialogs_.present(request);
    log_.info(std::string(title) + ": " + std::string(message));
}

void DesktopShareSheet::presentShare(std::string_view id, bool aboutSavedPicture) {
    presentShareText(std::string(texts_.text(id)), aboutSavedPicture);
}

void DesktopShareSheet::presentShareText(std::string message, bool aboutSavedPicture) {
    captureFailed_ = false;  // whatever is presented now says what happened
    DialogRequest request{std::string(texts_.text(kShareTitle)), std::move(message),
                          std::string(texts_.text(kShareDismiss)), {}, {}};
    if (aboutSavedPicture) offerFolder(request);
    dialogs_.present(request);
}

void DesktopShareSheet::offerFolder(DialogRequest& request) const {
    if (!openFolder_) return;
    request.actionLabel = texts_.text(kShareOpenFolder);
    request.action = [open = openFolder_, folder = folder_] { open(folder); };
}

std::string DesktopShareSheet::savedFrame(const Texture& frame, std::string_view fileName) {
    // The timestamp goes through the same filter: it is a name part like any other.
    const std::string stem =
        safeFileStem(fileName) + "-" + safeFileStem(timestamp_ ? timestamp_() : screenshotTimestampNow());
    std::string reason;
    if (const auto file = reserveFile(folder_, stem, &reason)) {
        if (const std::filesystem::path saved = writtenInto(*file, folder_, frame, &reason); !saved.empty()) {
            log_.info("Screenshot saved at " + saved.string());
            lastSaved_ = saved.string();
            return saved.string();
        }
    }
    log_.error("Could not save the screenshot " + quotedForLog(fileName) + ": " + reason);
    return {};
}

}  // namespace zenvi::platform::desktop
