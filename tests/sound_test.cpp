// Sound: the switch and its saved value, the effect player's copies, the music fade and the small players.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "sound/check_audio.h"
#include "sound/music_fade.h"
#include "sound/sound_m.h"
#include "sound/sound_manage.h"
#include "sound/sound_switch.h"
#include "sound/sound_systems.h"

namespace zenvi::testing {
namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;

// Not exact in binary, so the timing checks below leave a margin instead of naming an exact frame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSwitchKey = "SoundKey";

// A menu with the sound switch and its four widgets, all shown as the scene sets them.
struct SoundSwitchTest : ::testing::Test {
    Engine engine;
    // Points into the scene loaded last. Opening the menu again runs the builder again and sets
    // this to the new switch.
    sound::CheckAudio* sw = nullptr;

    // The scene is registered here but not loaded, so a test can put a saved value in the store
    // before the switch starts.
    void SetUp() override {
        engine.sceneRegistry().add("menu", [&](Scene& s) {
            auto& check = s.createObject("SoundButton").addComponent<sound::CheckAudio>();
            check.KeyID = kSwitchKey;
            check.Off = &s.createObject("Off").addComponent<platform::Image>();
            check.OffT = &s.createObject("OffT").addComponent<platform::Text>("off");
            check.On = &s.createObject("On").addComponent<platform::Image>();
            check.OnT = &s.createObject("OnT").addComponent<platform::Text>("on");
            sw = &check;
        });
    }
    // The step after loading lets the switch start and apply the saved value. Store and volume
    // belong to the engine, so they carry over from one opening to the next.
    void open() {
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        engine.step(kFrame);
    }
    float volume() { return engine.audio().globalVolume(); }
    // Which of Off, OffT, On, OnT are shown.
    std::vector<bool> shown() const {
        return {sw->Off->enabled(), sw->OffT->enabled(), sw->On->enabled(), sw->OnT->enabled()};
    }
};

const std::vector<bool> kOnShown = {false, false, true, true};
const std::vector<bool> kOffShown = {true, true, false, false};
// All four widgets shown is a state that neither on nor off produces, so it proves the switch left
// them untouched.
const std::vector<bool> kAsPlaced = {true, true, true, true};

TEST_F(SoundSwitchTest, StartAppliesTheSavedValue) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> saved;
        float volume;
        std::vector<bool> shown;
        bool off;
    };
    const std::vector<Case> cases = {
        {"nothing saved", std::nullopt, 1.0f, kOnShown, false},
        {"saved on", 0, 1.0f, kOnShown, false},
        {"saved off", 1, 0.0f, kOffShown, true},
        {"saved 2 is ignored", 2, 0.3f, kAsPlaced, false},
        {"saved -1 is ignored", -1, 0.3f, kAsPlaced, false},
    };
    for (const Case& c : cases) {
        // Clears the value of the case before, which the case with nothing saved would otherwise
        // find.
        engine.store().deleteAll();
        if (c.saved) engine.store().setInt(kSwitchKey, *c.saved);
        // 0.3 is neither on nor off, so it tells an ignored value, which leaves 0.3 standing, from
        // an applied one, which sets 0 or 1.
        engine.audio().setGlobalVolume(0.3f);
        open();
        EXPECT_EQ(volume(), c.volume) << c.what;
        EXPECT_EQ(shown(), c.shown) << c.what;
        EXPECT_EQ(sw->sound, c.off) << c.what;
        // Key takes the raw saved number even when it is ignored: a saved 2 gives Key 2 while the
        // volume stays 0.3. With nothing saved it is 0.
        EXPECT_EQ(sw->Key, c.saved.value_or(0)) << c.what;
    }
}

TEST_F(SoundSwitchTest, TogglingTwiceSilencesThenRestores) {
    open();
    sw->Sound();
    EXPECT_EQ(engine.store().getInt(kSwitchKey), 1);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(shown(), kOffShown);
    EXPECT_TRUE(sw->sound);
    sw->Sound();
    EXPECT_EQ(engine.store().getInt(kSwitchKey), 0);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_EQ(shown(), kOnShown);
    EXPECT_FALSE(sw->sound);
}

