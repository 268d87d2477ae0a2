// Sharing through the platform's share sheet; the screenshot routines wait for the end of the frame.
#include "menu/share_puzzle.h"

#include "platform/engine.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::menu {

void SharePuzzle::ShareText() {
    const std::string shared =
        sampleText.empty() ? std::string(text::texts(engine()).text(text::MenuSharedText)) : sampleText;
    engine().services().shareSheet->shareText(shared, "");
}

void SharePuzzle::ShareURL() { engine().services().shareSheet->shareLink(sampleURL, ""); }

void SharePuzzle::SaveScreenshot() { startRoutine(CRSaveScreenshot()); }

void SharePuzzle::OneStepSharing() { startRoutine(CROneStepSharing()); }

void SharePuzzle::ShareScreenshot() {
    if (TwoStepScreenshotPath.empty()) {
        alert(text::texts(engine()).text(text::MenuSaveScreenshotFirst));
        return;
    }
    engine().services().shareSheet->shareImage(TwoStepScreenshotPath, sampleMessage, "");
}

platform::Routine SharePuzzle::CRSaveScreenshot() {
    co_await platform::WaitEndOfFrame{};
    // A failed capture leaves the path empty, so a later share asks for a screenshot again.
    TwoStepScreenshotPath = engine().services().shareSheet->captureScreen(TwoStepScreenshotName);
    alert(text::texts(engine()).format(text::MenuScreenshotSaved, {{"path", TwoStepScreenshotPath}}));
}

platform::Routine SharePuzzle::CROneStepSharing() {
    co_await platform::WaitEndOfFrame{};
    platform::ShareSheet& sheet = *engine().services().shareSheet;
    const std::string path = sheet.captureScreen(OneStepScreenshotName);
    // Without a file there is nothing to offer; the player simply sees no share sheet.
    if (path.empty()) {
        engine().log().info("The screenshot \"" + OneStepScreenshotName +
                            "\" could not be captured; nothing was shared");
        co_return;
    }
    sheet.shareImage(path, sampleMessage, "");
}

void SharePuzzle::alert(std::string_view message) {
    const platform::TextCatalog& words = text::texts(engine());
    engine().services().shareSheet->showAlert(words.text(text::MenuShareAlertTitle), message,
                                              words.text(text::MenuShareAlertDismiss));
}

void SharePuzzle::visitFields(platform::FieldVisitor& v) {
    v.field("TwoStepScreenshotName", TwoStepScreenshotName);
    v.field("OneStepScreenshotName", OneStepScreenshotName);
    v.field("TwoStepScreenshotPath", TwoStepScreenshotPath);
    v.field("sampleMessage", sampleMessage);
    v.field("sampleText", sampleText);
    v.field("sampleURL", sampleURL);
}

}  // namespace zenvi::menu
