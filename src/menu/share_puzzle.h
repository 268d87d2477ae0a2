// SharePuzzle: shares a text, a link, a saved screenshot or a fresh one through the system's share sheet.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace zenvi::menu {

class SharePuzzle final : public platform::ComponentOf<SharePuzzle> {
  public:
    static constexpr std::string_view kClassName = "SharePuzzle";
    using ComponentOf::ComponentOf;

    std::string TwoStepScreenshotName = "Zenvi_Puzzles";
    std::string OneStepScreenshotName = "Zenvi_Puzzles";
    std::string TwoStepScreenshotPath;  // the screenshot saved last by this component; empty before the first
    std::string sampleMessage = "#Zenvi_Puzzles https://zenvi.games/ios https://zenvi.games/android";
    std::string sampleText;  // empty: the game's own words, in the player's language
    std::string sampleURL = "https://#";

    void visitFields(platform::FieldVisitor& v) override;

    // Bound to the share buttons; the share sheet reports nothing back, so a cancelled share changes nothing.
    void ShareText();
    void ShareURL();
    void SaveScreenshot();
    // Shares the screenshot saved last, or asks the player to save one first.
    void ShareScreenshot();
    void OneStepSharing();

  private:
    // Both capture once the frame is drawn completely, and end with the scene object.
    platform::Routine CRSaveScreenshot();
    platform::Routine CROneStepSharing();
    // The native alerts of sharing: one title, one dismiss button.
    void alert(std::string_view message);
};

}  // namespace zenvi::menu
