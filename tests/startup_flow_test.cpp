// The start-up chain and scene changes: opening countdown, logo writes and timeline, music fade-in,
// fade-and-load, immediate loads and the network notice.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/check_internet.h"
#include "core/load_scene.h"
#include "core/load_start.h"
#include "core/logo_click.h"
#include "core/logo_go.h"
#include "core/ping_load.h"
#include "core/scene_names.h"
#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/fake_services.h"

namespace zenvi::testing {
namespace {

using platform::Animator;
using platform::AudioSource;
using platform::Engine;
using platform::NetworkReachability;
using platform::Scene;
using platform::SceneObject;
using ::testing::ElementsAre;

constexpr std::string_view kTarget = "1-2x2";

// Takes the services by value and moves them into the setup, so the caller gives up ownership.
platform::EngineSetup withServices(platform::Services services) {
    platform::EngineSetup setup;
    setup.services = std::move(services);
    return setup;
}

struct StartupFlowTest : ::testing::Test {
    platform::FakeServices fakes;  // the engine owns the fakes; these typed pointers only observe them
    // Initialised after fakes, which is declared first, because this moves the services out of it.
    // From here on the tests reach the fakes through the engine or the typed pointers, not through
    // fakes.services.
    Engine engine{withServices(std::move(fakes.services))};

    StartupFlowTest() {
        // Empty stand-ins for the scenes that the components load.
        for (const std::string_view name : {core::kLogoScene, core::kMenuScene, kTarget})
            engine.sceneRegistry().add(std::string(name), [](Scene&) {});
    }
    // Registers the builder as "here" and loads it at once, so the builder may fill the caller's
    // local pointers by reference and they are set when load returns. Tests call this once per
    // case, which also brings the engine back to "here" after a case that ended in another scene.
    void load(std::function<void(Scene&)> build) {
        engine.sceneRegistry().add("here", std::move(build));
        ASSERT_TRUE(engine.loadSceneNow("here"));
    }
    // Each value is one engine step, so a case can reach the same total in many short frames or in
    // one long one.
    void run(const std::vector<float>& frames) {
        for (const float seconds : frames) engine.step(seconds);
    }
    std::string sceneName() { return engine.scene().name(); }
};

// ---- LoadStart ----------------------------------------------------------------------------------

TEST_F(StartupFlowTest, OpeningLoadsTheLogoSceneOnceFiveSecondsHavePassed) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        bool loaded;
    };
    // Quarter seconds are exact in binary: 19 of them make 4.75 and 20 make exactly 5, so the mark
    // itself counts as passed. The single frames show that the summed time decides, not the number
    // of frames.
    const std::vector<Case> cases = {
        {"a quarter second short", std::vector<float>(19, 0.25f), false},
        {"exactly five seconds", std::vector<float>(20, 0.25f), true},
        {"one frame just short", {4.875f}, false},
        {"one long frame", {6.0f}, true},
    };
    for (const Case& c : cases) {
        load([](Scene& s) { s.createObject("Opening").addComponent<core::LoadStart>(); });
        run(c.frames);
        EXPECT_EQ(sceneName(), c.loaded ? core::kLogoScene : "here") << c.what;
    }
}

// ---- LogoGo -------------------------------------------------------------------------------------

