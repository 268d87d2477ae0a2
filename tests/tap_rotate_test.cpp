// Tap-to-rotate tiles: the quarter-turn arithmetic, the spin-up schedule and the tap components.
#include "puzzle/tap_rotate.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <set>
#include <vector>

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/lifecycle.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"
#include "puzzle/spin_schedule.h"
#include "sound/sound_manage.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Quat;
using platform::Scene;
using platform::SceneObject;
using puzzle::isUpright;
using puzzle::quarterTurnedTimes;

// The constant is compared by its bits, so a value one rounding step away fails even though it
// would print the same. The later tests rely on this exact value: z and w share the same bits,
// which is what lets the sums cancel to exactly zero every fourth turn.
TEST(QuarterTurnTest, IsTheSinglePrecisionHalfRootOfTwoAboutZ) {
    const Quat turn = platform::quarterTurn();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.z), 0x3F3504F3u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.w), 0x3F3504F3u);
    EXPECT_EQ(turn.x, 0.0f);
    EXPECT_EQ(turn.y, 0.0f);
}

// Multiplying by the turn gives z' = (z + w)·s and w' = (w - z)·s, with s about 0.7071068. From
// upright, the second turn gives z = 0.99999994 and w = 0, and the third gives z one bit below the
// first. The count of four is left out of the table because it is upright, and from five on the
// signs flip because w has become negative.
TEST(QuarterTurnTest, SequenceFromUprightMatchesTheRoundedValues) {
    struct Case {
        std::int32_t turns;
        std::uint32_t zBits;
    };
    const std::vector<Case> cases = {
        {1, 0x3F3504F3u}, {2, 0x3F7FFFFFu}, {3, 0x3F3504F2u},
        {5, 0xBF3504F2u}, {6, 0xBF7FFFFEu}, {7, 0xBF3504F2u},
    };
    for (const Case& c : cases) {
        const Quat q = quarterTurnedTimes(Quat::identity(), c.turns);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(q.z), c.zBits) << c.turns << " turns";
        EXPECT_FALSE(isUpright(q)) << c.turns << " turns";
        EXPECT_EQ(q.x, 0.0f);
        EXPECT_EQ(q.y, 0.0f);
    }
    // Four turns come back to the same pose but not to the same numbers: w ends negative and
    // slightly under one. A tile that is upright again therefore does not equal the identity, and
    // uprightness has to be asked with isUpright rather than by comparing rotations.
    EXPECT_EQ(quarterTurnedTimes(Quat::identity(), 4).w, -0.99999988f);
}

// Feeds each result into the next turn, so rounding errors could build up over the 4000 steps.
// They do not: at each multiple of four the size of w is still 0.99999988, the value first reached
// at turn four. The assertions stop at the first bad turn, since the later ones would only repeat
// the failure.
TEST(QuarterTurnTest, EveryMultipleOfFourIsExactlyUprightAndNothingElseIs) {
    Quat q = Quat::identity();
    for (std::int32_t turns = 1; turns <= 4000; ++turns) {
        q = puzzle::quarterTurned(q);
        ASSERT_EQ(isUpright(q), turns % 4 == 0) << turns << " turns, z = " << q.z;
        if (turns % 4 == 0) {
            ASSERT_EQ(std::abs(q.w), 0.99999988f) << turns << " turns";
        }
    }
}

// One turn plus two makes three, which is still wrong; one plus three makes four, which is
// upright.
TEST(QuarterTurnTest, ATileOneTurnAwayIsUprightAfterThreeMore) {
    const Quat oneAway = quarterTurnedTimes(Quat::identity(), 1);
    EXPECT_FALSE(isUpright(quarterTurnedTimes(oneAway, 2)));
    EXPECT_TRUE(isUpright(quarterTurnedTimes(oneAway, 3)));
    // A negative zero in z also counts as upright, so the check must not look at the sign bit.
    EXPECT_TRUE(isUpright(Quat{0.0f, 0.0f, -0.0f, 1.0f}));
    // Zero turns hand back the starting rotation unchanged, with no rounding applied.
    EXPECT_EQ(quarterTurnedTimes(oneAway, 0), oneAway);
}