// An ignored value leaves the sound flag false, the same as on. The first toggle therefore goes to
// off and replaces the saved 2 with 1.
TEST_F(SoundSwitchTest, AfterAnIgnoredValueTheFirstToggleTurnsTheSoundOff) {
    engine.store().setInt(kSwitchKey, 2);
    open();
    sw->Sound();
    EXPECT_EQ(engine.store().getInt(kSwitchKey), 1);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(shown(), kOffShown);
}

TEST_F(SoundSwitchTest, SoundOffAndOnOnlySaveUntilASwitchStartsAgain) {
    open();
    platform::LogCapture log(engine.log());
    // Unlike Sound(), this writes the store and a log line but leaves volume, widgets and flag as
    // they were; the new value takes hold when the menu is opened again.
    sw->SoundOff();
    EXPECT_EQ(engine.store().getInt(kSwitchKey), 1);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_EQ(shown(), kOnShown);
    EXPECT_FALSE(sw->sound);
    open();
    EXPECT_EQ(volume(), 0.0f);

    sw->SoundOn();
    EXPECT_EQ(engine.store().getInt(kSwitchKey), 0);
    EXPECT_EQ(volume(), 0.0f);
    // The list has to match exactly, so reopening the menu between the two calls must not log
    // anything.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"ЗАПИСАНО 1", "ЗАПИСАНО 0"}));
    open();
    EXPECT_EQ(volume(), 1.0f);
}

TEST(SoundSwitchValuesTest, OnlyZeroAndOneMeanSomething) {
    // The result is an optional, and an empty one does not equal false. This check therefore tells
    // "sound on" from "no meaning".
    EXPECT_EQ(sound::soundOffFor(0), false);
    EXPECT_EQ(sound::soundOffFor(1), true);
    for (const std::int32_t other : {2, -1, 100, INT32_MIN})
        EXPECT_EQ(sound::soundOffFor(other), std::nullopt) << other;
}

// ---- The effect player and the music ---------------------------------------------------------------

struct SoundPlayerTest : ::testing::Test {
    Engine engine;
    sound::SoundManage* player = nullptr;
    AudioSource* music = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add("puzzle", [&](Scene& s) {
            // Made as a template, so it is not among the scene's roots; copies() would otherwise
            // count it and the tests expecting no copies would fail.
            SceneObject& sfx = s.createTemplate("sfx");
            sfx.addComponent<AudioSource>();
            SceneObject& manager = s.createObject(std::string(sound::kSoundManagerName));
            music = &manager.addComponent<AudioSource>();
            music->clip = AudioClip::silent("music", 60.0f);
            music->loop = true;
            music->setVolume(0.1f);
            player = &manager.addComponent<sound::SoundManage>();
            player->SGame = music;
            player->sfx = &sfx;
            // The order matters, as PlaySound takes a place in this list: the tap number has to
            // find the first clip and the coin number the second.
            player->audioClips = {AudioClip::silent("tap", 0.5f), AudioClip::silent("coin", 1.5f)};
        });
        ASSERT_TRUE(engine.loadSceneNow("puzzle"));
        // Runs the components' start and also the first frame of the music fade, which the fade
        // test counts.
        engine.step(kFrame);
    }
    // Recognises copies by the template's name and looks at the roots alone, so a copy placed
    // under a parent would be missed.
    std::vector<AudioSource*> copies() {
        std::vector<AudioSource*> found;
        for (const auto& root : engine.scene().roots())
            if (root->name() == "sfx")
                if (auto* source = root->getComponent<AudioSource>()) found.push_back(source);
        return found;
    }
    // Steps whole frames until the summed time reaches the given seconds, so it can run up to
    // about a frame over.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) engine.step(kFrame);
    }
};

TEST_F(SoundPlayerTest, IsFoundByItsObjectName) {
    EXPECT_EQ(sound::findSoundManage(engine.scene()), player);
}

TEST_F(SoundPlayerTest, OverlappingRequestsEachGetACopyThatGoesWhenItsClipEnds) {
    for (int i = 0; i < 3; ++i) player->PlaySound(sound::kTapSound);
    player->PlaySound(sound::kCoinSound);
    std::vector<AudioSource*> playing = copies();
    ASSERT_EQ(playing.size(), 4u);
    std::multiset<std::string> names;
    for (AudioSource* copy : playing) {
        EXPECT_TRUE(copy->isPlaying());
        EXPECT_EQ(copy->sceneObject().transform().position().x, 0.0f);
        names.insert(copy->clip->name);
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"tap", "tap", "tap", "coin"}));
    // After 0.4 s the 0.5 s taps still play; after 0.6 s they have ended, and after 1.6 s so has
    // the 1.5 s coin. The 0.1 s margins are six frames, more than the rounding can use up.
    run(0.4f);
    EXPECT_EQ(copies().size(), 4u);
    run(0.2f);
    ASSERT_EQ(copies().size(), 1u) << "the three taps have ended";
    EXPECT_EQ(copies().front()->clip->name, "coin");
    run(1.0f);
    EXPECT_TRUE(copies().empty());
}

