// Sharing in the browser: downloads, navigator.share, and the clipboard with a dialog where it has none.
#include "platform/web/web_share_sheet.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <utility>

#include "platform/log_text.h"
#include "platform/platform_texts.h"
#include "platform/safe_file_stem.h"

namespace zenvi::platform::web {
namespace {

// The sheets alive, the pictures kept by name (each a promise of its PNG blob, or of null when encoding
// failed), and the helpers the calls below share.
EM_JS(void, zenvi_share_attach, (WebShareSheet * sheet, int attach), {
    const z = (Module.zenvi = Module.zenvi || {});
    if (!z.shareSheets) {
        z.shareSheets = new Set();
        z.sharePictures = new Map();
        // Requests end asynchronously, possibly after their sheet was destroyed. The set is
        // checked first, so the raw pointer goes back to C++ only while its sheet is attached.
        z.shareEnded = function(owner, request, succeeded) {
            if (z.shareSheets.has(owner)) Module._zenvi_share_ended(owner, request, succeeded ? 1 : 0);
        };
        z.shareDownload = function(blob, name) {
            const url = URL.createObjectURL(blob);
            const link = document.createElement("a");
            link.href = url;
            link.download = name;
            link.style.display = "none";
            document.body.appendChild(link);
            link.click();
            document.body.removeChild(link);
            // Some browsers read the blob only after click() returns.
            setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
        };
        // The promise resolves with null on an exception instead of rejecting, so those who wait
        // for it have a single failure to test: a missing blob.
        z.shareEncode = function(canvas) {
            return new Promise(function(resolve) {
                try {
                    // The return only leaves the executor; toBlob calls resolve later, with null
                    // if it could not encode.
                    if (canvas.toBlob) return canvas.toBlob(resolve, "image/png");
                    const url = canvas.toDataURL("image/png");
                    // Without toBlob the PNG comes as a base64 data URL: the part after the comma
                    // is decoded to one character per byte, then copied into a byte array.
                    const bytes = atob(url.slice(url.indexOf(",") + 1));
                    const data = new Uint8Array(bytes.length);
                    for (let i = 0; i < bytes.length; ++i) data[i] = bytes.charCodeAt(i);
                    resolve(new Blob([data], {type : "image/png"}));
                } catch (e) {
                    resolve(null);
                }
            });
        };
    }
    if (attach) z.shareSheets.add(sheet);
    else z.shareSheets.delete(sheet);
});

// Draws the frame (RGBA rows from the bottom) into a canvas, starts its PNG encoding and the download, and
// keeps it under the name; 0 when the page cannot make the canvas.
EM_JS(int, zenvi_share_capture, (WebShareSheet * sheet, int request, const char* namePtr,
                                 const std::uint8_t* pixels, int width, int height), {
    const z = Module.zenvi;
    const name = UTF8ToString(namePtr);
    let canvas = null;
    let context = null;
    try {
        canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        context = canvas.getContext("2d");
    } catch (e) {
        return 0;
    }
    if (!context) return 0;
    const image = context.createImageData(width, height);
    const rowBytes = width * 4;
    for (let y = 0; y < height; ++y) {
        // The source's last row becomes the canvas's first. With height 3 and width 2, rowBytes is
        // 8, so y = 0 reads at offset 16 and y = 2 at offset 0.
        const from = pixels + (height - 1 - y) * rowBytes;
        // subarray is only a view of the program's memory, while set copies it. The pixels
        // therefore need to live no longer than this call, though the encoding goes on after it.
        image.data.set(HEAPU8.subarray(from, from + rowBytes), y * rowBytes);
    }
    context.putImageData(image, 0, 0);
    const encoded = z.shareEncode(canvas);
    z.sharePictures.set(name, encoded);
    encoded.then(function(blob) {
        // A download that throws is only logged, so that shareEnded below still runs. The
        // request's success depends on the encoding alone, and the picture stays available for
        // sharing.
        try {
            if (blob) z.shareDownload(blob, name);
        } catch (e) {
            console.error("The screenshot " + name + " could not be offered as a download: " + e);
        }
        z.shareEnded(sheet, request, !!blob);
    });
    return 1;
});

// Drops the page's reference to the encoded picture. A share already started holds the promise
// itself and can still finish.
EM_JS(void, zenvi_share_forget, (const char* name), { Module.zenvi.sharePictures.delete(UTF8ToString(name)); });

// Starts navigator.share with the parts that are not empty (a picture by its kept name); 0 when the
// browser cannot share them, so that the caller falls back at once.
EM_JS(int, zenvi_share_start, (WebShareSheet * sheet, int request, const char* textPtr, const char* urlPtr,
                               const char* titlePtr, const char* picturePtr), {
    const z = Module.zenvi;
    if (!navigator.share) return 0;
    const data = {};
    const text = UTF8ToString(textPtr);
    const url = UTF8ToString(urlPtr);
    const title = UTF8ToString(titlePtr);
    const picture = UTF8ToString(picturePtr);
    if (text) data.text = text;
    if (url) data.url = url;
    if (title) data.title = title;
    const withFile = function(blob) {
        // The parts are merged into a new object, so the file used for the probe below never ends
        // up in the data that is really shared.
        return Object.assign({}, data, {files : [new File([blob], picture, {type : "image/png"})]});
    };
    const shareable = function(candidate) {
        try {
            return !navigator.canShare || navigator.canShare(candidate);
        } catch (e) {
            return false;
        }
    };
    let ready = null;
    if (picture) {
        // Without canShare a browser cannot say whether it takes files, so it is taken not to.
        const encoded = z.sharePictures.get(picture);
        // The caller needs its answer now, but the PNG may still be encoding. An empty file of the
        // same name and type stands in for it when canShare is asked.
        if (!encoded || !navigator.canShare || !shareable(withFile(new Blob([])))) return 0;
        ready = encoded.then(function(blob) {
            if (!blob) throw new Error("the picture could not be encoded");
            return withFile(blob);
        });
    } else {
        if (!shareable(data)) return 0;
        // Wrapped in a promise so that shares with and without a picture take the same path below.
        ready = Promise.resolve(data);
    }
    ready.then(function(shared) { return navigator.share(shared); })
        .then(function() { z.shareEnded(sheet, request, true); },
              function(error) { z.shareEnded(sheet, request, !!error && error.name === "AbortError"); });
    return 1;
});

}  // namespace

// The C name and the keep-alive mark let the page's script reach this as
// Module._zenvi_share_ended. The sheet must still be attached, which z.shareEnded checks before it
// calls.
extern "C" EMSCRIPTEN_KEEPALIVE void zenvi_share_ended(WebShareSheet* sheet, int request, int succeeded) {
    sheet->requestEnded(request, succeeded != 0);
}


WebShareSheet::WebShareSheet(Log& log, const TextCatalog& texts, std::function<Texture()> captureFrame,
                             Clipboard& clipboard, DialogPresenter& dialogs, std::function<std::string()> timestamp)
    : log_(log),
      texts_(texts),
      captureFrame_(std::move(captureFrame)),
      clipboard_(clipboard),
      dialogs_(dialogs),
      timestamp_(std::move(timestamp)) {
    zenvi_share_attach(this, 1);
}

WebShareSheet::~WebShareSheet() {
    // Goes to the page directly instead of through forget(), which would erase from kept_ while
    // this loop walks it.
    for (const std::string& name : kept_) zenvi_share_forget(name.c_str());
    zenvi_share_attach(this, 0);
}

void WebShareSheet::shareText(std::string_view text, std::string_view subject) {
    // The fallback may run long after this call returns, so it owns a copy of the text; the view's
    // characters may be gone by then.
    const std::string copied(text);
    startShare(text, {}, subject, {}, [this, copied] { copyAndTell(copied, words(kShareTextCopied)); });
}

void WebShareSheet::shareLink(std::string_view link, std::string_view subject) {
    const std::string copied(link);
    startShare({}, link, subject, {}, [this, copied] { copyAndTell(copied, words(kShareLinkCopied)); });
}

void WebShareSheet::shareImage(std::string_view imagePath, std::string_view message, std::string_view subject) {
    // Only names in kept_ have a picture on the page, so a name that was pushed out by newer
    // screenshots is refused like an unknown one.
    if (imagePath.empty() || !isKept(imagePath)) {
        log_.error("Refused to share " + quotedForLog(imagePath) + ": not a screenshot taken in this visit");
        presentShare(words(kSharePictureFailed));
        return;
    }
    const std::string name(imagePath);
    const std::string copied(message);
    // The encoding need not be finished: the page keeps a promise under the name, and the share
    // waits for it. If sharing fails, the message is copied and the dialog names the download.
    startShare(message, {}, subject, name, [this, name, copied] {
        copyAndTell(copied, texts_.format(kSharePictureDownloaded, {{"name", name}}));
    });
}

std::string WebShareSheet::captureScreen(std::string_view fileName) {
    // Without a capture function the frame is an empty Texture, which takes the same error path as
    // a frame that was never drawn.
    const Texture frame = captureFrame_ ? captureFrame_() : Texture();
    if (frame.empty()) {
        log_.error("Could not capture the screen for " + quotedForLog(fileName) + ": no frame has been drawn");
        return {};
    }
    return offered(frame, fileName);
}

std::string WebShareSheet::savePicture(const Texture& picture, std::string_view fileName) {
    if (picture.empty()) {
        log_.error("Could not save the picture " + quotedForLog(fileName) + ": it is empty");
        return {};
    }
    return offered(picture, fileName);
}

// Shared end of captureScreen and savePicture; the frame must not be empty. It returns the name
// before the PNG is encoded, so a later encoding failure shows only as a log line and as the name
// leaving kept_.
std::string WebShareSheet::offered(const Texture& frame, std::string_view fileName) {
    // The timestamp goes through the same filter: it is a name part like any other.
    const std::string name = freeName(safeFileStem(fileName) + "-" +
                                      safeFileStem(timestamp_ ? timestamp_() : screenshotTimestampNow()));
    // Registered before the page is called, because the page needs the number to report back. The
    // handler runs only if the encoding fails.
    const int request = nextRequest([this, name] {
        forget(name);
        log_.error("Could not encode the screenshot " + name + " as PNG");
    });
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(frame.pixels().data());
    if (!zenvi_share_capture(this, request, name.c_str(), pixels, frame.width(), frame.height())) {
        // After a 0 the page reports nothing for this request, so its handler is taken out here or
        // it would stay in running_.
        running_.erase(request);
        log_.error("Could not capture the screen for " + quotedForLog(fileName) + ": the page cannot make a picture");
        return {};
    }
    // The page reports through a promise, so never from within the call above; the name is
    // therefore in kept_ before the failure handler can try to forget it.
    keep(name);
    log_.info("Screenshot offered as the download " + name);
    return name;
}

void WebShareSheet::showAlert(std::string_view title, std::string_view message, std::string_view dismissLabel) {
    dialogs_.present({std::string(title), std::string(message), std::string(dismissLabel)});
    log_.info(std::string(title) + ": " + std::string(message));
}

void WebShareSheet::requestEnded(int request, bool succeeded) {
    // The entry leaves the map before its handler runs, so each request ends once and a handler
    // may change running_. An unknown number gives an empty node and is ignored.
    auto ended = running_.extract(request);
    if (ended.empty() || succeeded) return;
    ended.mapped()();
}

void WebShareSheet::startShare(std::string_view text, std::string_view link, std::string_view subject,
                               std::string_view pictureName, std::function<void()> fallback) {
    // running_ gets its own copy of the fallback, so the parameter can still be called after the
    // entry is erased below.
    const int request = nextRequest(fallback);
    // The page reads up to a terminating zero, which a string_view does not promise; these strings
    // add it and last through the call.
    const std::string textArg(text), linkArg(link), subjectArg(subject), pictureArg(pictureName);
    if (zenvi_share_start(this, request, textArg.c_str(), linkArg.c_str(), subjectArg.c_str(), pictureArg.c_str()))
        return;
    // Erased before the fallback runs here, so it cannot run a second time through requestEnded.
    running_.erase(request);
    fallback();
}

// The clipboard is filled before the dialog is presented, as the dialog tells the player about the
// copy.
void WebShareSheet::copyAndTell(std::string_view copied, std::string message) {
    clipboard_.setText(copied);
    presentShare(std::move(message));
}

void WebShareSheet::presentShare(std::string message) {
    dialogs_.present({words(kShareTitle), std::move(message), words(kShareDismiss)});
}

// With "a-b.png" kept, the stem "a-b" gives "a-b-2.png", then "a-b-3.png". The search ends because
// kept_ holds at most kMaxKeptPictures names, and a name dropped from it may be given again.
std::string WebShareSheet::freeName(const std::string& stem) const {
    std::string name = stem + ".png";
    for (int attempt = 2; isKept(name); ++attempt) name = stem + "-" + std::to_string(attempt) + ".png";
    return name;
}

bool WebShareSheet::isKept(std::string_view name) const {
    return std::find(kept_.begin(), kept_.end(), name) != kept_.end();
}

void WebShareSheet::keep(std::string name) {
    kept_.push_back(std::move(name));
    // New names go to the back, so the front is the oldest: the ninth picture pushes out the
    // first.
    if (kept_.size() > kMaxKeptPictures) forget(kept_.front());
}

// Takes the name by value because keep() passes kept_.front(), an element that the erase below
// destroys.
void WebShareSheet::forget(std::string name) {
    const auto it = std::find(kept_.begin(), kept_.end(), name);
    // Not an error: a picture may have been pushed out by newer ones before its encoding failed.
    if (it == kept_.end()) return;
    zenvi_share_forget(name.c_str());
    kept_.erase(it);
}

// Numbers start at 1 and rise with each request, so a late report cannot hit the handler of a
// newer one.
int WebShareSheet::nextRequest(std::function<void()> onFailure) {
    running_.emplace(++lastRequest_, std::move(onFailure));
    return lastRequest_;
}

}  // namespace zenvi::platform::web
