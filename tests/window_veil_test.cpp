// A window keeps a fade's veil out of the frame and lays it over its own pixels: what it shows and what a
// screenshot holds stay those of painting the veil in, and a fade repaints nothing under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/frame_scaler.h"
#include "platform/scene_object.h"
#include "platform/software_renderer.h"
#include "platform/window_compositor.h"

namespace zenvi::platform {
namespace {

// 24000 pixels in all. The covers have this same size, and a cover must span the whole screen to
// count as a veil here.
constexpr int kWidth = 200, kHeight = 120;

// Colours follow from the coordinates, so a pixel that is stale or in the wrong place shows up in
// a comparison; the casts wrap past 255. Pixels where x + y divides by five have alpha 100, which
// makes the result depend on what was painted beneath them.
std::shared_ptr<const Texture> picture(int w, int h, int seed) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set(x, y, Pixel{static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(x ^ y),
                              static_cast<std::uint8_t>((x + y) % 5 == 0 ? 100 : 255)});
    return std::make_shared<const Texture>(std::move(t));
}

// A picture and a tile under two covers the size of the screen, the upper one the fade.
void buildFaded(Scene& s) {
    // The order of creation is the order of painting: Back, Tile, Dim, Fade. The tests find these
    // objects by name, so a new name here needs the same change there.
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& back = s.createObject("Back", &canvas);
    // The middle of the 200 by 120 screen. The picture of 190 by 110 leaves a rim of five pixels
    // on each side, where the camera's background shows.
    back.transform().setLocalPosition({100, 60, 0});
    auto& backImage = back.addComponent<Image>();
    // Copied a texel a pixel: a sampled picture repainted in part may differ from a whole paint by a level.
    backImage.size = {190, 110};
    backImage.sprite = Sprite::of(picture(190, 110, 4));
    auto& tile = s.createObject("Tile", &canvas);
    tile.transform().setLocalPosition({60, 40, 0});
    auto& tileImage = tile.addComponent<Image>();
    tileImage.size = {30, 30};
    tileImage.sprite = Sprite::of(picture(30, 30, 9));
    for (const char* name : {"Dim", "Fade"}) {
        auto& cover = s.createObject(name, &canvas);
        cover.transform().setLocalPosition({100, 60, 0});
        auto& image = cover.addComponent<Image>();
        image.size = {kWidth, kHeight};
        // Both covers start with alpha 0, so there is no veil until a test gives one a colour.
        image.setColor({0, 0, 0, 0});
    }
}

struct WindowVeilTest : ::testing::Test {
    Engine engine;
    SoftwareRenderer apart;

