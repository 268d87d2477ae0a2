// Showcase intros: the music ramp and help animations, the start button, the hint count, the swap members'
// shuffle without a canvas lock, and the help screen hidden at the start of the sound scene.
#include "puzzle/showcase_intro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "progress/count_plus.h"
#include "puzzle/showcase_controller.h"
#include "puzzle/swap_intro.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;

constexpr float kFrame = 0.125f;       // exact in binary, so the phase edges fall on known frames
constexpr int kFirstPuzzleFrame = 16;  // 16 × 0.125 = 2.0
// Frame 16 counts as the first puzzle frame, so eight frames of 0.125 end at 16 + 7 = 23, not 24.
constexpr int kHandOverFrame = 23;     // the puzzle clock reaches 1.0 on its eighth frame

// Notes whether the help screen is shown when the components after the intro start.
class HelpWatcher final : public platform::ComponentOf<HelpWatcher> {
  public:
    static constexpr std::string_view kClassName = "HelpWatcher";
    using ComponentOf::ComponentOf;

    // Has to be set before the first step, because onStart follows it without a null check.
    platform::Ref<SceneObject> help;
    bool helpShownAtStart = false;

  protected:
    void onStart() override { helpShownAtStart = help->activeSelf(); }
};

// An intro with the real controller class it must hold back.
template <class IntroT, class ControllerT>
struct Member {
    using Intro = IntroT;
    using Controller = ControllerT;
};

template <class M>
struct ShowcaseIntroScene {
    using Intro = typename M::Intro;
    using Controller = typename M::Controller;

    // The engine owns the loaded scene; the raw pointers below are filled in by the builder in
    // load and are good only while their objects live. The intro's object goes at hand-over, which
    // is why the tests ask for it by name afterwards instead of following the pointer.
    Engine engine;
    SceneObject* help = nullptr;
    SceneObject* puzzleScreen = nullptr;
    Controller* controller = nullptr;
    HelpWatcher* watcher = nullptr;
    Intro* intro = nullptr;

    // Before the intro is built; the scene gets its intro and controller around it.
    void load(const std::function<void(Scene&, Intro&)>& more = {}) {
        // The builder takes a copy of more, as the registry keeps the builder after load and its
        // parameter are gone. The scene name is the same for all members, and the template
        // arguments alone decide which intro and controller are built.
        engine.sceneRegistry().add("1GameEasy", [this, more](Scene& s) {
            help = &s.createObject("ScreenHelp");
            // Nothing in this builder hides the puzzle screen, so when a test finds it hidden
            // before frame 16, that is the intro's doing.
            puzzleScreen = &s.createObject("ScreenPuzzle");
            SceneObject& holder = s.createObject("GameControl");
            controller = &holder.addComponent<Controller>();
            intro = &s.createObject("Intro").addComponent<Intro>();
            intro->ScreenHelp = help;
            intro->ScreenPuzzle = puzzleScreen;
            intro->GameControl = &holder;
            // Created after the intro on purpose: its onStart has to run later than the intro's to
            // see what the intro did to the help screen.
            watcher = &s.createObject("Watcher").addComponent<HelpWatcher>();
            watcher->help = help;
            // The extra wiring runs last but still inside the builder, so the member's own fields
            // are filled before the first frame is stepped.
            if (more) more(s, *intro);
        });
        // A failed ASSERT returns from load alone, but as it is reached through SetUp, the test
        // framework then skips the test body, which would otherwise follow null pointers.
        ASSERT_TRUE(engine.loadSceneNow("1GameEasy"));
    }
    // The frame is an absolute count on the engine's clock, not a number of steps to add. A frame
    // that is already past does nothing, so calls within one test have to go upwards.
    void stepTo(int frame) {
        while (engine.clock().frameCount() < static_cast<std::uint64_t>(frame)) engine.step(kFrame);
    }
    // Inactive objects are searched too, so an object that is merely hidden does not count as
    // gone.
    bool gone(std::string_view name) { return engine.scene().findIncludingInactive(name) == nullptr; }
};

// ---- The members with the music ramp ------------------------------------------------------------------

template <class M>
struct SoundRampIntroTest : ::testing::Test, ShowcaseIntroScene<M> {
    platform::Animator* helpAnimation = nullptr;
    platform::Animator* textAnimation = nullptr;
    SceneObject* startButton = nullptr;
    SceneObject* soundGame = nullptr;
    platform::AudioSource* music = nullptr;