TEST(SpinScheduleTest, HalfRoundsToTheEvenNeighbour) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {4, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 4}, {9, 4}, {1, 0}, {3, 2}, {0, 0}, {-5, -2}, {-3, -2}};
    for (const auto& [turns, half] : cases) EXPECT_EQ(puzzle::halfRoundedToEven(turns), half) << turns;
}

// The spin-up for each count that can be drawn: turns followed by the quick wait, then by the slow one.
struct SpinCase {
    // Quick and slow waits add up to the number of turns, so the last turn is followed by a wait
    // too. In each row the quick count is the rounded half plus one: 7 turns have a half of 4,
    // hence 5 quick waits and 2 slow ones.
    std::int32_t turns;
    int quick;
    int slow;
    // The sum of all waits, such as 5 x 0.1 + 4 x 0.2 = 1.3 for nine turns.
    float seconds;

    // All quick waits come before all slow ones.
    std::vector<float> waits() const {
        std::vector<float> w(static_cast<std::size_t>(quick), 0.1f);
        w.insert(w.end(), static_cast<std::size_t>(slow), 0.2f);
        return w;
    }
};
const std::vector<SpinCase> kSpinCases = {
    {5, 3, 2, 0.7f}, {6, 4, 2, 0.8f}, {7, 5, 2, 0.9f}, {8, 5, 3, 1.1f}, {9, 5, 4, 1.3f}};

// A count outside the table falls back to the first row, so a caller should check the range from 5
// to 9 beforehand, as the spin-up test does.
const SpinCase& spinCaseFor(std::int32_t turns) {
    for (const SpinCase& c : kSpinCases)
        if (c.turns == turns) return c;
    return kSpinCases.front();
}

TEST(SpinScheduleTest, QuickThenSlowWaitsForEachTurnCount) {
    for (const SpinCase& c : kSpinCases) {
        // The waits are compared exactly because both sides should hold the very same
        // single-precision 0.1 and 0.2. Only their sum needs a tolerance.
        const std::vector<float> waits = puzzle::spinWaits(c.turns);
        EXPECT_EQ(waits, c.waits()) << c.turns << " turns";
        EXPECT_NEAR(std::accumulate(waits.begin(), waits.end(), 0.0), c.seconds, 1e-6) << c.turns << " turns";
    }
}

// ---- Components in a scene ------------------------------------------------------------------------

constexpr float kFrame = 0.01f;

struct TileTest : ::testing::Test {
    Engine engine;

