// The Style's widgets: their parts, sizes and places, how they take presses, and the shared textures.
#include "scenes/style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine.h"
#include "platform/software_renderer.h"
#include "contrast.h"

namespace zenvi::scenes {
namespace {

using platform::Button;
using platform::Canvas;
using platform::Color;
using platform::Image;
using platform::PointerRayCaster;
using platform::Rect;
using platform::Scene;
using platform::SceneObject;
using platform::Text;
using platform::Vec2;
using zenvi::testing::contrast;
using zenvi::testing::over;

constexpr float kFrame = 1.0f / 60.0f;
// The palette, slicing and button tests loop over this list, so a kind left out of it goes
// unchecked by all three.
constexpr ButtonKind kKinds[] = {ButtonKind::Primary, ButtonKind::Secondary, ButtonKind::Danger,
                                 ButtonKind::Ghost};

// GoogleTest builds a new fixture for each test, so the textures cached by style and the objects
// in the scene start afresh and cache counts can't leak between tests.
struct StyleTest : ::testing::Test {
    platform::Engine engine;
    Style style;

    // The scene's builder adds nothing, which leaves the widgets a test makes as the things to
    // draw and press. The fatal assertion keeps a test body from running when there is no scene
    // for scene() to return.
    void SetUp() override {
        engine.sceneRegistry().add("s", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    Scene& scene() { return engine.scene(); }
    // Press and release get a step each, so the engine handles the press before the release
    // arrives. Both steps are over on return, and callers can read their click counts at once.
    void tap(Vec2 at) {
        engine.input().pressPointer(at);
        engine.step(kFrame);
        engine.input().releasePointer(at);
        engine.step(kFrame);
    }
};

// Where the body of a panel-textured image lies on the screen, from its texture's insets.
Rect bodyRect(const Image& image, const art::PanelLook& look) {
    // The image is larger than the body it shows: the insets are the margin around it, counted in
    // texels and used here as screen pixels. With insets of 10 on the left and 20 on the right, an
    // image 830 wide at x = 100 has a body 800 wide starting at 110. The bottom inset goes to y
    // because y is the lower edge.
    const Rect r = image.screenRect();
    const art::Insets in = art::panelInsets(look);
    return {r.x + static_cast<float>(in.left), r.y + static_cast<float>(in.bottom),
            r.width - static_cast<float>(in.left + in.right),
            r.height - static_cast<float>(in.bottom + in.top)};
}

// Half a pixel of slack is needed because images start on whole pixels. A body 801 wide centred on
// 540 would start at 139.5, and moving it to 139 or 140 shifts its centre by exactly 0.5.
void expectCentredOn(const Rect& r, Vec2 centre) {
    EXPECT_NEAR(r.x + r.width * 0.5f, centre.x, 0.5f);
    EXPECT_NEAR(r.y + r.height * 0.5f, centre.y, 0.5f);
}

TEST(StylePalette, TextStandsOutFromWhatItIsMeantFor) {
    struct Case {
        const char* what;
        Color text, ground;
        double least;
    };
    // 4.5:1 is the usual accessibility minimum for text of normal size. The overlay is
    // translucent, so it is first blended over the background to get the colour that the eye sees
    // behind the text.
    const Case cases[] = {
        {"text on a panel", palette::text, palette::panel, 4.5},
        {"muted on a panel", palette::muted, palette::panel, 4.5},
        {"white on the ground", palette::textOnPrimary, palette::background, 4.5},
        {"gold on the ground", palette::coinGold, palette::background, 4.5},
        {"accent on the ground", palette::accent, palette::background, 4.5},
        {"white under the overlay", palette::textOnPrimary, over(palette::overlay, palette::background), 4.5},
    };
    for (const Case& c : cases) EXPECT_GE(contrast(c.text, c.ground), c.least) << c.what;
    // Button labels are large and bold: 3:1 on the body, glass seen over the ground.
    for (const ButtonKind kind : kKinds)
        EXPECT_GE(contrast(buttonInk(kind), over(buttonLook(kind).fill, palette::background)), 3.0)
            << static_cast<int>(kind);
}

TEST_F(StyleTest, CanvasIsARootThatTakesPresses) {
    SceneObject& canvas = style.canvas(scene(), "Hud", 7);
    EXPECT_EQ(canvas.parent(), nullptr);
    ASSERT_NE(canvas.getComponent<Canvas>(), nullptr);
    // An order of 7 rather than 0 tells an argument that was passed on from a field left at zero.
    EXPECT_EQ(canvas.getComponent<Canvas>()->sortingOrder, 7);
    EXPECT_NE(canvas.getComponent<PointerRayCaster>(), nullptr);
}

TEST_F(StyleTest, PanelBodyHasTheAskedSizeOnItsCentreAndItsTextureIsMadeForIt) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    SceneObject& holder = scene().createObject("Holder", &canvas);
    // The holder is moved off the origin to show that a panel's centre is relative to its parent:
    // 100 + 440.5 = 540.5 and 50 + 700.25 = 750.25, the centre expected below.
    holder.transform().setLocalPosition({100.0f, 50.0f, 0.0f});
    // The fractional centre forces a snap in one direction only. Across, 540.5 - 400.5 = 140 is
    // already whole; upwards, 750.25 - 300 = 450.25 is not, so the body has to move a quarter
    // pixel.
    const Image& panel = style.panel(holder, "Panel", {440.5f, 700.25f}, {801.0f, 600.0f});
    EXPECT_EQ(panel.sceneObject().parent(), &holder);
    EXPECT_EQ(panel.sceneObject().name(), "Panel");

    const Rect body = bodyRect(panel, panelLook());
    EXPECT_FLOAT_EQ(body.width, 801.0f);
    EXPECT_FLOAT_EQ(body.height, 600.0f);
    expectCentredOn(body, {540.5f, 750.25f});
    // One texel to a screen pixel, from a whole pixel: corners are never stretched or resampled. A wide panel
    // is painted narrow, its two sides kept whole and the one column between them stretched.
    const Rect r = panel.screenRect();
    EXPECT_FLOAT_EQ(r.x, std::round(r.x));
    EXPECT_FLOAT_EQ(r.y, std::round(r.y));
    ASSERT_TRUE(panel.sprite.valid());
    // Height is painted in full, one texel to a pixel, while the width may be far smaller because
    // only the middle column stretches sideways.
    EXPECT_FLOAT_EQ(panel.sprite.rect.height, r.height);
    EXPECT_LT(panel.sprite.rect.width, r.width / 4.0f);
    // What remains between the two slices must be one texel. A wider middle would have its detail
    // smeared by the stretching.
    EXPECT_FLOAT_EQ(panel.sprite.rect.width - panel.sliceLeft - panel.sliceRight, 1.0f);
    const art::Insets in = art::panelInsets(panelLook());
    // Each slice has to reach past both the margin and the rounded corner, or the stretched column
    // would cut through the curve.
    EXPECT_GT(panel.sliceLeft, static_cast<float>(in.left) + panelLook().cornerRadius);
    EXPECT_GT(panel.sliceRight, static_cast<float>(in.right) + panelLook().cornerRadius);
}

// The sliced panel shows exactly the pixels of the same panel painted at its whole width, in every look.
TEST_F(StyleTest, ASlicedPanelDrawsThePixelsOfTheWholePanel) {
    // Both pictures start from the same Style call and so share its placing and size; the texture
    // and its slices are the sole difference. The height of 333 centred on 900 would start at
    // 733.5, so the comparison also covers a snapped panel.
    const auto frameOf = [&](bool whole, const art::PanelLook& look) {
        platform::SoftwareRenderer renderer;
        SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
        Image& panel = style.panel(canvas, "Panel", {540.5f, 900.0f}, {701.0f, 333.0f}, look);
        if (whole) {
            panel.sprite = platform::Sprite::of(std::make_shared<const platform::Texture>(art::paintPanel(701, 333, look)));
            // The slices belong to the narrow texture. Left in place, they would still cut the
            // full-width one into three parts, and the reference would no longer be a plain
            // unsliced drawing.
            panel.sliceLeft = panel.sliceRight = 0.0f;
        }
        renderer.draw(scene());
        canvas.destroy();
        // The step gives the engine a frame to finish the destruction, so the next call draws its
        // own canvas without this one. The picture was drawn before that and is still there to
        // capture.
        engine.step(kFrame);
        return renderer.captureScreen();
    };
    for (const ButtonKind kind : kKinds) {
        const art::PanelLook look = buttonLook(kind, 40.0f);
        ASSERT_GT(look.fill.a, 0.0f);
        const platform::Texture sliced = frameOf(false, look), whole = frameOf(true, look);
        ASSERT_EQ(sliced.width(), whole.width());
        // Two empty frames would also be equal, so this first proves that something was painted.
        // The body spans x from about 190 to 891, which puts (540, 900) inside it and (4, 4) well
        // outside.
        ASSERT_FALSE(sliced.at(540, 900) == sliced.at(4, 4)) << "the panel is drawn";
        EXPECT_TRUE(sliced.pixels() == whole.pixels()) << "button kind " << static_cast<int>(kind);
    }
}

TEST_F(StyleTest, OverlayCoversTheWholeScreenAndKeepsPressesFromWhatIsBehind) {
    SceneObject& page = style.canvas(scene(), "Page", 0);
    int clicks = 0;
    style.button(page, "Play", {540, 960}, {600, 150}, "Play").button->addListener([&] { ++clicks; });
    // This tap shows that the button can be reached. Without it, an unchanged count after the
    // overlay appears would prove nothing.
    tap({540, 960});
    ASSERT_EQ(clicks, 1);

    SceneObject& dialog = style.canvas(scene(), "Dialog", 5);
    SceneObject& box = scene().createObject("Box", &dialog);
    // The overlay's parent sits off the origin, so the overlay has to cancel that offset to cover
    // the screen from (0, 0).
    box.transform().setLocalPosition({300.0f, 200.0f, 0.0f});
    const Image& dim = style.overlay(box, "Dim", {1080, 1920});
    EXPECT_EQ(dim.screenRect(), (Rect{0, 0, 1080, 1920}));
    EXPECT_TRUE(dim.raycastTarget);
    // The alpha range keeps the page visible through the overlay yet clearly dimmed.
    EXPECT_LT(dim.color().a, 1.0f);
    EXPECT_GT(dim.color().a, 0.3f);
    // The dialog's order of 5 puts it above the page's 0, so the overlay meets the press first and
    // the count stays at 1.
    tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(StyleTest, ButtonIsABodyThatTakesTheTintsWithItsLabelAbove) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    for (const ButtonKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ButtonParts parts = style.button(canvas, "Ok", {540, 400}, {500, 140}, "Okay", kind);
        ASSERT_NE(parts.object, nullptr);
        EXPECT_EQ(parts.object->parent(), &canvas);
        EXPECT_EQ(parts.object->getComponent<Button>(), parts.button);
        EXPECT_EQ(parts.object->getComponent<Image>(), parts.background);
        // The button tints its target graphic, which must be the body's image for the states to
        // show.
        EXPECT_EQ(parts.button->targetGraphic.get(), parts.background);
        EXPECT_EQ(parts.icon, nullptr);

        const Rect body = bodyRect(*parts.background, buttonLook(kind));
        EXPECT_FLOAT_EQ(body.width, 500.0f);
        EXPECT_FLOAT_EQ(body.height, 140.0f);
        expectCentredOn(body, {540, 400});

        ASSERT_NE(parts.label, nullptr);
        EXPECT_EQ(parts.label->sceneObject().parent(), parts.object);
        EXPECT_EQ(parts.label->text, "Okay");
        EXPECT_TRUE(parts.label->bold);
        // A label that took presses would stand between the pointer and the button under it.
        EXPECT_FALSE(parts.label->raycastTarget);
        EXPECT_LT(parts.label->size.x, 500.0f);
        expectCentredOn(parts.label->screenRect(), {540, 400});

        // White is the tint that leaves an image as it is, so a white pressed or disabled tint
        // would show no change.
        EXPECT_NE(parts.button->pressedTint, Color::white());
        EXPECT_NE(parts.button->disabledTint, Color::white());
        EXPECT_NE(parts.button->disabledTint, parts.button->pressedTint);
        // The state has to change before the tint is read, since stateTint() answers for the
        // button as it is now.
        parts.button->interactable = false;
        EXPECT_EQ(parts.button->stateTint(), disabledTint(kind));
        // Each kind is built at the same place, so the old button goes before the next one is
        // made.
        parts.object->destroy();
        engine.step(kFrame);
    }
}

TEST_F(StyleTest, IconButtonIsRoundWithItsIconCentredAndPressesReachTheButtonThroughIt) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    const ButtonParts sound = style.iconButton(canvas, "Sound", {200, 1700}, Icon::SoundOn);
    ASSERT_NE(sound.icon, nullptr);
    EXPECT_EQ(sound.label, nullptr);
    EXPECT_EQ(sound.icon->sceneObject().parent(), sound.object);
    // No kind was passed for this button, so comparing it with the Secondary look also pins the
    // default.
    const Rect body = bodyRect(*sound.background, buttonLook(ButtonKind::Secondary));
    EXPECT_FLOAT_EQ(body.width, metrics::iconButtonDiameter);
    EXPECT_FLOAT_EQ(body.height, metrics::iconButtonDiameter);
    expectCentredOn(sound.icon->screenRect(), {200, 1700});
    EXPECT_EQ(sound.icon->color(), buttonInk(ButtonKind::Secondary));
    // The icon uses the cached texture made for its own drawn size, not a scaled one.
    EXPECT_EQ(sound.icon->sprite.texture,
              style.iconTexture(Icon::SoundOn, static_cast<int>(sound.icon->size.x)));

