// The game's dialog: a long path wraps inside the panel with every character kept, the buttons sit below
// the message, and the second button runs its action before the dialog goes.
#include "scenes/dialog_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/freetype/freetype_text.h"
#include "platform/widgets.h"
#include "scenes/game_assets.h"
#include "scenes/style.h"

namespace zenvi::testing {
namespace {

using platform::Rect;

// Wrapping may put a break where a space was, or inside a long word that has no space. With breaks
// and spaces taken out of both texts, equality means that the other characters are all there and
// in the same order.
std::string withoutBreaksOrSpaces(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
    return text;
}

// Splits at each newline and keeps empty lines: "a\n\nb" gives "a", "" and "b", and an empty text
// gives one empty line. The part after the last newline is added once the loop has ended.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t newline; (newline = text.find('\n', at)) != std::string::npos; at = newline + 1)
        lines.push_back(text.substr(at, newline - at));
    lines.push_back(text.substr(at));
    return lines;
}

// Shared edges count as inside, so a part that exactly fills its container passes.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The driver is built on the engine, and the dialogs are attached to it, so the engine must be
// declared before both and is destroyed after them.
struct DialogOverlayTest : ::testing::Test {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    scenes::DialogOverlay dialogs;

    // Loads an empty scene afresh on each call, so a test may show several dialogs in turn. The
    // screen size is set before the dialog is presented, as the layout depends on it, and the
    // short run gives the frames in which it is laid out.
    void show(int width, int height, const platform::DialogRequest& request) {
        engine.sceneRegistry().add("Here", [](platform::Scene&) {});
        // A failed ASSERT leaves this function but not the test that called it, which is why
        // callers still check that the parts exist.
        ASSERT_TRUE(driver.load("Here"));
        engine.screen().setSize(width, height);
        dialogs.attach(engine, assets);
        dialogs.present(request);
        driver.runFor(0.05f);
    }
    // The panel itself for "", else the part of that name on it.
    platform::SceneObject* part(const std::string& name) const {
        return driver.object(name.empty() ? "SystemDialog/Panel" : "SystemDialog/Panel/" + name);
    }
    template <class G>
    Rect rectOf(const std::string& name) const {
        // Requires that the part is there and carries the component G; neither is checked here, so
        // test for an optional part such as "Action" first.
        return part(name)->getComponent<G>()->screenRect();
    }
};

TEST_F(DialogOverlayTest, ALongPathWrapsInsideThePanelAboveTheButtonsWithNothingCut) {
    const std::string saved = "A new screenshot was saved at /home/player-with-a-long-name/Pictures/Zenvi Puzzles/"
                              "Zenvi_Puzzles-20261225-181530.png";
    struct Case {
        const char* name;
        int width, height;
        std::string message;
        std::string action;
    };
    // The cases cover both screen shapes, with and without a second button, and texts that are
    // hard to wrap: paths with long stretches free of spaces, a text with its own line break, and
    // wide Latin and Cyrillic letters that need more room per character.
    const std::vector<Case> cases = {
        {"a short message in portrait", 1080, 1920, "Please save a screenshot first.", ""},
        {"the saved alert in portrait, with the folder", 1080, 1920, saved, "Открыть папку"},
        {"the saved alert in landscape, with the folder", 1920, 1080, saved, "Открыть папку"},
        {"a shared picture in landscape", 1920, 1080,
         "Картинка сохранена в файле /home/игрок/Изображения/Zenvi Puzzles/Zenvi_Puzzles-20261225-181530.png.\n"
         "Сообщение к ней скопировано в буфер обмена.",
         "Открыть папку"},
        {"wide letters and digits in portrait", 1080, 1920,
         "Сохранено в /home/mmmmwwwwMMMMWWWW/ЖЖЖЖЩЩЩЩШШШШ/0000000000000000000000.png", ""},
    };
    std::string error;
    using platform::freetype::FreeTypeTextRasterizer;
    // The font comes from the machine running the test, so it may be missing. The result is then
    // null, and the loop skips just the width check.
    const auto font = FreeTypeTextRasterizer::open(FreeTypeTextRasterizer::defaultFont(false),
                                                   FreeTypeTextRasterizer::defaultFont(true), &error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An action is passed even when its label is empty, so the cases show that the label
        // decides whether the second button appears.
        show(c.width, c.height, {"Alert", c.message, "OK", c.action, [] {}});
        ASSERT_NE(part("Message"), nullptr);
        const platform::Text& message = *part("Message")->getComponent<platform::Text>();
        EXPECT_EQ(withoutBreaksOrSpaces(message.text), withoutBreaksOrSpaces(c.message)) << "nothing is cut";
        const Rect panel = rectOf<platform::Image>("");
        const Rect text = message.screenRect();
        const Rect dismiss = rectOf<platform::Image>("Dismiss");
        EXPECT_TRUE(inside(panel, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}))
            << panel.x << " " << panel.y << " " << panel.width << " " << panel.height << "\n" << message.text;
        EXPECT_TRUE(inside(text, panel));
        EXPECT_TRUE(inside(dismiss, panel));
        // Screen y grows upwards here: the message must start above the top edge of the button,
        // and its own top edge must not pass the bottom of the title. The title check allows for
        // one unit of overlap so that rounding does not fail it.
        EXPECT_GT(text.y, dismiss.y + dismiss.height) << "the message stays clear of the button";
        EXPECT_LT(text.y + text.height, rectOf<platform::Text>("Title").y + 1.0f) << "and of the title";
        EXPECT_EQ(part("Action") != nullptr, !c.action.empty());
        if (part("Action") != nullptr) {
            const Rect action = rectOf<platform::Image>("Action");
            EXPECT_GT(text.y, action.y + action.height);
            EXPECT_TRUE(inside(action, panel));
            // The buttons may be stacked, with the action above, or side by side, with the action
            // to the right. Either arrangement passes.
            const bool apart = action.y > dismiss.y + dismiss.height || action.x > dismiss.x + dismiss.width;
            EXPECT_TRUE(apart) << "the two buttons do not overlap";
        }
        if (!font) continue;  // without the desktop's font the widths cannot be measured
        const int pixels = static_cast<int>(scenes::fontSize(scenes::TextSize::Body));
        // Measures each wrapped line with the real font at the body text size. A wrap based on a
        // guess at letter widths would fail here on the line of wide letters.
        for (const std::string& line : linesOf(message.text))
            EXPECT_LE(static_cast<float>(font->lineWidth(line, pixels, false)), text.width) << line;
    }
}

// Each round opens a new dialog. The action must run exactly once when its button is pressed and
// not at all on dismissal, and in both rounds the whole dialog object is gone a few frames later.
TEST_F(DialogOverlayTest, TheActionRunsAndBothButtonsCloseTheDialog) {
    for (const bool pressAction : {true, false}) {
        SCOPED_TRACE(pressAction ? "the action" : "dismiss");
        // The action holds this counter by reference, so the dialog must be closed before the
        // round ends.
        int ran = 0;
        show(1080, 1920, {"Поделиться", "Картинка сохранена.", "Хорошо", "Открыть папку", [&ran] { ++ran; }});
        part(pressAction ? "Action" : "Dismiss")->getComponent<platform::Button>()->click();
        driver.runFor(0.05f);
        EXPECT_EQ(ran, pressAction ? 1 : 0);
        EXPECT_EQ(driver.object("SystemDialog"), nullptr);
    }
}

}  // namespace
}  // namespace zenvi::testing
