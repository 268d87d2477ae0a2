// The desktop's rewarded videos: readiness, the clip over the scene, and exactly one ending per clip.
#include "scenes/rewarded_video_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "scenes/game_assets.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

using platform::RewardedVideoEvent;
using platform::Vec2;
using scenes::kClipObjectName;
using scenes::kClipSeconds;
using scenes::RewardedVideoPlayer;

// Plays rewarded clips in a headless engine stepped at 60 frames a second and counts how they end.
// The fixture hands the player to the engine as a service, attaches it, loads a scene with a
// button and subscribes to both endings. A test then initialises the player, calls show() and
// steps frames, and reads the outcome from the counters, the overlay object and isReady(). One
// test reaches the player through a game session instead, and the last two call the slide and
// countdown functions directly, with no engine.
constexpr float kFrame = 1.0f / 60.0f;
const int kClipFrames = static_cast<int>(std::ceil(kClipSeconds / kFrame));
constexpr Vec2 kCentre{540.0f, 960.0f};

// Ownership goes to the setup. The raw pointer is taken before the move, because the unique_ptr is
// null afterwards, and it stays usable only as long as the service lives.
platform::EngineSetup setupWith(RewardedVideoPlayer*& player, bool enabled) {
    platform::EngineSetup setup;
    auto owned = std::make_unique<RewardedVideoPlayer>(enabled);
    player = owned.get();
    setup.services.rewardedVideo = std::move(owned);
    return setup;
}

// A scene with a button in the middle of the screen, and another scene to go to; the handlers count endings.
struct PlayerFixture {
    // Passes `player` by reference so that setupWith can fill it in while the engine is being
    // built; the body then relies on it at once.
    explicit PlayerFixture(bool enabled = true) : engine(setupWith(player, enabled)), driver(engine, kFrame) {
        player->attach(engine, assets);
        engine.sceneRegistry().add("Below", [this](platform::Scene& scene) {
            platform::SceneObject& canvas = assets.style().canvas(scene, "Canvas", 0);
            assets.style()
                .button(canvas, "Play", kCentre, {620.0f, 150.0f}, "Играть")
                .button->addListener([this] { ++belowPresses; });
        });
        engine.sceneRegistry().add("Elsewhere", [](platform::Scene&) {});
        driver.load("Below");
        player->subscribe(RewardedVideoEvent::Completed,
                          [this](const std::string& network, const std::string& placement) {
                              ++completed;
                              EXPECT_EQ(network, "zenvi");
                              EXPECT_EQ(placement, "default");
                          });
        player->subscribe(RewardedVideoEvent::Skipped,
                          [this](const std::string&, const std::string&) { ++skipped; });
    }

    platform::SceneObject* overlay() { return engine.scene().find(kClipObjectName); }
    // Needs a clip on screen, since the path runs through the clip's own object. The position is
    // used as a screen point without going through the camera.
    Vec2 closePoint() {
        const platform::Vec3 at =
            driver.object(std::string(kClipObjectName) + "/Close")->transform().position();
        return {at.x, at.y};
    }
    // The two frames let the tap take effect before the caller checks anything. They also count
    // towards a playing clip's time.
    void tap(Vec2 point) {
        driver.tapAt(engine.clock().time(), point);
        driver.step(2);
    }

    scenes::GameAssets assets;  // outlives the engine, whose scenes draw from it
    // Has to be declared before the engine. Members are initialised in declaration order, so
    // placed later its nullptr would overwrite the pointer setupWith had just stored.
    RewardedVideoPlayer* player = nullptr;
    platform::Engine engine;
    platform::HeadlessDriver driver;
    int completed = 0;
    int skipped = 0;
    int belowPresses = 0;
};

