// The rate prompt's schedule, sharing through the share sheet, and the store links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menu/puzzle_start_counter.h"
#include "menu/rate_us.h"
#include "menu/share_puzzle.h"
#include "menu/url_open.h"
#include "platform/engine.h"
#include "platform/fake_services.h"
#include "engine_with_fakes.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::ShareAction;
using platform::ShareCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Base of the fixtures below. Settings in the store outlive a scene, so a test can load several
// scenes one after another and watch what they leave behind.
struct RateShareTest : ::testing::Test {
    // Must stay declared before the engine: members are initialised in order, and the engine's
    // initialiser moves the services out of this one.
    platform::FakeServices fakes;  // the engine owns the fakes; these typed pointers only observe them
    Engine engine{withServices(std::move(fakes.services))};

    // Loads a scene and runs its first frame, so that its components have started.
    void load(std::function<void(Scene&)> build) {
        // Each load registers its builder under the same name, and tests that load repeatedly
        // count on the newest one being used. ASSERT_TRUE returns from the enclosing function,
        // which is why load returns void.
        engine.sceneRegistry().add("here", std::move(build));
        ASSERT_TRUE(engine.loadSceneNow("here"));
        engine.step(0.0f);
    }
    // The fallback -1 tells a key that was never written from a stored 0.
    std::int32_t stored(std::string_view key) { return engine.store().getInt(key, -1); }
};

// ---- Rate prompt --------------------------------------------------------------------------------

struct RateUsTest : RateShareTest {
    // What the start-up writes before the menu is reached.
    void startApplication(std::int32_t rateIt) {
        // Clearing the store first keeps one case's RateIt and RatePuzzle out of the next.
        engine.store().deleteAll();
        engine.store().setInt("RateIt", rateIt);
        engine.store().setInt("RatePuzzle", 0);
    }
    // Static, so it can be handed over as a scene builder without an object; one test registers it
    // directly to separate creation from the first frame.
    static void buildPuzzleScene(Scene& s) {
        s.createObject("Counter").addComponent<menu::PuzzleStartCounter>();
    }
    void startPuzzleScene() { load(buildPuzzleScene); }
    // Starts a scene whose RateUs has a hidden panel; true when the panel is shown.
    bool startRateUs() {
        // Filled in by the builder while load runs, then read after the first frame has given
        // RateUs its chance.
        SceneObject* panel = nullptr;
        load([&](Scene& s) {
            panel = &s.createObject("RateUsPanel");
            // Hidden beforehand, so a visible panel can only be the work of the component under
            // test. The panel is also assigned during the build, before the component starts.
            panel->setActive(false);
            s.createObject("Rate").addComponent<menu::RateUs>().RateUsObject = panel;
        });
        return panel->activeSelf();
    }
};

TEST_F(RateUsTest, PromptShowsFromTheThirdStartOnceTwoPuzzleScenesHaveStarted) {
    struct Case {
        const char* what;
        std::int32_t rateIt;
        int puzzleScenes;
        bool shown;
        std::int32_t rateItAfter;
    };
    // The cases pin both conditions: RateIt of at least 3 but below 99, and two puzzle scenes. A
    // RateIt of 2 fails even with ten scenes, 98 still prompts, and 99 marks the prompt as done.
    const std::vector<Case> cases = {
        {"third start, one puzzle scene", 3, 1, false, 3},
        {"third start, two puzzle scenes", 3, 2, true, 99},
        {"second start, ten puzzle scenes", 2, 10, false, 2},
        {"98th start, two puzzle scenes", 98, 2, true, 99},
        {"already retired, ten puzzle scenes", 99, 10, false, 99},
    };
    for (const Case& c : cases) {
        startApplication(c.rateIt);
        for (int i = 0; i < c.puzzleScenes; ++i) startPuzzleScene();
        // Checked before RateUs runs, so a wrong count is reported as the counter's and not as a
        // missing panel.
        EXPECT_EQ(stored("RatePuzzle"), c.puzzleScenes) << c.what;
        EXPECT_EQ(startRateUs(), c.shown) << c.what;
        // Showing the panel writes 99; a start that does not show it must leave RateIt as it was.
        EXPECT_EQ(stored("RateIt"), c.rateItAfter) << c.what;
    }
}

TEST_F(RateUsTest, PromptShowsOnlyOnceInTheLifeOfTheSavedState) {
    startApplication(3);
    startPuzzleScene();
    // With RatePuzzle at 1 nothing shows and RateIt stays 3, so the prompt is still due when the
    // next scene raises the count to 2.
    EXPECT_FALSE(startRateUs());
    startPuzzleScene();
    EXPECT_TRUE(startRateUs());
    EXPECT_EQ(stored("RateIt"), 99);
    startPuzzleScene();
    // The count is now 3, enough by itself; it is the 99 in RateIt that keeps the panel hidden.
    EXPECT_FALSE(startRateUs());
    EXPECT_EQ(stored("RateIt"), 99);
}

