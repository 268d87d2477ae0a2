// Keys and pad buttons as frame presses: the repeat of a held d-pad, the stick's dead zone, the names.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gamepad_stick.h"
#include "platform/input.h"
#include "platform/input_repeat.h"
#include "platform/web/web_key_codes.h"

namespace zenvi::platform {
namespace {

TEST(InputKeysTest, PressesBelongToOneFrameAndKeepTheirOrder) {
    Input input;
    // The two flags after the key are repeat and Shift, in that order: this is Shift+Tab, freshly
    // pressed.
    input.pressKey({KeyName::Tab, false, true});
    input.pressButton(KeyName::ButtonA);
    EXPECT_EQ(input.keysPressedThisFrame(),
              (std::vector<KeyPress>{{KeyName::Tab, false, true}, {KeyName::ButtonA, false, false}}));
    EXPECT_TRUE(input.keyPressedThisFrame(KeyName::ButtonA));
    EXPECT_FALSE(input.keyPressedThisFrame(KeyName::Enter));
    // The button came after the key, so the gamepad is the latest device. Ending the frame clears
    // the presses, and the next pointer press then takes over as the device.
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);
    input.endFrame();
    EXPECT_TRUE(input.keysPressedThisFrame().empty());
    input.pressPointer({1, 1});
    EXPECT_EQ(input.lastDevice(), InputDevice::Pointer);
}

TEST(InputKeysTest, RepeatsFallDueAfterTheDelayThenAtTheInterval) {
    const float d = kHoldRepeatDelaySeconds;
    const float i = kHoldRepeatIntervalSeconds;
    // Repeats fall due at d, d + i, d + 2i and so on, and a span counts those after its start up
    // to and including its end. That way neighbouring frames never count one twice: 0 to d gives
    // 1, and d to d + i/2 gives 0. From 0 to d + 3.01i there are four, at d, d + i, d + 2i and d +
    // 3i. The extra hundredth keeps float rounding from missing the last one. An empty or backward
    // span gives 0.
    const struct {
        float before, after;
        int repeats;
    } cases[] = {
        {0.0f, d * 0.9f, 0},
        {0.0f, d, 1},
        {d, d + i * 0.5f, 0},
        {d, d + i * 1.01f, 1},
        {d + i * 0.5f, d + i * 1.5f, 1},
        {0.0f, d + 3.01f * i, 4},
        {d + i, d + i, 0},
        {d + i, d, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(repeatsBetween(c.before, c.after), c.repeats) << c.before << " " << c.after;
}

TEST(InputKeysTest, AHeldDpadRepeatsOncePerFrameAndFaceButtonsDoNot) {
    Input input;
    input.pressButton(KeyName::DpadDown);
    input.pressButton(KeyName::ButtonA);
    // Ending the frame drops the two presses but not the hold, so both buttons count as held in
    // the frames that follow.
    input.endFrame();
    input.beginFrame(kHoldRepeatDelaySeconds * 0.5f);
    EXPECT_TRUE(input.keysPressedThisFrame().empty());
    input.endFrame();
    // A stalled frame owes one repeat, not several.
    input.beginFrame(5.0f);
    // Button A has been held just as long and is missing from the list: the d-pad repeats, a face
    // button does not.
    EXPECT_EQ(input.keysPressedThisFrame(), (std::vector<KeyPress>{{KeyName::DpadDown, true, false}}));
    input.endFrame();
    // The release comes before the next long frame, so those 5 seconds owe nothing.
    input.releaseButton(KeyName::DpadDown);
    input.beginFrame(5.0f);
    EXPECT_TRUE(input.keysPressedThisFrame().empty());
    // Pressed again, it goes down as new.
    input.pressButton(KeyName::DpadDown);
    // The repeat flag is false again, so the earlier hold has left nothing behind.
    EXPECT_EQ(input.keysPressedThisFrame(), (std::vector<KeyPress>{{KeyName::DpadDown, false, false}}));
}

TEST(InputKeysTest, TheStickLeansPastItsDeadZoneAndHoldsWithASmallerOne) {
    using K = KeyName;
    const std::optional<K> none;
    // The direction already held decides the threshold. A lean of 0.4 is too little to start from
    // rest but enough to keep DpadRight, and 0.3 lets it go. This gap stops a stick resting near
    // the edge from flickering between pressed and released. Negative y is up. In the last case
    // the stronger axis takes over from the direction held.
    const struct {
        float x, y;
        std::optional<K> before, expected;
    } cases[] = {
        {0.0f, 0.0f, none, none},
        {0.4f, 0.0f, none, none},
        {0.6f, 0.0f, none, K::DpadRight},
        {-0.6f, 0.1f, none, K::DpadLeft},
        {0.1f, -0.7f, none, K::DpadUp},
        {0.2f, 0.9f, none, K::DpadDown},
        {0.4f, 0.0f, K::DpadRight, K::DpadRight},
        {0.3f, 0.0f, K::DpadRight, none},
        {0.1f, 0.6f, K::DpadRight, K::DpadDown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stickDirection(c.x, c.y, c.before), c.expected) << c.x << " " << c.y;
    // Comparisons with NaN are false, so a broken x could slip past a plain threshold test. The
    // full lean on y must not count either.
    EXPECT_EQ(stickDirection(std::nanf(""), 1.0f, none), none);
}

TEST(InputKeysTest, TheStickPressesAndReleasesItsDirection) {
    Input input;
    StickAsDpad stick;
    stick.update(0.9f, 0.0f, input);
    EXPECT_TRUE(input.buttonHeld(KeyName::DpadRight));
    EXPECT_EQ(input.keysPressedThisFrame(), (std::vector<KeyPress>{{KeyName::DpadRight, false, false}}));
    input.endFrame();
    // One update lets go of the old direction and presses the new one, so right and up are not
    // held together after a swing.
    stick.update(0.0f, -0.9f, input);
    EXPECT_FALSE(input.buttonHeld(KeyName::DpadRight));
    EXPECT_TRUE(input.buttonHeld(KeyName::DpadUp));
    // Lets go of the direction without a new stick reading. Otherwise it would stay held and go on
    // repeating.
    stick.release(input);
    EXPECT_FALSE(input.buttonHeld(KeyName::DpadUp));
}

TEST(InputKeysTest, NavigationMovesOfKeysAndButtons) {
    using K = KeyName;
    using M = NavigationMove;
    // A key given alone is a fresh press without Shift. Shift matters for Tab, where it turns Next
    // into Previous.
    const struct {
        KeyPress press;
        M move;
    } cases[] = {
        {{K::Left}, M::Left},
        {{K::DpadLeft}, M::Left},
        {{K::Right}, M::Right},
        {{K::DpadRight}, M::Right},
        {{K::Up}, M::Up},
        {{K::DpadUp}, M::Up},
        {{K::Down}, M::Down},
        {{K::DpadDown}, M::Down},
        {{K::Tab}, M::Next},
        {{K::Tab, false, true}, M::Previous},
        {{K::RightShoulder}, M::Next},
        {{K::LeftShoulder}, M::Previous},
        {{K::Enter}, M::Activate},
        {{K::Space}, M::Activate},
        {{K::ButtonA}, M::Activate},
        {{K::Escape}, M::Back},
        {{K::ButtonB}, M::Back},
        {{K::H}, M::None},
        {{K::P}, M::None},
        {{K::ButtonStart}, M::None},
        {{K::ButtonX}, M::None},
        // A held Enter does not press the button again and again; a held arrow keeps moving.
        {{K::Enter, true}, M::None},
        {{K::Escape, true}, M::None},
        {{K::Down, true}, M::Down},
    };
    for (const auto& c : cases) EXPECT_EQ(navigationMoveOf(c.press), c.move) << keyWord(c.press.key);
}

// The pad numbers follow the browser's standard gamepad layout. The keypad's Enter is folded into
// the main one, and a code or button without a name here gives nullopt rather than a nearby key.
TEST(InputKeysTest, BrowserCodesAndStandardPadButtons) {
    EXPECT_EQ(web::keyOfCode("ArrowLeft"), KeyName::Left);
    EXPECT_EQ(web::keyOfCode("NumpadEnter"), KeyName::Enter);
    EXPECT_EQ(web::keyOfCode("KeyH"), KeyName::H);
    EXPECT_EQ(web::keyOfCode("KeyQ"), std::nullopt);
    EXPECT_EQ(web::standardPadButton(0), KeyName::ButtonA);
    EXPECT_EQ(web::standardPadButton(1), KeyName::ButtonB);
    EXPECT_EQ(web::standardPadButton(9), KeyName::ButtonStart);
    EXPECT_EQ(web::standardPadButton(14), KeyName::DpadLeft);
    EXPECT_EQ(web::standardPadButton(6), std::nullopt);  // a trigger
}

TEST(InputKeysTest, PadPollsBecomeEdges) {
    Input input;
    web::PadPollDiff diff;
    // Bit n of the mask stands for standard button n, so bits 0 and 15 are button A and d-pad
    // right. The presses arrive in bit order.
    diff.deliver({1u << 0 | 1u << 15, 0.0f, 0.0f}, input);
    EXPECT_EQ(input.keysPressedThisFrame(),
              (std::vector<KeyPress>{{KeyName::ButtonA, false, false}, {KeyName::DpadRight, false, false}}));
    input.endFrame();
    // The diff object remembers the last poll. The same mask again changes nothing, so a held
    // button is not pressed anew at each poll.
    diff.deliver({1u << 0 | 1u << 15, 0.0f, 0.0f}, input);
    EXPECT_TRUE(input.keysPressedThisFrame().empty());
    // An empty mask turns both remembered bits into releases. The same object must receive each
    // poll, as a fresh one would have nothing to release.
    diff.deliver({0, 0.0f, 0.0f}, input);
    EXPECT_FALSE(input.buttonHeld(KeyName::ButtonA));
    EXPECT_FALSE(input.buttonHeld(KeyName::DpadRight));
}

}  // namespace
}  // namespace zenvi::platform