TEST_F(SoundPlayerTest, NumbersOutsideTheListPlayNothing) {
    // With two clips in the list the valid numbers are 0 and 1, so 2 tests the first place past
    // the end.
    for (const std::int32_t number : {-1, 2, 99, INT32_MIN}) player->PlaySound(number);
    EXPECT_TRUE(copies().empty());
    // A valid number without a template has to be passed over quietly as well.
    player->sfx = nullptr;
    player->PlaySound(sound::kTapSound);
    EXPECT_TRUE(copies().empty());
}

TEST_F(SoundPlayerTest, MusicFadesInToOneHalfAndStops) {
    // One frame already ran in SetUp; 0.1 rises by 0.2 per second and reaches 0.5 after 2 s.
    const float step = kFrame / 5.0f;
    int frames = 1;
    // The cap ends the loop if the fade never finishes, so the test fails on the frame count
    // instead of hanging.
    while (player->Check && frames < 1000) {
        engine.step(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 1);
    EXPECT_GE(music->volume(), 0.5f);
    // The last step may overshoot one half, but by less than one frame's rise of about 0.0033.
    EXPECT_LT(music->volume(), 0.5f + step);
    const float reached = music->volume();
    run(1.0f);
    EXPECT_EQ(music->volume(), reached);
}

TEST(MusicFadeTest, StepsFromWhateverVolumeItHas) {
    // The second argument is the frame time, a fifth of which is added: 0.1 + 0.5 / 5 = 0.2. A
    // frame time of 0 leaves the volume alone.
    EXPECT_EQ(sound::fadeStep(0.1f, 0.5f), 0.2f);
    EXPECT_EQ(sound::fadeStep(0.6f, 0.0f), 0.6f);
    EXPECT_TRUE(sound::fadeReached(0.5f));
    // This is the nearest float below 0.5, so the end of the fade is an exact comparison without
    // tolerance.
    EXPECT_FALSE(sound::fadeReached(0.49999997f));
}

TEST_F(SoundPlayerTest, SoundSystemsPlaysEveryClipOfItsListForSomeDraw) {
    std::set<std::string> played;
    for (std::uint64_t seed = 1; seed < 100 && played.size() < 3; ++seed) {
        // Seeded before the radio is made, so that its draw follows from the seed and the test
        // gives the same result on each run.
        engine.random().seed(seed);
        SceneObject& holder = engine.scene().createObject("Radio");
        auto& source = holder.addComponent<AudioSource>();
        auto& radio = holder.addComponent<sound::SoundSystems>();
        radio.Sound = {AudioClip::silent("a", 9.0f), AudioClip::silent("b", 9.0f),
                       AudioClip::silent("c", 9.0f)};
        radio.Play = &holder;
        engine.step(kFrame);
        ASSERT_TRUE(source.isPlaying());
        played.insert(source.clip->name);
        // The extra step after destroy lets the old radio go before the next one is made; source
        // and radio must not be used after it.
        holder.destroy();
        engine.step(kFrame);
    }
    EXPECT_EQ(played, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SoundPlayerTest, SoundSystemsWithoutClipsAndSoundMPlayWhatTheyHave) {
    SceneObject& holder = engine.scene().createObject("Radio");
    auto& source = holder.addComponent<AudioSource>();
    // Without this the source could start by itself, and the check after the step would say
    // nothing about the empty clip list.
    source.playOnEnable = false;
    source.clip = AudioClip::silent("shop", 2.0f);
    holder.addComponent<sound::SoundSystems>().Play = &holder;
    auto& shop = holder.addComponent<sound::SoundM>();
    engine.step(kFrame);
    EXPECT_FALSE(source.isPlaying());
    // Wired after the first frame, which is early enough because the field is needed only when
    // SongM is called.
    shop.Shop = &source;
    shop.SongM();
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace zenvi::testing
