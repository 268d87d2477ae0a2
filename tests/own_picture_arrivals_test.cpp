// Pictures from the command line and dropped files: a good one waits for the menu, then the crop screen
// opens; a bad one is a message over the game; a drop once the menu has been reached acts at once.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/scene_names.h"
#include "own/picture_arrivals.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"

namespace zenvi::testing {
namespace {

struct RecordingDialogs final : platform::DialogPresenter {
    void present(const platform::DialogRequest& request) override { shown.push_back(request); }
    std::vector<platform::DialogRequest> shown;
};

own::DecodeResult decodeByName(const std::filesystem::path& file) {
    if (file.stem() == "bad") return {std::nullopt, "Это не картинка."};
    return {own::RgbaPicture{2, 1, std::vector<std::uint8_t>(8, 200)}, {}};
}

struct PictureArrivalsTest : ::testing::Test {
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    own::PictureInbox inbox;
    RecordingDialogs dialogs;
    std::vector<std::string> built;

    PictureArrivalsTest() {
        for (const std::string_view name : {std::string_view("Opening"), core::kMenuScene, own::kOwnCropScene})
            engine.sceneRegistry().add(std::string(name), [this, name](platform::Scene&) { built.emplace_back(name); });
    }
    std::string scene() { return engine.scene().name(); }
};

TEST_F(PictureArrivalsTest, AGoodPictureWaitsForTheMenuThenTheCropScreenOpens) {
    own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName);
    EXPECT_TRUE(arrivals.offer("/p/good.png").accepted);
    ASSERT_TRUE(inbox.has());
    EXPECT_EQ(inbox.sourceName(), "good.png");
    driver.load("Opening");
    driver.step(3);
    EXPECT_EQ(scene(), "Opening");  // the opening runs as always
    driver.load(core::kMenuScene);
    driver.step(2);
    EXPECT_EQ(scene(), own::kOwnCropScene);
    // Back at the menu later, it stays there.
    driver.load(core::kMenuScene);
    driver.step(3);
    EXPECT_EQ(scene(), core::kMenuScene);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PictureArrivalsTest, ABadFileIsAMessageOnTheFirstMenuAndTheInboxKeepsWhatItHad) {
    own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName);
    const own::Offered offered = arrivals.offer("/p/bad.png");
    EXPECT_FALSE(offered.accepted);
    EXPECT_EQ(offered.problem, "«bad.png»: Это не картинка.");
    EXPECT_FALSE(inbox.has());
    driver.load("Opening");
    driver.step(2);
    EXPECT_TRUE(dialogs.shown.empty());
    driver.load(core::kMenuScene);
    driver.step(2);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Не открылась");
    EXPECT_EQ(dialogs.shown[0].message, offered.problem);
    EXPECT_EQ(scene(), core::kMenuScene);
}

TEST_F(PictureArrivalsTest, WithAGoodAndABadFileTheMessageGoesOverTheCropScreen) {
    own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName);
    arrivals.offer("/p/bad.png");
    arrivals.offer("/p/good.png");
    driver.load(core::kMenuScene);
    driver.step(1);
    EXPECT_TRUE(dialogs.shown.empty());  // it would go with the menu
    driver.step(2);
    EXPECT_EQ(scene(), own::kOwnCropScene);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PictureArrivalsTest, FilesDroppedOnceTheMenuRanActAtOnceFromAnyScene) {
    own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName);
    driver.load(core::kMenuScene);
    driver.step(2);
    driver.load("Opening");  // any scene
    engine.services().fileDrops.deliver("/p/bad.png");
    driver.step(2);
    EXPECT_EQ(scene(), "Opening");
    EXPECT_EQ(dialogs.shown.size(), 1u);
    engine.services().fileDrops.deliver("/p/good.png");
    driver.step(2);
    EXPECT_EQ(scene(), own::kOwnCropScene);
    EXPECT_TRUE(inbox.has());
}