    int clicks = 0;
    sound.button->addListener([&] { ++clicks; });
    // The tap lands on the icon's centre, so a counted click means the icon lets the press
    // through.
    tap({200, 1700});
    EXPECT_EQ(clicks, 1);

    // The coin keeps its gold on any body; only white icons take the ink.
    const ButtonParts coin = style.iconButton(canvas, "Coin", {500, 1700}, Icon::Coin, ButtonKind::Primary);
    EXPECT_EQ(coin.icon->color(), Color::white());
}

TEST_F(StyleTest, LabelsTakeTheirTypeSizeAndABoxThatFitsTheText) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    struct Case {
        TextSize size;
        float fontSize;
        bool bold;
    };
    for (const Case c :
         {Case{TextSize::Title, fontSizes::title, true}, Case{TextSize::Heading, fontSizes::heading, true},
          Case{TextSize::Body, fontSizes::body, false}, Case{TextSize::Caption, fontSizes::caption, false}}) {
        const Text& text = style.label(canvas, "T", {540, 1500}, "Level 12", c.size, palette::text);
        EXPECT_FLOAT_EQ(text.fontSize, c.fontSize);
        EXPECT_EQ(text.bold, c.bold);
        EXPECT_EQ(text.color(), palette::text);
        EXPECT_GT(text.size.y, c.fontSize);
        // "Level 12" has 8 characters, and each is allowed 0.6 of the font size: at a size of 50
        // the box must be wider than 8 * 50 * 0.6 = 240.
        EXPECT_GT(text.size.x, 8.0f * c.fontSize * 0.6f) << "a box too narrow would break the line";
        expectCentredOn(text.screenRect(), {540, 1500});
    }
    EXPECT_LT(fontSizes::caption, fontSizes::body);
    EXPECT_LT(fontSizes::body, fontSizes::heading);
    EXPECT_LT(fontSizes::heading, fontSizes::title);

