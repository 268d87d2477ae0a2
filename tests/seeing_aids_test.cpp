// The engine's aids for seeing: the colour-vision transform, texts grown to fit their boxes, and animations
// that hold their movements still with reduced motion while fades and clip lengths stay.
#include <gtest/gtest.h>

#include <string>

#include "contrast.h"
#include "platform/animation.h"
#include "platform/colour_vision.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/text_fit.h"

namespace zenvi::testing {
namespace {

using platform::ColourVision;
using platform::Pixel;

// Channels go from 0..255 to 0..1. Alpha is set to 1 whatever the pixel had, so a contrast is
// taken as if the colour were opaque.
platform::Color asColor(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f}; }

TEST(ColourVisionTest, GreysStayAndTheConfusedColoursMeet) {
    for (const ColourVision vision : platform::kColourVisions)
        for (const std::uint8_t grey : {0, 60, 128, 200, 255}) {
            // The alpha of 77 differs from the tested greys, so a transform that mixed it up with
            // a colour channel would show.
            const Pixel seen = platform::seenWith(vision, {grey, grey, grey, 77});
            EXPECT_NEAR(seen.r, grey, 2) << platform::colourVisionName(vision);
            EXPECT_NEAR(seen.g, grey, 2);
            EXPECT_NEAR(seen.b, grey, 2);
            EXPECT_EQ(seen.a, 77) << "alpha is kept";
        }
    // A red and a green of one brightness are far apart to the normal eye and close to the red- and
    // green-blind ones; a blue and a green stay apart for them, but not to the blue-blind eye.
    const Pixel red{200, 90, 70, 255}, green{110, 140, 60, 255};
    // Sums the differences of the three channels and leaves alpha out. Red and green are 90 + 50 +
    // 10 = 150 apart, blue and teal 0 + 20 + 80 = 100.
    const auto distance = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    EXPECT_GT(distance(red, green), 140);
    for (const ColourVision vision : {ColourVision::Protanopia, ColourVision::Deuteranopia})
        EXPECT_LT(distance(platform::seenWith(vision, red), platform::seenWith(vision, green)), 70)
            << platform::colourVisionName(vision);
    const Pixel blue{60, 140, 200, 255}, teal{60, 160, 120, 255};
    // Half of the plain distance of 100 is the limit, so the blue-blind eye must see the two less
    // than 50 apart.
    EXPECT_LT(distance(platform::seenWith(ColourVision::Tritanopia, blue), platform::seenWith(ColourVision::Tritanopia, teal)),
              distance(blue, teal) / 2);
}

TEST(ColourVisionTest, AWholeTextureIsSeenPixelByPixel) {
    platform::Texture texture(2, 1);
    texture.set(0, 0, {255, 0, 0, 255});
    texture.set(1, 0, {0, 0, 255, 128});
    // The texture is changed in place. Its two pixels differ in colour and alpha, so a swapped or
    // skipped pixel would be noticed below.
    platform::simulateColourVision(texture, ColourVision::Deuteranopia);
    EXPECT_EQ(texture.at(0, 0), platform::seenWith(ColourVision::Deuteranopia, {255, 0, 0, 255}));
    EXPECT_EQ(texture.at(1, 0), platform::seenWith(ColourVision::Deuteranopia, {0, 0, 255, 128}));
    EXPECT_GT(contrast(asColor(texture.at(0, 0)), platform::Color::white()), 1.5) << "red stays a dark colour";
}

// A font whose glyphs are all as wide as 0.6 of the size and whose lines are 1.2 of it.
platform::TextMetrics blockMetrics() {
    return {[](std::string_view s, int size, bool) { return static_cast<float>(s.size()) * 0.6f * static_cast<float>(size); },
            [](int size) { return 1.2f * static_cast<float>(size); }};
}

platform::DrawText textIn(std::string text, float size, float width, float height) {
    platform::DrawText t;
    t.text = std::move(text);
    t.fontSize = size;
    t.box = {0.0f, 0.0f, width, height};
    return t;
}

// With a factor of 1.25 a 40 px text may reach 50 at most. A 54.5 high box allows 54.5 / 1.2 =
// 45.4, so 45; ten letters in 264 allow 264 / 6 = 44. At 50, "ab cd" would be 150 wide in a box of
// 130, but wraps into two lines that are 120 high together. Eight letters already overflow at 40
// and are not shrunk.
TEST(TextFitTest, GrowsAsFarAsTheBoxAllowsAndNeverCutsWhatFitted) {
    const struct {
        const char* what;
        platform::DrawText text;
        float expected;
    } cases[] = {
        {"room to spare grows by the whole factor", textIn("abcd", 40.0f, 400.0f, 100.0f), 50.0f},
        {"a box just tall enough for 45 px", textIn("abcd", 40.0f, 400.0f, 54.5f), 45.0f},
        {"wide words stop at the width", textIn("abcdefghij", 40.0f, 264.0f, 100.0f), 44.0f},
        {"a second line where the height allows", textIn("ab cd", 40.0f, 130.0f, 130.0f), 50.0f},
        {"no room at all keeps the size", textIn("abcd", 40.0f, 96.0f, 48.0f), 40.0f},
        {"what does not fit now stays as it is", textIn("abcdefgh", 40.0f, 100.0f, 48.0f), 40.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::fittedFontSize(c.text, 1.25f, blockMetrics()), c.expected) << c.what;
    // A factor of 1 leaves the size alone even where the box has room.
    EXPECT_EQ(platform::fittedFontSize(textIn("abcd", 40.0f, 400.0f, 100.0f), 1.0f, blockMetrics()), 40.0f);

    platform::TextEnlarger enlarger(blockMetrics());
    platform::DrawList list{{textIn("abcd", 40.0f, 400.0f, 100.0f), nullptr}};
    // The enlarger rewrites the font size inside the list, so the same entry is read back
    // afterwards.
    enlarger.apply(list, 1.25f);
    EXPECT_EQ(std::get<platform::DrawText>(list[0].shape).fontSize, 50.0f);
}

TEST(ReducedMotionTest, MovementsHoldTheirEndWhileFadesAndTheClipsLengthStay) {
    platform::Engine engine;
    platform::Animator* animator = nullptr;
    platform::SpriteRenderer* sprite = nullptr;
    // The builder runs again when the scene is loaded a second time, which points sprite and
    // animator at the new scene's components.
    engine.sceneRegistry().add("s", [&](platform::Scene& s) {
        platform::SceneObject& panel = s.createObject("Panel");
        sprite = &panel.addComponent<platform::SpriteRenderer>();
        animator = &panel.addComponent<platform::Animator>();
        platform::AnimationClip rise = platform::AnimationClip::slide({0.0f, -5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
        // The fade shares the clip with the slide, so one state shows that the movement is held
        // while the alpha still runs from 0 to 1.
        rise.tracks.push_back(platform::AnimationTrack::alpha("", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
        animator->addState("Rise", rise).whenEnded("Rested");
        animator->addState("Rested", platform::AnimationClip::idle());
    });
    // The option is set before the scene loads, so it already holds for the clip's first frame.
    engine.setReducedMotion(true);
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.5f);
    EXPECT_EQ(sprite->sceneObject().transform().localPosition().y, 0.0f) << "in place at once";
    EXPECT_NEAR(sprite->color().a, 0.5f, 0.02f) << "the fade still plays";
    EXPECT_TRUE(animator->isInState("Rise"));
    // Together with the first half second this makes 1.1, past the clip's one second; the short
    // step after it gives the change to Rested one more frame.
    engine.step(0.6f);
    engine.step(0.01f);
    EXPECT_TRUE(animator->isInState("Rested")) << "after the clip's own length";

    engine.setReducedMotion(false);
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.5f);
    // Halfway through the second the slide from -5 to 0 stands at -2.5.
    EXPECT_NEAR(sprite->sceneObject().transform().localPosition().y, -2.5f, 0.1f) << "without the option it slides";
}

}  // namespace
}  // namespace zenvi::testing