    void SetUp() override {
        // The scene starts empty; each test adds its own objects before the first step, which is
        // when the components start.
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    Scene& scene() { return engine.scene(); }
    Quat turnOf(const SceneObject& tile) const { return tile.transform().localRotation(); }

    // "SoundManager" with a tap clip and a coin clip, and a template whose source plays once.
    void addSoundManager() {
        // The template is only a pattern for the copies that get played. It must not show up among
        // the scene's roots, or playingCopies would count one too many.
        SceneObject& sfx = scene().createTemplate("sfx");
        sfx.addComponent<platform::AudioSource>();
        auto& player =
            scene().createObject(std::string(sound::kSoundManagerName)).addComponent<sound::SoundManage>();
        player.sfx = &sfx;
        // The order matters: the tap test expects the first clip, "tap", to be the one that
        // sounds.
        player.audioClips = {platform::AudioClip::silent("tap", 0.3f),
                             platform::AudioClip::silent("coin", 1.0f)};
    }
    // Finds the copies by the template's name and skips those already marked for removal. It does
    // not ask whether a source is playing, so the caller checks that. The pointers belong to the
    // scene, so the list is fetched again after each tap.
    std::vector<platform::AudioSource*> playingCopies() {
        std::vector<platform::AudioSource*> copies;
        for (const auto& root : scene().roots())
            if (root->name() == "sfx" && !root->isPendingDestroy())
                if (auto* source = root->getComponent<platform::AudioSource>()) copies.push_back(source);
        return copies;
    }
};

TEST_F(TileTest, TouchRotateTurnsAndPlaysTheTapSoundOnEveryTap) {
    addSoundManager();
    SceneObject& tile = scene().createObject("Tile");
    auto& tap = tile.addComponent<puzzle::TouchRotate>();
    // The component has to start before it is tapped, and the sound manager has to be in the scene
    // by then.
    engine.step(kFrame);
    ASSERT_TRUE(tap.sn);
    // No frame is stepped between taps, so no clip can run out and the copies pile up: one after
    // the first tap, four after the last. The newest is at the back.
    for (int taps = 1; taps <= 4; ++taps) {
        platform::Lifecycle::tap(tap);
        EXPECT_EQ(turnOf(tile), quarterTurnedTimes(Quat::identity(), taps));
        const auto copies = playingCopies();
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(taps));
        EXPECT_EQ(copies.back()->clip->name, "tap");
        EXPECT_TRUE(copies.back()->isPlaying());
    }
    EXPECT_TRUE(isUpright(turnOf(tile)));
}

TEST_F(TileTest, TouchRotateWithoutASoundManagerStillTurns) {
    SceneObject& tile = scene().createObject("Tile");
    auto& tap = tile.addComponent<puzzle::TouchRotate>();
    engine.step(kFrame);
    EXPECT_FALSE(tap.sn);
    platform::Lifecycle::tap(tap);
    EXPECT_EQ(turnOf(tile), quarterTurnedTimes(Quat::identity(), 1));
}

// A sound manager is present on purpose, so the silence must come from the components and not from
// a missing player. The two tiles get different numbers of taps, one and four, to show that each
// one turns by itself.
TEST_F(TileTest, QuietVariantsTurnWithoutSound) {
    addSoundManager();
    SceneObject& large = scene().createObject("Large");
    SceneObject& small = scene().createObject("Small");
    auto& lr = large.addComponent<puzzle::TouchRotateLR>();
    auto& sr = small.addComponent<puzzle::TouchRotateSR>();
    EXPECT_EQ(lr.className(), "TouchRotateLR");
    EXPECT_EQ(sr.className(), "TouchRotateSR");
    engine.step(kFrame);
    platform::Lifecycle::tap(lr);
    for (int i = 0; i < 4; ++i) platform::Lifecycle::tap(sr);
    EXPECT_EQ(turnOf(large), quarterTurnedTimes(Quat::identity(), 1));
    EXPECT_TRUE(isUpright(turnOf(small)));
    EXPECT_TRUE(playingCopies().empty());
}

// Runs one spin-up on a fresh tile and notes the game time of every turn, and of the last frame that
// still found it spinning.
struct SpinRecord {
    std::int32_t randomValue = 0;
    std::vector<double> turnTimes;
    double lastSpinningAt = -1.0;
    Quat finalTurn;
};

SpinRecord recordSpin(Engine& engine, Quat start) {
    SceneObject& tile = engine.scene().createObject("Tile");
    tile.transform().setLocalRotation(start);
    auto& spin = tile.addComponent<puzzle::RandomRot>();
    SpinRecord record;
    Quat seen = start;
    // 200 frames of 0.01 make two seconds, more than the 1.3 seconds of the longest spin-up.
    for (int frame = 0; frame < 200; ++frame) {
        engine.step(kFrame);
        // Walks from the rotation last seen, one quarter turn at a time, until it meets the
        // present one, and notes the time once per step. Two turns made in one frame would thus be
        // counted as two. A rotation that quarter turns cannot reach would loop forever, so the
        // walk gives up after more than 20 entries.
        for (Quat q = seen; !(q == tile.transform().localRotation());) {
            q = puzzle::quarterTurned(q);
            record.turnTimes.push_back(engine.clock().preciseTime());
            if (record.turnTimes.size() > 20) break;
        }
        seen = tile.transform().localRotation();
        // Overwritten on each spinning frame, so the last such frame remains; -1 means the tile
        // was never seen spinning.
        if (spin.spinning()) record.lastSpinningAt = engine.clock().preciseTime();
    }
    // Copied out before the tile is destroyed, because the component lives on the tile.
    record.randomValue = spin.randomValue;
    record.finalTurn = seen;
    tile.destroy();
    engine.step(kFrame);
    return record;
}