TEST_F(StartupFlowTest, LogoStartWritesTheStartValues) {
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    struct Case {
        const char* what;
        Entries before;
        std::int32_t rateIt;
    };
    // RateIt goes up by one per start while below 99, a missing value counting as 0: empty gives
    // 1, 3 gives 4, 98 gives 99. At 99 or above it is left as it is, so 120 is not pulled down.
    // The other keys are overwritten whatever they held.
    const std::vector<Case> cases = {
        {"first start, empty store", {}, 1},
        {"stale values are reset", {{"SysCall", 7}, {"Pack1", 0}, {"RatePuzzle", 12}, {"RateIt", 3}}, 4},
        {"98 reaches the limit", {{"RateIt", 98}}, 99},
        {"the limit stays", {{"RateIt", 99}}, 99},
        {"above the limit stays", {{"RateIt", 120}}, 120},
    };
    for (const Case& c : cases) {
        // One store serves all the cases, so what the case before wrote must go first, or "empty
        // store" would hold only for the first.
        engine.store().deleteAll();
        for (const auto& [key, value] : c.before) engine.store().setInt(key, value);
        load([](Scene& s) { s.createObject("Logo").addComponent<core::LogoGo>(); });
        // A frame of no length is enough to start the component, and leaves the logo's timeline at
        // zero.
        engine.step(0.0f);
        const platform::SavedState& store = engine.store();
        // The fallback of -1 is a value none of the cases expects, so a key that was not written
        // fails instead of passing for 0.
        EXPECT_EQ(store.getInt("SysCall", -1), 0) << c.what;
        EXPECT_EQ(store.getInt("Pack1", -1), 1) << c.what;
        EXPECT_EQ(store.getInt("Pack2", -1), 1) << c.what;
        EXPECT_EQ(store.getInt("RateIt", -1), c.rateIt) << c.what;
        EXPECT_EQ(store.getInt("RatePuzzle", -1), 0) << c.what;
    }
}

TEST_F(StartupFlowTest, LogoTimelineTriggersFromFourSecondsAndLoadsTheMenuAtSixAndAHalf) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        bool played;
        bool menu;
    };
    // Eighths of a second add up exactly: 31 make 3.875 and 32 make 4, so the trigger mark is
    // inclusive. Likewise 4 + 2.25 = 6.25 stays short of the menu, while 4 + 2.5 = 6.5 loads it.
    const std::vector<Case> cases = {
        {"logo still shown", {3.9f}, false, false},
        {"many frames short of 4", std::vector<float>(31, 0.125f), false, false},
        {"exactly 4 over many frames", std::vector<float>(32, 0.125f), true, false},
        {"closing animations", {4.0f, 2.25f}, true, false},
        {"exactly 6.5", {4.0f, 2.5f}, true, true},
        {"one frame of 6.5 crosses both marks", {6.5f}, true, true},
        {"one very long frame", {10.0f}, true, true},
    };
    for (const Case& c : cases) {
        Animator* logo = nullptr;
        Animator* fade = nullptr;
        load([&](Scene& s) {
            logo = &s.createObject("LogoImage").addComponent<Animator>();
            fade = &s.createObject("FadeImage").addComponent<Animator>();
            auto& go = s.createObject("Logo").addComponent<core::LogoGo>();
            go.Logo = logo;
            go.Fade = fade;
        });
        run(c.frames);
        EXPECT_EQ(sceneName(), c.menu ? core::kMenuScene : "here") << c.what;
        // Loading the menu destroyed the objects that logo and fade point to, so they must not be
        // read after it.
        if (c.menu) continue;  // the logo scene and its animators are gone
        EXPECT_EQ(logo->isTriggerSet("Play"), c.played) << c.what;
        EXPECT_EQ(fade->isTriggerSet("Play"), c.played) << c.what;
    }
}

TEST_F(StartupFlowTest, LogoSetsThePlayTriggersAgainOnEveryFrameAfterFourSeconds) {
    Animator* logo = nullptr;
    Animator* fade = nullptr;
    load([&](Scene& s) {
        logo = &s.createObject("LogoImage").addComponent<Animator>();
        fade = &s.createObject("FadeImage").addComponent<Animator>();
        auto& go = s.createObject("Logo").addComponent<core::LogoGo>();
        go.Logo = logo;
        go.Fade = fade;
    });
    run({4.0f});
    // Three half seconds after the first four reach 5.5, still short of 6.5, so the scene and both
    // animators are alive throughout.
    for (int frame = 0; frame < 3; ++frame) {
        // Cleared before each step, so a trigger found set afterwards was set by that very frame.
        logo->resetTrigger("Play");
        fade->resetTrigger("Play");
        engine.step(0.5f);
        EXPECT_TRUE(logo->isTriggerSet("Play")) << frame;
        EXPECT_TRUE(fade->isTriggerSet("Play")) << frame;
    }
}

// ---- LogoClick ----------------------------------------------------------------------------------