    // A box given by the caller is used as it stands instead of being fitted to the text.
    const Text& boxed = style.label(canvas, "B", {0, 0}, "A longer line that wraps", TextSize::Body,
                                    palette::text, {300, 200});
    EXPECT_EQ(boxed.size, (Vec2{300, 200}));
    // Characters, not bytes: accented text gets the same room as plain text of its length.
    const Text& plain = style.label(canvas, "P", {0, 0}, "Cafe", TextSize::Body, palette::text);
    // In UTF-8 the accented word is five bytes but four characters, so a width counted in bytes
    // would come out larger than the plain word's.
    const Text& accented = style.label(canvas, "A", {0, 0}, "Café", TextSize::Body, palette::text);
    EXPECT_FLOAT_EQ(plain.size.x, accented.size.x);
}

TEST_F(StyleTest, IconsAndPicturesSitOnTheirCentre) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    const Image& star = style.icon(canvas, "Star", {300, 300}, Icon::Star, 96, {1, 1, 1, 0.5f});
    EXPECT_EQ(star.size, (Vec2{96, 96}));
    EXPECT_EQ(star.color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_FALSE(star.raycastTarget);
    expectCentredOn(star.screenRect(), {300, 300});
    EXPECT_EQ(star.sprite.texture, style.iconTexture(Icon::Star, 96));

    // A 32-pixel texture shown at 240 by 240 tells the asked size from the texture's own.
    const auto texture = style.iconTexture(Icon::Coin, 32);
    const Image& picture =
        style.picture(canvas, "Thumb", {500, 600}, {240, 240}, platform::Sprite::of(texture));
    EXPECT_EQ(picture.sprite.texture, texture);
    EXPECT_EQ(picture.size, (Vec2{240, 240}));
    expectCentredOn(picture.screenRect(), {500, 600});
}

TEST_F(StyleTest, TexturesAreMadeOnceAndSharedByEveryWidgetThatShowsThem) {
    // These compare the texture handles, not their pixels: equal means the very same texture.
    // Icon, size and look each take part in the lookup, and a difference of one pixel is enough
    // for a separate texture.
    EXPECT_EQ(style.iconTexture(Icon::Hint, 64), style.iconTexture(Icon::Hint, 64));
    EXPECT_NE(style.iconTexture(Icon::Hint, 64), style.iconTexture(Icon::Hint, 65));
    EXPECT_NE(style.iconTexture(Icon::Hint, 64), style.iconTexture(Icon::Pause, 64));
    EXPECT_EQ(style.panelTexture(300, 120, panelLook()), style.panelTexture(300, 120, panelLook()));
    EXPECT_NE(style.panelTexture(300, 120, panelLook()), style.panelTexture(300, 121, panelLook()));
    EXPECT_NE(style.panelTexture(300, 120, buttonLook(ButtonKind::Primary)),
              style.panelTexture(300, 120, buttonLook(ButtonKind::Danger)));

    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    const ButtonParts first = style.button(canvas, "A", {300, 300}, {400, 140}, "One");
    // The count is taken after the first button has filled the cache. The second differs in place
    // and label alone, neither of which may add a texture.
    const std::size_t held = style.cachedTextureCount();
    const ButtonParts second = style.button(canvas, "B", {300, 600}, {400, 140}, "Two");
    EXPECT_EQ(first.background->sprite.texture, second.background->sprite.texture);
    EXPECT_EQ(style.cachedTextureCount(), held);
}

TEST_F(StyleTest, NonsenseSizesStillMakeDrawableWidgets) {
    SceneObject& canvas = style.canvas(scene(), "Canvas", 0);
    // NaN compares false with every number, so a simple "less than the minimum" test would let it
    // through; the negative width covers the ordinary case.
    const Image& flat = style.panel(canvas, "Flat", {0, 0}, {-20.0f, std::nanf("")});
    ASSERT_TRUE(flat.sprite.valid());
    EXPECT_FALSE(flat.sprite.texture->empty());
    for (const int size : {0, -4}) EXPECT_FALSE(style.iconTexture(Icon::Menu, size)->empty()) << size;
    // The promise here is a texture that isn't empty, whatever size is really painted for such a
    // request.
    EXPECT_FALSE(style.panelTexture(100000, -1, panelLook())->empty());
}

}  // namespace
}  // namespace zenvi::scenes