    void SetUp() override {
        // The count is static and outlives each test; a value other than 0 is needed for the reset
        // to show.
        progress::CountPlus::curCount = 5;  // hints used in an earlier scene
        this->load([this](Scene& s, typename M::Intro& wired) {
            helpAnimation = &s.createObject("Help").addComponent<platform::Animator>();
            textAnimation = &s.createObject("Text").addComponent<platform::Animator>();
            startButton = &s.createObject("StartButton");
            soundGame = &s.createObject("SoundGame");
            // Starts hidden so that finding it active after one frame proves the intro showed it.
            soundGame->setActive(false);
            music = &soundGame->addComponent<platform::AudioSource>();
            wired.Help = helpAnimation;
            wired.Text = textAnimation;
            wired.StartButton = startButton;
            wired.SoundGame = soundGame;
            wired.SGame = music;
        });
    }
};

using RampMembers =
    ::testing::Types<Member<puzzle::SGEasy, puzzle::GCEasy>, Member<puzzle::SGEasy4x4, puzzle::GCEasy4x4>,
                     Member<puzzle::SGHard, puzzle::GCHard>, Member<puzzle::SGHard3x3, puzzle::GCHard3x3>>;
// The three tests below run once for each of the four pairs. The fixture's base depends on the
// type parameter, so its members have to be reached through this->.
TYPED_TEST_SUITE(SoundRampIntroTest, RampMembers);

TYPED_TEST(SoundRampIntroTest, StartShowsTheMusicClearsHintsAndFiresTheHelpAnimations) {
    this->stepTo(1);
    EXPECT_TRUE(this->soundGame->activeSelf());
    EXPECT_EQ(progress::CountPlus::curCount, 0);
    EXPECT_TRUE(this->helpAnimation->isTriggerSet("AlphaOn"));
    EXPECT_TRUE(this->textAnimation->isTriggerSet("AlphaText"));
    // Each animator has its own trigger; firing the text's trigger on the help animator would be a
    // mix-up of the two fields.
    EXPECT_FALSE(this->helpAnimation->isTriggerSet("AlphaText"));
    EXPECT_TRUE(this->watcher->helpShownAtStart);
    EXPECT_FALSE(this->controller->enabled());
}

TYPED_TEST(SoundRampIntroTest, MusicRisesFromATenthByAThirdASecondAndStandsAtFullAtHandOver) {
    struct Checkpoint {
        int frame;
        float volume;  // 0.1 plus a third of the game time so far, at most 1
    };
    // At frame 21 the time is 2.625 s, giving 0.1 + 0.875 = 0.975. At frame 22 it is 2.75 s,
    // giving about 1.017, which the limit cuts to 1. The two frames thus sit on either side of the
    // point where the cap takes hold.
    const std::vector<Checkpoint> checkpoints = {
        {1, 0.1f + 0.125f / 3.0f}, {8, 0.1f + 1.0f / 3.0f}, {21, 0.975f}, {22, 1.0f}, {kHandOverFrame, 1.0f}};
    for (const Checkpoint& c : checkpoints) {
        this->stepTo(c.frame);
        EXPECT_NEAR(this->music->volume(), c.volume, 1e-5f) << "frame " << c.frame;
    }
    // Exact this time: the tolerance above allows for rounding in the summed steps, while a capped
    // volume has to be 1 itself.
    EXPECT_EQ(this->music->volume(), 1.0f);
    EXPECT_TRUE(this->gone("Intro"));
    EXPECT_TRUE(this->controller->enabled());
    // Being enabled and having started are one frame apart: the controller is switched on during
    // frame 23 and starts in frame 24.
    EXPECT_FALSE(this->controller->hasStarted());
    this->stepTo(kHandOverFrame + 1);
    EXPECT_TRUE(this->controller->hasStarted()) << "the controller's clock starts once the intro is done";
}

TYPED_TEST(SoundRampIntroTest, StartButtonGoesWhenThePuzzleShows) {
    // Frame 15 is 1.875 s, the last frame before the 2 s edge, so a phase that changes one frame
    // early fails here.
    this->stepTo(kFirstPuzzleFrame - 1);
    EXPECT_FALSE(this->gone("StartButton"));
    EXPECT_FALSE(this->puzzleScreen->activeSelf());
    this->stepTo(kFirstPuzzleFrame);
    EXPECT_TRUE(this->gone("StartButton"));
    EXPECT_TRUE(this->puzzleScreen->activeSelf());
    this->stepTo(kHandOverFrame);
    EXPECT_TRUE(this->gone("Intro")) << "repeated requests on a gone button change nothing";
}