TEST_F(PictureArrivalsTest, APictureDroppedDuringAPuzzleWaitsForTheNextMenuAndSaysSo) {
    engine.sceneRegistry().add("3-5x2", [this](platform::Scene&) { built.emplace_back("3-5x2"); });
    own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName,
                                  [](std::string_view scene) { return scene != "3-5x2"; });
    driver.load(core::kMenuScene);
    driver.step(2);
    driver.load("3-5x2");
    engine.services().fileDrops.deliver("/p/good.png");
    driver.step(3);
    EXPECT_EQ(scene(), "3-5x2");  // the puzzle goes on
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Картинка ждёт");
    EXPECT_TRUE(inbox.has());
    driver.load(core::kMenuScene);
    driver.step(2);
    EXPECT_EQ(scene(), own::kOwnCropScene);
    // Dropped on a page that may be left, it opens at once.
    driver.load(core::kMenuScene);
    driver.step(2);
    engine.services().fileDrops.deliver("/p/good.png");
    driver.step(2);
    EXPECT_EQ(scene(), own::kOwnCropScene);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PictureArrivalsTest, ACropScreenReachedDirectlyNeedsNoSecondOpeningAndDropsStopWithTheArrivals) {
    {
        own::PictureArrivals arrivals(engine, inbox, dialogs, decodeByName);
        arrivals.offer("/p/good.png");
        driver.load(own::kOwnCropScene);  // --scene OwnCrop
        driver.step(1);
        driver.load(core::kMenuScene);
        driver.step(3);
        EXPECT_EQ(scene(), core::kMenuScene);
    }
    inbox.clear();
    engine.services().fileDrops.deliver("/p/good.png");
    driver.step(2);
    EXPECT_FALSE(inbox.has());
    // The builders the arrivals wrapped still build their scenes.
    driver.load(core::kMenuScene);
    driver.step(2);
    EXPECT_EQ(scene(), core::kMenuScene);
}

// A dropped photo is decoded, and the crop screen's copy and view made, on the arrivals' thread: the game's frames go
// on meanwhile, and what follows (the crop screen, or the message for a bad file) comes on the main thread.
TEST_F(PictureArrivalsTest, ADroppedFileIsDecodedOffTheMainThreadWhileFramesGoOn) {
    std::promise<void> allowed;
    const std::shared_future<void> mayFinish = allowed.get_future().share();
    std::mutex guard;
    std::vector<std::thread::id> decodedOn;
    const auto slowDecode = [&](const std::filesystem::path& file) {
        mayFinish.wait_for(std::chrono::seconds(5));
        const std::lock_guard lock(guard);
        decodedOn.push_back(std::this_thread::get_id());
        return decodeByName(file);
    };
    own::PictureArrivals arrivals(engine, inbox, dialogs, slowDecode, {}, 1);
    driver.load(core::kMenuScene);
    driver.step(2);
    engine.services().fileDrops.deliver("/p/bad.png");
    engine.services().fileDrops.deliver("/p/good.png");
    driver.step(5);  // on this thread, each file would hold a frame for 5 s and the crop screen open here
    EXPECT_EQ(scene(), core::kMenuScene);
    EXPECT_TRUE(dialogs.shown.empty());
    allowed.set_value();
    for (int i = 0; i < 500 && scene() != own::kOwnCropScene; ++i) {
        driver.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(scene(), own::kOwnCropScene);
    EXPECT_TRUE(inbox.has());
    ASSERT_NE(inbox.checkCopy(), nullptr) << "the crop screen's copy comes made with it";
    EXPECT_NE(inbox.checkCopy()->view, nullptr) << "and its view, so the screen's loading frame shrinks nothing";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].message, "«bad.png»: Это не картинка.");
    const std::lock_guard lock(guard);
    ASSERT_EQ(decodedOn.size(), 2u);
    EXPECT_NE(decodedOn[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace zenvi::testing