TEST_F(StartupFlowTest, LogoClickTriggersAndRaisesTheMusicToFullVolume) {
    struct Case {
        const char* what;
        std::vector<float> frames;  // the first frame also starts the component
        float volume;
    };
    // The volume starts at 0.1 and gains 0.5 per second, counting the first frame: half a second
    // gives 0.1 + 0.25 = 0.35, 1.75 s gives 0.975 and 1.8 s gives 1. After 5 s the sum would be
    // 2.6, but it stops at 1.
    const std::vector<Case> cases = {
        {"starts quiet", {0.0f}, 0.1f},
        {"half a second", {0.25f, 0.25f}, 0.35f},
        {"a little short of full", std::vector<float>(7, 0.25f), 0.975f},
        {"full at 1.8 s", {1.8f}, 1.0f},
        {"held at full", std::vector<float>(20, 0.25f), 1.0f},
    };
    for (const Case& c : cases) {
        Animator* logo = nullptr;
        AudioSource* music = nullptr;
        load([&](Scene& s) {
            logo = &s.createObject("LogoImage").addComponent<Animator>();
            music = &s.createObject("Music").addComponent<AudioSource>();
            auto& click = s.createObject("Logo").addComponent<core::LogoClick>();
            click.Logo = logo;
            click.SGame = music;
        });
        run(c.frames);
        EXPECT_TRUE(logo->isTriggerSet("Click")) << c.what;
        // Compared with a tolerance, since 0.1 has no exact binary form and the sum collects
        // rounding.
        EXPECT_NEAR(music->volume(), c.volume, 1e-6f) << c.what;
    }
}

// ---- PingLoad -----------------------------------------------------------------------------------

struct PingScene {
    // Plain pointers into the scene that built them; they are valid until another scene replaces
    // it.
    core::PingLoad* ping = nullptr;
    Animator* fade = nullptr;
    AudioSource* music = nullptr;
};

// Activate and ActivatePack put the fade animator into "FadeOn", so that state has to be there.
// Its clip is an idle one, as the tests look at the state and speed and not at what is drawn.
PingScene buildPingScene(Scene& s, float musicVolume) {
    PingScene built;
    built.fade = &s.createObject("Fade").addComponent<Animator>();
    built.fade->addState("Idle", platform::AnimationClip::idle());
    built.fade->addState("FadeOn", platform::AnimationClip::idle());
    built.music = &s.createObject("Music").addComponent<AudioSource>();
    built.music->setVolume(musicVolume);
    built.ping = &s.createObject("Loader").addComponent<core::PingLoad>();
    built.ping->Fade = built.fade;
    built.ping->SGame = built.music;
    return built;
}

TEST_F(StartupFlowTest, ActivateFadesTheMusicOutAndLoadsAfterOneSecond) {
    constexpr float kFrame = 0.03125f;  // exact in binary: the load falls on frame 32
    constexpr int kLoadFrame = 32;
    struct Case {
        const char* what;
        float volume;
        // From then on Check must stay false until the load, so the silence is checked as lasting
        // and not just as reached.
        int silentFrame;  // the first frame after which Check is false
    };
    // At a fall of 1 per second a frame takes 0.03125: 0.3 still has 0.01875 left after nine
    // frames and runs out on the tenth, while 0.01 is gone on the first.
    const std::vector<Case> cases = {
        {"music at 0.3 is silent after about 0.3 s", 0.3f, 10},
        {"music already silent", 0.01f, 1},
    };
    for (const Case& c : cases) {
        PingScene built;
        load([&](Scene& s) { built = buildPingScene(s, c.volume); });
        // One frame passes before Activate, to show that the loader leaves Check false by itself.
        // It does not count towards the second: the load falls 32 frames after Activate, the 33rd
        // step in all.
        engine.step(kFrame);
        EXPECT_FALSE(built.ping->Check) << c.what;
        built.ping->Activate(kTarget);
        EXPECT_TRUE(built.ping->Check) << c.what;
        EXPECT_TRUE(built.fade->isInState("FadeOn")) << c.what;
        EXPECT_EQ(built.fade->speed, 2.0f) << c.what;
        // Stops one frame short of the load, since ping belongs to the scene that the load
        // destroys. After the last step just the scene's name is read.
        for (int frame = 1; frame < kLoadFrame; ++frame) {
            engine.step(kFrame);
            EXPECT_EQ(built.ping->Check, frame < c.silentFrame) << c.what << " frame " << frame;
            EXPECT_EQ(sceneName(), "here") << c.what << " frame " << frame;
        }
        engine.step(kFrame);
        EXPECT_EQ(sceneName(), kTarget) << c.what;
    }
    EXPECT_TRUE(fakes.analytics->events().empty());  // only the pack variant reports
}