    void SetUp() override {
        engine.screen().setSize(kWidth, kHeight);
        engine.sceneRegistry().add("faded", buildFaded);
        ASSERT_TRUE(engine.loadSceneNow("faded"));
        // Set before the first draw, so this renderer keeps covers out of its frame from the
        // beginning.
        apart.setVeilsApart(true);
    }
    // The results are used unchecked: the name must belong to an object that has an image, which
    // "Canvas" has not.
    Image& image(const std::string& name) { return *engine.scene().find(name)->getComponent<Image>(); }
    // The frame as a headless run paints it, every item painted in.
    Texture paintedIn() {
        // A new renderer has nothing kept from earlier draws, so it paints the entire scene with
        // the veils blended in. That makes it the reference for renderers that repaint in part.
        SoftwareRenderer whole;
        whole.draw(engine.scene());
        return whole.frame();
    }
    // Taking the areas also empties the list, so the sum covers what was painted since the last
    // call. Calling it and ignoring the answer serves as a reset.
    long long redrawnPixels() {
        long long painted = 0;
        for (const PixelRect& r : apart.takeRedrawnAreas()) painted += static_cast<long long>(r.width) * r.height;
        return painted;
    }
};

TEST_F(WindowVeilTest, AScreenshotUnderVeilsKeptApartHasThePixelsOfPaintingThemIn) {
    struct Case {
        const char* veils;
        Color dim;
        Color fade;
    };
    const Case cases[] = {
        {"no veil", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a fade under way", {0, 0, 0, 0}, {0.1f, 0, 0.05f, 0.35f}},
        {"a dim and a fade over it", {0.2f, 0.3f, 0.9f, 0.5f}, {0, 0, 0, 0.8f}},
        {"a fade all the way to black", {0, 0, 0, 0}, {0, 0, 0, 1}},
        {"a white fade nearly gone", {0, 0, 0, 0}, {1, 1, 1, 0.02f}},
    };
    // The same renderer goes through all rows without a reset, so each row also tests the change
    // from the veil before it, including the way from no veil to one.
    for (const Case& c : cases) {
        image("Dim").setColor(c.dim);
        image("Fade").setColor(c.fade);
        apart.draw(engine.scene());
        EXPECT_EQ(apart.captureScreen().pixels(), paintedIn().pixels()) << c.veils;
        // Either cover with an alpha above 0 is enough for a veil. When both have one, they are
        // folded into a single veil, and the pixel comparison checks that the folding keeps their
        // order.
        EXPECT_EQ(apart.veil().has_value(), c.dim.a > 0 || c.fade.a > 0) << c.veils;
    }
}

TEST_F(WindowVeilTest, AFadeRepaintsNothingUnderItAndATileMovingUnderItRepaintsItsPlaces) {
    image("Fade").setColor({0, 0, 0, 0.1f});
    apart.draw(engine.scene());
    // The first draw paints everything and brings the veil in. Both reports are thrown away here,
    // so that the loop counts only what the changes of alpha cause.
    apart.takeVeilChanged();
    redrawnPixels();
    for (float alpha : {0.2f, 0.5f, 0.9f}) {
        image("Fade").setColor({0, 0, 0, alpha});
        apart.draw(engine.scene());
        EXPECT_TRUE(apart.takeVeilChanged());
        EXPECT_EQ(redrawnPixels(), 0);
    }
    // The tile moves from x 45 to 75 over to x 105 to 135. The two places do not overlap, so 900
    // pixels are repainted where it was and 900 where it is now. The fade kept its colour, hence
    // no veil change.
    engine.scene().find("Tile")->transform().setLocalPosition({120, 40, 0});
    apart.draw(engine.scene());
    EXPECT_FALSE(apart.takeVeilChanged());
    EXPECT_EQ(redrawnPixels(), 2 * 30 * 30);
    EXPECT_EQ(apart.captureScreen().pixels(), paintedIn().pixels());
}

TEST_F(WindowVeilTest, UnderAVeilThatHidesAllASceneIsPaintedAShareAFrameAndWhollyOnceItShows) {
    image("Fade").setColor({0, 0, 0, 1});
    SoftwareRenderer fresh;
    fresh.setVeilsApart(true);
    long long first = 0;
    for (int frame = 0; frame < 3; ++frame) {
        fresh.draw(engine.scene());
        for (const PixelRect& r : fresh.takeRedrawnAreas()) first += static_cast<long long>(r.width) * r.height;
        // A frame may paint a sixth of the screen, 4000 pixels, plus one row of 200 as slack. The
        // sum runs on, so after three frames at most 12600 of the 24000 pixels may be done.
        EXPECT_LE(first, (frame + 1) * (kWidth * kHeight / 6 + kWidth)) << "frame " << frame;
    }
    EXPECT_GT(first, 0);
    // As soon as something shows through, a single draw has to finish the remainder, whatever its
    // size.
    image("Fade").setColor({0, 0, 0, 0.7f});
    fresh.draw(engine.scene());
    long long rest = 0;
    for (const PixelRect& r : fresh.takeRedrawnAreas()) rest += static_cast<long long>(r.width) * r.height;
    // The shares and the remainder add up to exactly one screen, so work done while hidden is not
    // done over again.
    EXPECT_EQ(first + rest, kWidth * kHeight);
    EXPECT_EQ(fresh.captureScreen().pixels(), paintedIn().pixels());
}

// The window's words for a frame and a letterbox, red in the high byte as many surfaces keep it.
struct Window {
    // These must stay ahead of pixels, whose initializer reads them: members are initialized in
    // the order of declaration.
    int width, height;
    // The words start at a value other than zero, so a pixel nobody wrote can be told from a black
    // one.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xDEADBEEFu);
    // The result points into the vector, so it is valid as long as the window lives and its pixels
    // are not resized. The shifts 16, 8 and 0 are the ones plainlyScaled uses to take a word
    // apart.
    OutputPixels out() { return {pixels.data(), width, height, width, 16, 8, 0}; }
};

// The plain way to the expected window: margins, then the whole frame scaled in one go, then the
// veil over each pixel. It keeps nothing between calls, so the compositor's partial updates are
// measured against a full repaint.
std::vector<std::uint32_t> plainlyScaled(const Texture& frame, const Letterbox& box, int width, int height, const ChannelMap* veil) {
    Window w{width, height};
    OutputPixels out = w.out();
    fillOutsideLetterbox(box, out, Pixel{1, 2, 3, 255});
    scaleIntoOutput(frame, {0, 0, frame.width(), frame.height()}, box, out);
    if (!veil) return w.pixels;
    // The veil covers the box alone; the margins keep their fill colour, which must be the one the
    // tests pass to present.
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            std::uint32_t& p = w.pixels[static_cast<std::size_t>(y) * width + x];
            // Each channel goes through its own table: a red of 200 becomes veil->r[200], whatever
            // green and blue are. This happens after scaling, so the compositor has to apply the
            // veil to scaled pixels too.
            p = (std::uint32_t{veil->r[(p >> 16) & 255]} << 16) | (std::uint32_t{veil->g[(p >> 8) & 255]} << 8) | veil->b[p & 255];
        }
    return w.pixels;
}

TEST_F(WindowVeilTest, TheWindowShowsTheScaledFrameUnderTheVeilAndGivesItsCopyBackWhenTheVeilGoes) {
    // Three kinds of fit for a 200 by 120 frame: 97 by 77 shrinks it and leaves margins above and
    // below, 100 by 60 is exactly half with no margins, and 333 by 150 enlarges it by 1.25 to 250
    // wide with margins at the sides.
    for (const auto& [width, height] : {std::pair{97, 77}, std::pair{100, 60}, std::pair{333, 150}}) {
        SoftwareRenderer renderer;
        renderer.setVeilsApart(true);
        WindowCompositor compositor;
        Window window{width, height};
        OutputPixels out = window.out();
        const Letterbox box = fitLetterbox(kWidth, kHeight, width, height);
        const auto present = [&](bool whole) {
            // Taking the flag clears it, so it is read once per present and handed on.
            const bool veilChanged = renderer.takeVeilChanged();
            return compositor.present(renderer.frame(), renderer.takeRedrawnAreas(), whole, renderer.veil() ? &*renderer.veil() : nullptr,
                                      veilChanged, box, out, Pixel{1, 2, 3, 255});
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        image("Fade").setColor({0, 0, 0, 0});
        renderer.draw(engine.scene());
        present(true);
        image("Fade").setColor({0.3f, 0.1f, 0, 0.4f});
        renderer.draw(engine.scene());
        // Nothing in the frame changed, only the veil came, yet the window has to be told of one
        // area to show again.
        EXPECT_EQ(present(false).areas.size(), 1u) << size;
        EXPECT_TRUE(compositor.holdsUnderlay());
        EXPECT_EQ(window.pixels, plainlyScaled(renderer.frame(), box, width, height, &*renderer.veil())) << size;
        // The veil stays as it is while the picture under it changes. The new pixels must be
        // veiled once and the others left as they are, not darkened a second time.
        engine.scene().find("Tile")->transform().setLocalPosition({130, 70, 0});
        renderer.draw(engine.scene());
        present(false);
        EXPECT_EQ(window.pixels, plainlyScaled(renderer.frame(), box, width, height, &*renderer.veil())) << size << ", a tile moved";
        image("Fade").setColor({0, 0, 0, 0});
        renderer.draw(engine.scene());
        present(false);
        // Without a veil the copy of the unveiled pixels is given up, and the window must be back
        // to the bare scaled frame, although the frame itself was not repainted.
        EXPECT_FALSE(compositor.holdsUnderlay());
        EXPECT_EQ(window.pixels, plainlyScaled(renderer.frame(), box, width, height, nullptr)) << size << ", the veil gone";
        // The scene is shared by all sizes. Left where it is, the tile would not move in the next
        // round and that step would test nothing.
        engine.scene().find("Tile")->transform().setLocalPosition({60, 40, 0});
    }
}

TEST_F(WindowVeilTest, AWindowThatKeepsNoFrameShowsTheKeptFrameScaledUnderTheVeilAndPaintsAShareAFrameWhileItHidesAll) {
    for (const auto& [width, height] : {std::pair{97, 77}, std::pair{333, 150}}) {
        // Both renderers draw the same scene: kept holds a full frame to compute the expected
        // window from, while banded paints in strips straight for the compositor.
        SoftwareRenderer kept, banded;
        kept.setVeilsApart(true);
        banded.setVeilsApart(true);
        banded.keepNoFrame(static_cast<std::size_t>(kWidth) * 3);  // bands of three rows
        WindowCompositor compositor;
        Window window{width, height};
        OutputPixels out = window.out();
        const Letterbox box = fitLetterbox(kWidth, kHeight, width, height);
        const auto show = [&](bool whole) {
            kept.draw(engine.scene());
            banded.draw(engine.scene());
            const bool veilChanged = banded.takeVeilChanged();
            compositor.present(banded, whole, banded.veil() ? &*banded.veil() : nullptr, veilChanged, box, out, Pixel{1, 2, 3, 255});
        };
        // Evaluated at each check, so it uses the frame and the veil that kept has after the
        // latest show.
        const auto expected = [&] { return plainlyScaled(kept.frame(), box, width, height, kept.veil() ? &*kept.veil() : nullptr); };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        image("Fade").setColor({0, 0, 0, 0});
        show(true);
        EXPECT_EQ(window.pixels, expected()) << size;
        image("Fade").setColor({0.3f, 0.1f, 0, 0.4f});
        show(false);
        EXPECT_TRUE(compositor.holdsUnderlay()) << size;
        EXPECT_EQ(window.pixels, expected()) << size << ", the veil come";
        engine.scene().find("Tile")->transform().setLocalPosition({130, 70, 0});
        show(false);
        EXPECT_EQ(window.pixels, expected()) << size << ", a tile moved under it";
        // Everything hidden and everything to repaint, asked for whole (a new design size) or not: a sixth of
        // the frame a showing, the window black.
        image("Fade").setColor({0, 0, 0, 1});
        for (const bool whole : {false, true}) {
            // A new background colour puts the whole frame up for repainting; the two rounds use
            // different greens, 0.5 and 0.3, so the second is a change as well.
            engine.camera().backgroundColor = {0.2f, whole ? 0.3f : 0.5f, 0.1f, 1};
            show(whole);
            // After one show just a share is done and work is left over. The six shows that
            // follow, at about a sixth each, must use it up.
            EXPECT_TRUE(banded.hasChanges()) << size << (whole ? ", whole" : "");
            EXPECT_EQ(window.pixels, expected()) << size << ", hidden" << (whole ? ", whole" : "");
            for (int frame = 0; frame < 6; ++frame) show(false);
            EXPECT_FALSE(banded.hasChanges()) << size << (whole ? ", whole" : "");
        }
        image("Fade").setColor({0, 0, 0, 0});
        show(false);
        EXPECT_FALSE(compositor.holdsUnderlay()) << size;
        EXPECT_EQ(window.pixels, expected()) << size << ", the veil gone";
        engine.scene().find("Tile")->transform().setLocalPosition({60, 40, 0});
        engine.camera().backgroundColor = {0, 0, 0, 1};
    }
}

// A window that changes size under the black (a scene of the other orientation) makes a new copy that nothing
// has been painted into yet: it shows the black, and every pixel of the frame once the veil thins.
TEST_F(WindowVeilTest, AWindowResizedUnderAVeilThatHidesAllShowsEveryPixelOnceTheVeilThins) {
    SoftwareRenderer kept, banded;
    kept.setVeilsApart(true);
    banded.setVeilsApart(true);
    banded.keepNoFrame(static_cast<std::size_t>(kWidth) * 3);
    WindowCompositor compositor;
    // Both windows go through the one compositor, so the step from small to large makes it deal
    // with an output of another size.
    Window small{97, 77}, large{333, 150};
    // Shows the scene in the window and answers what it should hold: the kept frame scaled, through the veil.
    const auto show = [&](Window& window, bool whole) {
        OutputPixels out = window.out();
        const Letterbox box = fitLetterbox(kWidth, kHeight, window.width, window.height);
        kept.draw(engine.scene());
        banded.draw(engine.scene());
        const bool veilChanged = banded.takeVeilChanged();
        compositor.present(banded, whole, banded.veil() ? &*banded.veil() : nullptr, veilChanged, box, out, Pixel{1, 2, 3, 255});
        return plainlyScaled(kept.frame(), box, window.width, window.height, kept.veil() ? &*kept.veil() : nullptr);
    };
    image("Fade").setColor({0, 0, 0, 1});
    // First the small window in full, then again with one more share painted under the black, then
    // the large one, shown whole because it is new.
    for (const auto& [window, whole] : {std::pair{&small, true}, std::pair{&small, false}, std::pair{&large, true}}) {
        const auto expected = show(*window, whole);
        EXPECT_EQ(window->pixels, expected) << window->width << "x" << window->height << ", black";
    }
    EXPECT_TRUE(banded.hasChanges()) << "most of the frame is still to paint";
    image("Fade").setColor({0, 0, 0, 0.5f});
    // Asked for without whole, although much of the frame has never been painted into the large
    // window: what is outstanding must be known from the frames before.
    const auto expected = show(large, false);
    EXPECT_EQ(large.pixels, expected) << "the veil thinned";
}

}  // namespace
}  // namespace zenvi::platform