TEST(RewardedVideoPlayerTest, ReadyOnlyOnceInitialisedAndNotWithNoVideos) {
    // Taken from the real command line parser, so the cases also cover the option's default and
    // its spelling.
    const bool videosOn = !app::parseCommandLine({}).options.noVideos;
    const bool videosOff = !app::parseCommandLine({"--no-videos"}).options.noVideos;
    const struct {
        const char* what;
        bool enabled;
        bool initialise;
        bool ready;
    } cases[] = {
        {"not initialised", videosOn, false, false},
        {"initialised", videosOn, true, true},
        {"--no-videos", videosOff, true, false},
    };
    for (const auto& c : cases) {
        PlayerFixture f(c.enabled);
        if (c.initialise) f.player->initialise();
        EXPECT_EQ(f.player->isInitialised(), c.initialise) << c.what;
        EXPECT_EQ(f.player->isReady(), c.ready) << c.what;
        // Called in the unready cases too, where it must neither put up an overlay nor pay out a
        // completion later.
        f.player->show();
        EXPECT_EQ(f.overlay() != nullptr, c.ready) << c.what;
        f.driver.step(kClipFrames + 2);
        EXPECT_EQ(f.completed, c.ready ? 1 : 0) << c.what;
    }
}

TEST(RewardedVideoPlayerTest, TheGameSessionInstallsThePlayerAndHonoursNoVideos) {
    for (const bool withVideos : {true, false}) {
        // Declared before the session so that it is destroyed after it, and the save file's folder
        // is there for the session's whole life.
        TempDir dir;
        app::SessionSettings settings;
        settings.saveFile = dir.path() / "save.db";
        settings.withSound = false;
        settings.withVideos = withVideos;
        app::GameSession session(settings, [](const platform::LogLine&) {});
        platform::RewardedVideo& videos = *session.engine().services().rewardedVideo;
        // Holds with videos off as well: the same player is installed and simply never becomes
        // ready, so callers need no null check.
        EXPECT_NE(dynamic_cast<RewardedVideoPlayer*>(&videos), nullptr);
        videos.initialise();
        EXPECT_EQ(videos.isReady(), withVideos);
    }
}

TEST(RewardedVideoPlayerTest, TheClipCoversTheSceneAndCompletesOnceOnRealTime) {
    // A paused game (time scale near 0) must not hold the clip back.
    for (const float timeScale : {1.0f, 0.0001f}) {
        PlayerFixture f;
        // At 0.0001 a whole clip's worth of frames moves game time by only a ten-thousandth of the
        // clip's length, so a clip timed by game time would fail the completion check below.
        f.engine.clock().setTimeScale(timeScale);
        f.player->initialise();
        f.player->show();
        EXPECT_EQ(f.completed + f.skipped, 0) << "delivered inside show()";
        ASSERT_NE(f.overlay(), nullptr);
        EXPECT_FALSE(f.player->isReady()) << "ready while playing";
        f.player->show();  // a second request while one plays is ignored
        f.tap(kCentre);
        EXPECT_EQ(f.belowPresses, 0) << "a press reached the scene below the clip";

        // The tap has already used two frames, so this stops 28 frames short of the clip's length.
        // The 30 frames after it end two past that length, which leaves a little room for
        // rounding.
        f.driver.step(kClipFrames - 30);
        EXPECT_EQ(f.completed, 0) << "completed early";
        EXPECT_NE(f.overlay(), nullptr);
        f.driver.step(30);
        EXPECT_EQ(f.completed, 1);
        EXPECT_EQ(f.overlay(), nullptr);
        EXPECT_TRUE(f.player->isReady());

        // Long enough for a clip queued by the second show() to finish and be counted.
        f.driver.step(kClipFrames);
        EXPECT_EQ(f.completed, 1) << "a second clip was played";
        EXPECT_EQ(f.skipped, 0);
        f.tap(kCentre);
        EXPECT_EQ(f.belowPresses, 1) << "the scene does not take presses again once the clip is gone";
    }
}

