// The headless driver: timed pointer input reaches the right frames, and objects are found by path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/headless/headless_driver.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::HeadlessDriver;
using platform::Scene;

// Notes the pointer edges it sees in each frame.
class PointerWatcher final : public platform::ComponentOf<PointerWatcher> {
public:
    static constexpr std::string_view kClassName = "PointerWatcher";
    // Keeps only the journal's address, so the journal must outlive the component.
    PointerWatcher(platform::SceneObject& owner, Journal& journal) : ComponentOf(owner), journal_(&journal) {}

protected:
    // Down and up are tested separately, so a frame holding both edges would note both, down
    // first. The position is cut to whole pixels to give stable text.
    void onFrame() override {
        const platform::Input& in = engine().input();
        const auto frame = std::to_string(engine().clock().frameCount());
        const auto at = std::to_string(static_cast<int>(in.pointerPosition().x));
        if (in.pointerDownThisFrame()) journal_->push_back("down " + frame + " x" + at);
        if (in.pointerUpThisFrame()) journal_->push_back("up " + frame + " x" + at);
    }

private:
    Journal* journal_;
};

// Member order matters: the journal comes before the engine whose component writes to it, and the
// driver comes after the engine it refers to, so destruction runs the other way round.
struct HeadlessDriverTest : ::testing::Test {
    Journal journal;
    Engine engine;
    HeadlessDriver driver{engine, 0.1f};
    void SetUp() override {
        // Runs at load, not here; through the captured fixture it reaches the journal.
        engine.sceneRegistry().add("s", [&](Scene& s) {
            auto& root = s.createObject("Canvas");
            s.createObject("Timer", &root).addComponent<PointerWatcher>(journal);
        });
        ASSERT_TRUE(driver.load("s"));
    }
};

// An event waits for the first frame that begins at or after its time: 0.45 goes to the frame at
// 0.5, the sixth. A tap is released one frame after its press. The different x values show which
// event each edge came from.
TEST_F(HeadlessDriverTest, TimedInputArrivesInTheFrameThatBeginsAtItsTime) {
    driver.pressAt(0.25f, {10, 0});   // frames begin at 0, 0.1, 0.2, 0.3: the 4th frame
    driver.releaseAt(0.45f, {20, 0});
    driver.tapAt(0.6f, {30, 0});  // exactly when the 7th frame begins
    driver.runUntil(1.0f);
    EXPECT_THAT(journal, ::testing::ElementsAre("down 4 x10", "up 6 x20", "down 7 x30", "up 8 x30"));
    EXPECT_FALSE(driver.hasPendingInput());
}

TEST_F(HeadlessDriverTest, FindsObjectsByPathOrName) {
    EXPECT_EQ(driver.object("Canvas/Timer"), driver.object("Timer"));
    // Two failed lookups would also compare equal, so the result is checked against null as well.
    EXPECT_NE(driver.object("Timer"), nullptr);
    EXPECT_EQ(driver.object("Canvas/Nothing"), nullptr);
    EXPECT_FALSE(driver.load("missing"));
}

}  // namespace
}  // namespace zenvi::testing