TEST_F(StartupFlowTest, ActivatePackLogsOnePackEventNamingTheScene) {
    PingScene built;
    load([&](Scene& s) { built = buildPingScene(s, 1.0f); });
    // Called straight after loading, with no frame in between, so it must work before the
    // component's first update.
    built.ping->ActivatePack(kTarget);
    EXPECT_TRUE(built.ping->Check);
    EXPECT_TRUE(built.fade->isInState("FadeOn"));
    // Read before any step: the event is logged by the call itself, not when the scene changes.
    EXPECT_THAT(fakes.analytics->events(),
                ElementsAre(platform::LoggedEvent{"Pack", {{"level_name", std::string(kTarget)}}}));
    // Sixteen frames of 0.0625 make exactly one second, the same wait as after Activate.
    for (int frame = 0; frame < 16; ++frame) engine.step(0.0625f);
    EXPECT_EQ(sceneName(), kTarget);
    // Counted again after the load, which must not log the pack a second time.
    EXPECT_EQ(fakes.analytics->events().size(), 1u);
}

// ---- LoadScene ----------------------------------------------------------------------------------

TEST_F(StartupFlowTest, ScenLoadReplacesTheSceneAtTheEndOfTheFrame) {
    core::LoadScene* loader = nullptr;
    load([&](Scene& s) { loader = &s.createObject("Loader").addComponent<core::LoadScene>(); });
    // The call just asks for the change, so the old scene and the loader in it are still there
    // when it returns; the next step carries it out, even with no time passing. After that the
    // loader pointer is dead.
    loader->ScenLoad(kTarget);
    EXPECT_EQ(sceneName(), "here");
    engine.step(0.0f);
    EXPECT_EQ(sceneName(), kTarget);
}

// ---- CheckInternet ------------------------------------------------------------------------------

TEST_F(StartupFlowTest, NoNetworkNoticeIsDecidedOnceWhenCreated) {
    struct Case {
        NetworkReachability atCreation;
        NetworkReachability later;
        bool shown;
    };
    // Each later state is the opposite of the first as far as a connection goes, so a component
    // that looked again would flip the notice and fail. Carrier data and a local network both
    // count as connected.
    const std::vector<Case> cases = {
        {NetworkReachability::NotReachable, NetworkReachability::LocalNetwork, true},
        {NetworkReachability::CarrierData, NetworkReachability::NotReachable, false},
        {NetworkReachability::LocalNetwork, NetworkReachability::NotReachable, false},
    };
    for (const Case& c : cases) {
        // Set before the scene is loaded, because the component reads it while being created.
        fakes.reachability->set(c.atCreation);
        SceneObject* notice = nullptr;
        load([&](Scene& s) {
            notice = &s.createObject("NoInternet");
            // Hidden to begin with, so finding it active means that the component turned it on.
            notice->setActive(false);
            // The pointer is assigned after addComponent returns, so the decision has to come
            // later than that, yet before load returns, as the next check runs without a step.
            s.createObject("Check").addComponent<core::CheckInternet>().NoInternet = notice;
        });
        EXPECT_EQ(notice->activeSelf(), c.shown) << static_cast<int>(c.atCreation);
        fakes.reachability->set(c.later);
        // Two frames under the changed network give the component the chance to react, which it
        // must not take.
        run({0.5f, 0.5f});
        EXPECT_EQ(notice->activeSelf(), c.shown) << static_cast<int>(c.atCreation);
    }
}

}  // namespace
}  // namespace zenvi::testing