TEST_F(RateUsTest, CounterStoresOneMoreThanItReadWhenCreated) {
    startApplication(3);
    engine.store().setInt("RatePuzzle", 4);
    // Goes round load, which would run the first frame at once and leave no moment to change the
    // store between creation and start.
    engine.sceneRegistry().add("puzzle", buildPuzzleScene);
    ASSERT_TRUE(engine.loadSceneNow("puzzle"));
    engine.store().setInt("RatePuzzle", 40);  // written between creation and start: not seen
    engine.step(0.0f);
    // The 4 read at creation gives 5; reading again at the start would have given 41.
    EXPECT_EQ(stored("RatePuzzle"), 5);
}

TEST_F(RateUsTest, RateUsStartingAfterTheCounterInAPuzzleSceneSeesTheNewCount) {
    startApplication(3);
    // One below the threshold: the panel appears only if the counter, created first, has stored 2
    // before RateUs looks, both within the same first frame.
    engine.store().setInt("RatePuzzle", 1);
    SceneObject* panel = nullptr;
    load([&](Scene& s) {
        s.createObject("Counter").addComponent<menu::PuzzleStartCounter>();
        panel = &s.createObject("RateUsPanel");
        panel->setActive(false);
        s.createObject("Rate").addComponent<menu::RateUs>().RateUsObject = panel;
    });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(stored("RateIt"), 99);
}

// ---- SharePuzzle --------------------------------------------------------------------------------

constexpr std::string_view kMessage = "#Zenvi_Puzzles https://zenvi.games/ios https://zenvi.games/android";

// The share sheet calls the component is expected to make.
ShareCall alert(std::string message) { return {ShareAction::Alert, {"Alert", std::move(message), "OK"}}; }
ShareCall capture(std::string name) { return {ShareAction::CaptureScreen, {std::move(name)}}; }
// The image goes out with the fixed message and an empty last argument.
ShareCall image(std::string path) {
    return {ShareAction::Image, {std::move(path), std::string(kMessage), ""}};
}
// The path is appended as it is, so an empty one leaves a message that ends after "at ".
ShareCall savedAt(const std::string& path) { return alert("A new screenshot was saved at " + path); }

struct SharePuzzleTest : RateShareTest {
    menu::SharePuzzle* share = nullptr;

    // Gives each test a started component. The pointer belongs to the loaded scene, so a test that
    // loads another must set it again.
    SharePuzzleTest() {
        load([this](Scene& s) { share = &s.createObject("Share").addComponent<menu::SharePuzzle>(); });
    }
    // The list grows for the whole test and is never cleared here, so tests compare it in full,
    // from a remembered size, or from its end.
    const std::vector<ShareCall>& calls() const { return fakes.shareSheet->calls(); }
    // Saves into the folder; the capture waits for the end of a frame.
    void saveInto(std::string folder) {
        fakes.shareSheet->setCaptureFolder(std::move(folder));
        share->SaveScreenshot();
        // Without this frame the capture would still be pending and no path would be stored.
        engine.step(0.0f);
    }
};

TEST_F(SharePuzzleTest, ShareScreenshotBeforeAnySaveAsksForOne) {
    share->ShareScreenshot();
    EXPECT_THAT(calls(), ElementsAre(alert("Please save a screenshot first.")));
}

TEST_F(SharePuzzleTest, SaveCapturesOnceTheFrameIsDrawnAndTellsWhere) {
    share->SaveScreenshot();
    // Asking for a save makes no call yet; the capture and its alert both come with the next
    // frame.
    EXPECT_THAT(calls(), IsEmpty());
    engine.step(0.0f);
    EXPECT_THAT(calls(), ElementsAre(capture("Zenvi_Puzzles"), savedAt("/fake/Zenvi_Puzzles.png")));
    EXPECT_EQ(share->TwoStepScreenshotPath, "/fake/Zenvi_Puzzles.png");
}

TEST_F(SharePuzzleTest, TwoSavesThenShareSharesTheSecondWithTheMessage) {
    saveInto("/first");
    saveInto("/second");
    // Both saves use the same file name, so the folder alone shows that the later path replaced
    // the earlier.
    share->ShareScreenshot();
    EXPECT_THAT(calls(), ElementsAre(capture("Zenvi_Puzzles"), savedAt("/first/Zenvi_Puzzles.png"),
                                     capture("Zenvi_Puzzles"), savedAt("/second/Zenvi_Puzzles.png"),
                                     image("/second/Zenvi_Puzzles.png")));
}

TEST_F(SharePuzzleTest, OneStepSharingSharesAFreshScreenshotAndKeepsTheSavedPath) {
    saveInto("/saved");
    // The save has already made two calls, a capture and an alert; what OneStepSharing adds is
    // counted from here.
    const std::size_t before = calls().size();
    share->OneStepScreenshotName = "OneStep";
    fakes.shareSheet->setCaptureFolder("/fresh");
    share->OneStepSharing();
    EXPECT_EQ(calls().size(), before);
    engine.step(0.0f);
    const std::vector<ShareCall> added(calls().begin() + before, calls().end());
    EXPECT_THAT(added, ElementsAre(capture("OneStep"), image("/fresh/OneStep.png")));
    // The one-step path is used for that sharing alone; a later ShareScreenshot would still take
    // the saved picture.
    EXPECT_EQ(share->TwoStepScreenshotPath, "/saved/Zenvi_Puzzles.png");
}