TEST(RewardedVideoPlayerTest, ClosingOrLeavingTheSceneSkipsOnce) {
    const struct {
        const char* what;
        bool leaveScene;
    } cases[] = {{"close control", false}, {"scene replaced", true}};
    for (const auto& c : cases) {
        PlayerFixture f;
        f.player->initialise();
        f.player->show();
        // One second in, so the clip is under way but far from completing by itself.
        f.driver.step(60);
        if (c.leaveScene) {
            f.engine.loadScene("Elsewhere");
            f.driver.step(2);
        } else {
            f.tap(f.closePoint());
        }
        EXPECT_EQ(f.skipped, 1) << c.what;
        // The lookup goes through the engine's current scene, so after a scene change this says
        // that the clip was not carried over.
        EXPECT_EQ(f.overlay(), nullptr) << c.what;
        EXPECT_TRUE(f.player->isReady()) << c.what;
        // Runs past the moment the clip would have ended, to show that a skipped clip leaves no
        // timer behind that reports a second ending.
        f.driver.step(kClipFrames);
        EXPECT_EQ(f.skipped, 1) << c.what;
        EXPECT_EQ(f.completed, 0) << c.what;
    }
}

TEST(RewardedVideoPlayerTest, PicturesDriftInsideTheirEdgesAndCrossFadeWithAtMostTwoDrawn) {
    constexpr int kCount = 4;
    for (float t = 0.0f; t <= kClipSeconds; t += 0.05f) {
        int drawn = 0;
        for (int i = 0; i < kCount; ++i) {
            const scenes::SlideFrame frame = scenes::slideAt(i, kCount, t, kClipSeconds);
            // Exactly zero means not drawn, so the fade has to land on 0 and not merely come near
            // it.
            if (frame.opacity == 0.0f) continue;
            ++drawn;
            // A crop reaching past the picture's edge would not be drawn at all.
            const platform::Rect crop = scenes::cropOf(frame, 540.0f);
            // The width must be strictly less than the picture's 540, since a crop of the full
            // width would leave no room to drift.
            EXPECT_TRUE(crop.x >= 0.0f && crop.y >= 0.0f && crop.x + crop.width <= 540.0f &&
                        crop.y + crop.height <= 540.0f && crop.width < 540.0f)
                << i << " at " << t;
        }
        EXPECT_GE(drawn, 1) << t;
        EXPECT_LE(drawn, 2) << t;
    }
    // The length of one picture's turn. Picture 1 fades in over the end of picture 0's turn and is
    // fully in at `share`, the same moment picture 0 drops from 1 to 0 without fading out itself.
    const float share = kClipSeconds / kCount;
    const struct {
        int index;
        float at;
        float opacity;
    } moments[] = {
        {0, 0.0f, 1.0f},                                     // the first picture is there from the start
        {1, 0.0f, 0.0f},  {0, share - 0.01f, 1.0f},          // still under the next one as that fades in
        {0, share, 0.0f},                                    // and hidden once it is fully in
        {1, share, 1.0f}, {kCount - 1, kClipSeconds, 1.0f},  // the last one stays to the end
    };
    for (const auto& m : moments)
        EXPECT_EQ(scenes::slideAt(m.index, kCount, m.at, kClipSeconds).opacity, m.opacity)
            << m.index << " at " << m.at;
    // 0.3 s before the change the incoming picture must be partly visible, so the fade has to
    // start earlier than that.
    const float midFade = scenes::slideAt(1, kCount, share - 0.3f, kClipSeconds).opacity;
    EXPECT_GT(midFade, 0.0f);
    EXPECT_LT(midFade, 1.0f);
}

TEST(RewardedVideoPlayerTest, CountdownShowsWholeSecondsLeft) {
    // Part seconds round up: at 0.5 there are 7.5 s left and the text still says 8, at 7.2 the
    // last 0.8 s reads 1, and 0 appears only at the very end.
    const struct {
        float elapsed;
        const char* text;
    } cases[] = {{0.0f, "Награда через 8"},
                 {0.5f, "Награда через 8"},
                 {1.0f, "Награда через 7"},
                 {7.2f, "Награда через 1"},
                 {8.0f, "Награда через 0"}};
    for (const auto& c : cases)
        EXPECT_EQ(scenes::countdownText(scenes::secondsLeft(c.elapsed, kClipSeconds)), c.text) << c.elapsed;
}

}  // namespace
}  // namespace zenvi::testing