// ---- The swap members' shuffle ---------------------------------------------------------------------------

template <class M>
struct ShowcaseShuffleTest : ::testing::Test, ShowcaseIntroScene<M> {
    std::vector<SceneObject*> tiles;
    platform::PointerRayCaster* caster = nullptr;

    void SetUp() override {
        this->load([this](Scene& s, typename M::Intro& wired) {
            SceneObject& canvas = s.createObject(std::string(puzzle::kPuzzleCanvasName));
            canvas.addComponent<platform::Canvas>();
            caster = &canvas.addComponent<platform::PointerRayCaster>();
            for (int i = 0; i < 9; ++i) {
                SceneObject& tile = s.createObject("Tile" + std::to_string(i), &canvas);
                // Tiles stand in a 3 by 3 grid, 100 apart, with all places different. Tile 5 gets
                // column 5 % 3 = 2 and row 5 / 3 = 1, so it stands at (200, 100).
                tile.transform().setPosition(
                    {static_cast<float>(i % 3) * 100.0f, static_cast<float>(i / 3) * 100.0f, 0.0f});
                tiles.push_back(&tile);
                wired.Qube.emplace_back(&tile);
            }
        });
    }
    // Positions are listed by tile, not by place, so comparing two lists shows whether any tile
    // has moved.
    std::vector<platform::Vec3> places() const {
        std::vector<platform::Vec3> at;
        for (const SceneObject* tile : tiles) at.push_back(tile->transform().position());
        return at;
    }
};

using ShuffleMembers =
    ::testing::Types<Member<puzzle::SGHard, puzzle::GCHard>, Member<puzzle::SGHard3x3, puzzle::GCHard3x3>>;
TYPED_TEST_SUITE(ShowcaseShuffleTest, ShuffleMembers);

TYPED_TEST(ShowcaseShuffleTest, ShufflesInTheSecondPhaseAndLeavesThePuzzleCanvasListening) {
    const std::vector<platform::Vec3> start = this->places();
    this->stepTo(kFirstPuzzleFrame - 1);
    EXPECT_EQ(this->places(), start);
    EXPECT_TRUE(this->caster->enabled());
    this->stepTo(kHandOverFrame);
    // This check and the sorted one below need each other: this one demands that tiles moved, the
    // other that they moved only among the original places.
    EXPECT_NE(this->places(), start);
    EXPECT_TRUE(this->caster->enabled());
    EXPECT_TRUE(this->gone("Intro"));

    std::vector<platform::Vec3> after = this->places();
    // Orders by row, then by column. Sorting both lists this way drops which tile stands where,
    // leaving just the set of occupied places to compare.
    const auto byPlace = [](platform::Vec3 a, platform::Vec3 b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    std::vector<platform::Vec3> sortedStart = start;
    std::sort(after.begin(), after.end(), byPlace);
    std::sort(sortedStart.begin(), sortedStart.end(), byPlace);
    EXPECT_EQ(after, sortedStart) << "every place is still taken by exactly one tile";
}

// ---- The sound scene's intro
// -------------------------------------------------------------------------------

struct SoundSceneIntroTest : ::testing::Test,
                             ShowcaseIntroScene<Member<puzzle::SGEasySoundM, puzzle::GCHardSoundM>> {
    void SetUp() override {
        // Here the 5 has the opposite use from the ramp fixture: it has to survive the first
        // frame.
        progress::CountPlus::curCount = 5;
        load();
    }
};

TEST_F(SoundSceneIntroTest, HidesTheHelpAtTheStartThenRunsTheSharedPhasesWithoutTheRamp) {
    stepTo(1);
    // The watcher's note was taken during the start, while the next line reads the state after the
    // whole frame. Together they show the help hidden and shown again within frame 1.
    EXPECT_FALSE(watcher->helpShownAtStart);
    EXPECT_TRUE(help->activeSelf()) << "the first frame shows it again";
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(progress::CountPlus::curCount, 5) << "this member leaves the hint count alone";
    stepTo(kFirstPuzzleFrame);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_TRUE(puzzleScreen->activeSelf());
    stepTo(kHandOverFrame);
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(gone("Intro"));
}

}  // namespace
}  // namespace zenvi::testing