TEST_F(SharePuzzleTest, CaptureWithoutAPathLeavesNothingToShare) {
    struct Case {
        const char* what;
        bool savedBefore;
    };
    for (const Case c : {Case{"first save fails", false}, Case{"a later save fails", true}}) {
        // A new component for each case, so that no path from the case before is left in it.
        load([this](Scene& s) { share = &s.createObject("Share").addComponent<menu::SharePuzzle>(); });
        if (c.savedBefore) saveInto("/saved");
        // An empty folder makes the fake's capture give no path. In the second case that must also
        // replace the path saved just before, so sharing asks for a new screenshot instead of
        // sending the old one.
        saveInto("");
        share->ShareScreenshot();
        // Guards the read of the last but one call below, which needs two entries.
        ASSERT_GE(calls().size(), 2u) << c.what;
        EXPECT_EQ(calls().end()[-2], alert("A new screenshot was saved at ")) << c.what;
        EXPECT_EQ(calls().back(), alert("Please save a screenshot first.")) << c.what;
    }
}

TEST_F(SharePuzzleTest, OneStepCaptureWithoutAPathSharesNothing) {
    // Set up before the action so that the message logged during the frame is collected.
    const platform::LogCapture log(engine.log());
    fakes.shareSheet->setCaptureFolder("");
    share->OneStepSharing();
    engine.step(0.0f);
    // The capture is attempted, but no image call follows it; the failure shows in the log and not
    // as an alert.
    EXPECT_THAT(calls(), ElementsAre(capture("Zenvi_Puzzles")));
    EXPECT_THAT(log.texts(),
                ElementsAre("The screenshot \"Zenvi_Puzzles\" could not be captured; nothing was shared"));
}

TEST_F(SharePuzzleTest, PendingSaveEndsWithItsScene) {
    share->SaveScreenshot();
    engine.sceneRegistry().add("elsewhere", [](Scene&) {});
    // The scene is replaced before any frame has run, so the save is still waiting; the step
    // afterwards shows that it was dropped with its component.
    ASSERT_TRUE(engine.loadSceneNow("elsewhere"));
    engine.step(0.0f);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(SharePuzzleTest, TextAndLinkAreSharedWithAnEmptySubject) {
    struct Case {
        std::function<void(menu::SharePuzzle&)> press;
        ShareCall expected;
    };
    const std::vector<Case> cases = {
        {[](menu::SharePuzzle& s) { s.ShareText(); }, {ShareAction::Text, {"Здесь должен быть ваш текст!", ""}}},
        {[](menu::SharePuzzle& s) { s.ShareURL(); }, {ShareAction::Link, {"https://#", ""}}},
    };
    for (const Case& c : cases) {
        c.press(*share);
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls().back(), c.expected);
    }
    // One call for each press, with no frame run between: text and links go out at once, unlike
    // screenshots.
    EXPECT_EQ(calls().size(), cases.size());
}

// ---- URLOpen ------------------------------------------------------------------------------------

TEST_F(RateShareTest, URLOpenUsesTheConfiguredStorePagesElseTheDefaults) {
    struct Case {
        const char* what;
        platform::StoreLinks links;
        std::function<void(menu::URLOpen&)> press;
        std::string opened;
    };
    // Rateus and PageDeveloper are stored as member function pointers, which std::function calls
    // on the object passed in. The last case fills both settings to show that Open ignores them
    // and uses its argument.
    const std::vector<Case> cases = {
        {"game page by default", {}, &menu::URLOpen::Rateus,
         "https://play.google.com/store/apps/details?id=games.zenvi.puzzles"},
        {"maker page by default", {}, &menu::URLOpen::PageDeveloper,
         "https://play.google.com/store/apps/developer?id=Zenvi+Games"},
        {"game page from the settings", {"market://details?id=x", ""}, &menu::URLOpen::Rateus,
         "market://details?id=x"},
        {"maker page from the settings", {"", "https://example.org/maker"}, &menu::URLOpen::PageDeveloper,
         "https://example.org/maker"},
        {"a control's own link", {"https://example.org/game", "https://example.org/maker"},
         [](menu::URLOpen& open) { open.Open("https://zenvi.games/help"); }, "https://zenvi.games/help"},
    };
    for (const Case& c : cases) {
        // Set before the scene is loaded, so the component finds this case's links whether it
        // reads them at its start or on the press.
        engine.services().storeLinks = c.links;
        menu::URLOpen* open = nullptr;
        load([&](Scene& s) { open = &s.createObject("Links").addComponent<menu::URLOpen>(); });
        // The opener keeps the links of earlier cases, so the check is for exactly one more, which
        // must be the last.
        const std::size_t before = fakes.linkOpener->links().size();
        c.press(*open);
        ASSERT_EQ(fakes.linkOpener->links().size(), before + 1) << c.what;
        EXPECT_EQ(fakes.linkOpener->links().back(), c.opened) << c.what;
    }
}

}  // namespace
}  // namespace zenvi::testing