TEST_F(TileTest, SpinUpMakesItsTurnsOnScheduleForEveryDrawnCount) {
    const Quat oneAway = quarterTurnedTimes(Quat::identity(), 1);
    std::set<std::int32_t> seenCounts;
    // Tries seeds until all five counts have come up, and gives up after seed 199.
    for (std::uint64_t seed = 1; seed < 200 && seenCounts.size() < 5; ++seed) {
        engine.random().seed(seed);
        const SpinRecord spin = recordSpin(engine, oneAway);
        ASSERT_GE(spin.randomValue, 5);
        ASSERT_LE(spin.randomValue, 9);
        seenCounts.insert(spin.randomValue);
        ASSERT_EQ(spin.turnTimes.size(), static_cast<std::size_t>(spin.randomValue));
        EXPECT_EQ(spin.finalTurn, quarterTurnedTimes(oneAway, spin.randomValue));
        // The tile starts one turn away, so only a total that is a multiple of four ends upright.
        // Of the totals 6 to 10, that is 8, reached by drawing 7.
        EXPECT_EQ(isUpright(spin.finalTurn), spin.randomValue == 7) << "one away plus 7 turns makes 8";
        const std::vector<float> waits = spinCaseFor(spin.randomValue).waits();
        // Turn i comes after wait i - 1, so the gaps cover all waits but the last, which is
        // checked below against the end of the spinning. Turns can only land on a frame, hence the
        // tolerance of one and a half frames.
        for (std::size_t i = 1; i < spin.turnTimes.size(); ++i)
            EXPECT_NEAR(spin.turnTimes[i] - spin.turnTimes[i - 1], waits[i - 1], kFrame * 1.5)
                << "turn " << i;
        // Spinning until the wait after the last turn is over.
        EXPECT_NEAR(spin.lastSpinningAt - spin.turnTimes.back(), waits.back(), kFrame * 1.5)
            << spin.randomValue << " turns";
    }
    EXPECT_EQ(seenCounts.size(), 5u);
}

TEST_F(TileTest, SpinUpStopsWhenItsTileIsHidden) {
    SceneObject& tile = scene().createObject("Tile");
    auto& spin = tile.addComponent<puzzle::RandomRot>();
    engine.step(kFrame);
    const Quat afterFirst = tile.transform().localRotation();
    // The first turn comes in the first frame, with no wait before it.
    EXPECT_EQ(afterFirst, quarterTurnedTimes(Quat::identity(), 1));
    EXPECT_EQ(spin.timeInterval, 0.1f);
    EXPECT_TRUE(spin.spinning());
    tile.setActive(false);
    EXPECT_FALSE(spin.spinning()) << "a spin-up cut short is over";
    // Two seconds would be enough for any spin-up to finish, so a turn still to come would show
    // here.
    for (int frame = 0; frame < 200; ++frame) engine.step(kFrame);
    EXPECT_EQ(tile.transform().localRotation(), afterFirst);
    tile.setActive(true);
    for (int frame = 0; frame < 200; ++frame) engine.step(kFrame);
    EXPECT_FALSE(spin.spinning()) << "and does not start again";
    EXPECT_EQ(tile.transform().localRotation(), afterFirst);
}

}  // namespace
}  // namespace zenvi::testing
