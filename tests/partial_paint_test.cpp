// Painting only what changed gives, frame after frame, exactly the pixels of painting everything afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/raster.h"
#include "platform/scene_object.h"
#include "platform/software_renderer.h"
#include "platform/sprite_renderer.h"

namespace zenvi::platform {
namespace {

// Glyphs as blocks of coverage, so texts draw without font files; the same text gives the same block.
class BlockText final : public TextRasterizer {
public:
    // Half the size for each character: "0:07" at size 12 is 4 * 12 / 2 = 24 pixels wide, the
    // figure the growing-text test counts on.
    int lineWidth(std::string_view s, int size, bool) override { return static_cast<int>(s.size()) * size / 2; }
    int lineHeight(int size) override { return size; }
    Texture renderLine(std::string_view s, int size, bool bold) override {
        Texture t(lineWidth(s, size, bold), size);
        // x * 2 / size is the index of the character under the column, and stays below the text's
        // length for each x within lineWidth. Bold sets the top bit of the coverage, so it differs
        // from plain text wherever that bit was clear.
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                t.set(x, y, Pixel{255, 255, 255, static_cast<std::uint8_t>((s[x * 2 / size] * 13 + y * 7) | (bold ? 128 : 0))});
        return t;
    }
};

// Every seventh diagonal is half transparent, so a repaint that leaves out what lies beneath gives
// other pixels. The seed changes two of the channels, so pictures can be told apart.
std::shared_ptr<const Texture> picture(int w, int h, int seed) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set(x, y, Pixel{static_cast<std::uint8_t>(x * 5 + seed), static_cast<std::uint8_t>(y * 3), static_cast<std::uint8_t>(x ^ y ^ seed),
                              static_cast<std::uint8_t>((x + y) % 7 == 0 ? 128 : 255)});
    return std::make_shared<const Texture>(std::move(t));
}

// A board of tiles under a canvas with a backdrop, a panel, a clock text and a fade above them all.
void buildBoard(Scene& s) {
    auto& backdrop = s.createObject("Backdrop").addComponent<SpriteRenderer>();
    backdrop.sprite = Sprite::of(picture(40, 30, 1), 10.0f / 3.0f);  // scaled: sampled, not copied
    backdrop.sortingOrder = -1;
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& panel = s.createObject("Panel", &canvas);
    panel.transform().setLocalPosition({100, 50, 0});
    panel.addComponent<Image>().size = {180, 80};
    // One picture is shared by the eight tiles, and each shows its own 20 × 20 part: tile 5 takes
    // the part at (20, 20).
    const auto tiles = picture(80, 40, 9);
    for (int i = 0; i < 8; ++i) {
        auto& tile = s.createObject("Tile" + std::to_string(i), &canvas);
        // Two rows of four, with tile 5 at (60, 60). The step equals the tile's size, so
        // neighbours touch and a tile moved by a fraction of a pixel reaches into the next one's
        // pixels.
        tile.transform().setLocalPosition({40.0f + 20.0f * static_cast<float>(i % 4), 40.0f + 20.0f * static_cast<float>(i / 4), 0});
        auto& image = tile.addComponent<Image>();
        image.size = {20, 20};
        image.sprite = Sprite{tiles, Rect{20.0f * static_cast<float>(i % 4), 20.0f * static_cast<float>(i / 4), 20, 20}, {0.5f, 0.5f}, 100.0f, {}};
    }
    auto& clock = s.createObject("Clock", &canvas);
    clock.transform().setLocalPosition({150, 85, 0});
    auto& text = clock.addComponent<Text>("0:07");
    text.fontSize = 12;
    text.size = {60, 16};
    auto& fade = s.createObject("Fade", &canvas);
    fade.transform().setLocalPosition({100, 50, 0});
    auto& cover = fade.addComponent<Image>();
    cover.size = {200, 100};
    // The fade covers the whole screen but starts fully transparent; tests raise its alpha to
    // change every pixel at once.
    cover.setColor({0, 0, 0, 0});
}

// The renderer has drawn the untouched board before a test begins, so the first change a test
// makes is already painted over an earlier frame.
struct PartialPaintTest : ::testing::Test {
    Engine engine;
    std::shared_ptr<BlockText> text = std::make_shared<BlockText>();
    SoftwareRenderer renderer{text};

    void SetUp() override {
        engine.screen().setSize(200, 100);
        engine.sceneRegistry().add("board", buildBoard);
        ASSERT_TRUE(engine.loadSceneNow("board"));
        renderer.draw(engine.scene());
    }
    SceneObject& object(const std::string& path) { return *engine.scene().find(path); }
    // Carries Tile5 from the row that hides it to the row that shows it, so it need not be looked
    // up while inactive.
    SceneObject* hidden = nullptr;
};

// The changes pile up on one scene, so the rows depend on their order. The long-lived renderer
// updates its last frame, while the renderer it is compared with is new for each row and has no
// earlier frame to reuse.
TEST_F(PartialPaintTest, EveryKindOfChangeGivesThePixelsOfAWholePaint) {
    struct Case {
        const char* change;
        std::function<void(PartialPaintTest&)> apply;
    };
    const Case cases[] = {
        {"a tile moved by a fraction of a pixel", [](PartialPaintTest& t) { t.object("Tile1").transform().setLocalPosition({61.3f, 40.6f, 0}); }},
        {"a tile turned a quarter", [](PartialPaintTest& t) { t.object("Tile2").transform().setRotation(Quat::euler(0, 0, 90)); }},
        {"two tiles swapped places", [](PartialPaintTest& t) {
             // Tile0 started at (40, 40) and Tile7 at (100, 60), so each lands exactly where the
             // other stood and both places need new pixels.
             t.object("Tile0").transform().setLocalPosition({100, 60, 0});
             t.object("Tile7").transform().setLocalPosition({40, 40, 0});
         }},
        {"a tile carried above the others", [](PartialPaintTest& t) {
             // Becoming the last sibling changes the painting order as well as the place, and at
             // (55, 52) the tile lies across several others.
             t.object("Tile3").setAsLastSibling();
             t.object("Tile3").transform().setLocalPosition({55, 52, 0});
         }},
        {"the clock's text changed", [](PartialPaintTest& t) { t.object("Clock").getComponent<Text>()->text = "0:08"; }},
        {"the clock's text grown a little", [](PartialPaintTest& t) { t.object("Clock").transform().setLocalScale({1.013f, 1.013f, 1}); }},
        {"the clock's text grown more, over the tiles", [](PartialPaintTest& t) {
             // The text moves from beside the tiles to over them, so they have to be painted again
             // under its translucent glyphs.
             t.object("Clock").transform().setLocalPosition({95.3f, 61.7f, 0});
             t.object("Clock").transform().setLocalScale({1.37f, 1.37f, 1});
         }},
        {"the panel faded half way", [](PartialPaintTest& t) { t.object("Panel").getComponent<Image>()->setColor({1, 1, 1, 0.5f}); }},
        {"a tile hidden", [](PartialPaintTest& t) {
             t.hidden = &t.object("Tile5");
             t.hidden->setActive(false);
         }},
        {"the hidden tile shown again", [](PartialPaintTest& t) { t.hidden->setActive(true); }},
        {"the backdrop moved under everything", [](PartialPaintTest& t) { t.object("Backdrop").transform().setPosition({0.37f, -0.2f, 0}); }},
        {"the screen fading out", [](PartialPaintTest& t) { t.object("Fade").getComponent<Image>()->setColor({0, 0, 0, 0.3f}); }},
        {"nothing changed", [](PartialPaintTest&) {}},
    };
    for (const Case& c : cases) {
        c.apply(*this);
        renderer.draw(engine.scene());
        SoftwareRenderer whole(text);
        whole.draw(engine.scene());
        ASSERT_EQ(renderer.frame().pixels(), whole.frame().pixels()) << "after " << c.change;
    }
}

// Tile0 goes from x 30–50 to x 150–170. Its two places make 2 * 400 = 800 pixels, while one
// rectangle around both would be 140 × 20 = 2800.
TEST_F(PartialPaintTest, ATileMovedFarPaintsItsTwoPlacesNotTheBoardBetween) {
    // Taking the areas empties the list, so those of the first frame are not counted below.
    renderer.takeRedrawnAreas();
    object("Tile0").transform().setLocalPosition({160, 40, 0});  // from the far left of the board to the right
    renderer.draw(engine.scene());
    long long painted = 0;
    for (const PixelRect& r : renderer.takeRedrawnAreas()) painted += static_cast<long long>(r.width) * r.height;
    EXPECT_EQ(painted, 2 * 20 * 20);
}

TEST_F(PartialPaintTest, AGrowingTextRepaintsItsLinesPlacesNotItsBoxAndMargin) {
    renderer.takeRedrawnAreas();
    // The clock's one line, 24 × 12 pixels at (138, 79), grown by a quarter about its middle to 30 × 15 at
    // (135, 77.5): its box, a font size wider all round, spans 84 × 35.
    object("Clock").transform().setLocalScale({1.25f, 1.25f, 1});
    renderer.draw(engine.scene());
    const std::vector<PixelRect> painted = renderer.takeRedrawnAreas();
    // The old place, x 138 to 162 and y 79 to 91, lies inside the new one, so a single rectangle
    // covers both.
    ASSERT_EQ(painted.size(), 1u);
    // The grown line runs from y 77.5 to 92.5 and so touches rows 77 to 92, which makes the height
    // 16 rather than 15.
    EXPECT_EQ(painted[0], (PixelRect{135, 77, 30, 16}));
    SoftwareRenderer whole(text);
    whole.draw(engine.scene());
    EXPECT_EQ(renderer.frame().pixels(), whole.frame().pixels());
}

// The lazy renderer is given seven draws before its pixels are asked for once. It must gather the
// changes of all those frames, since each frame moves a different tile and painting the last
// change alone would miss the others.
TEST_F(PartialPaintTest, PaintingOnDemandGivesThePixelsOfPaintingEveryFrame) {
    SoftwareRenderer lazy(text);
    lazy.setPaintOnDemand(true);
    lazy.draw(engine.scene());
    for (int frame = 0; frame < 6; ++frame) {
        object("Tile" + std::to_string(frame)).transform().setLocalPosition({30.0f + 25.0f * frame, 70.0f - 7.0f * frame, 0});
        object("Clock").getComponent<Text>()->text = "0:1" + std::to_string(frame);
        renderer.draw(engine.scene());
        lazy.draw(engine.scene());
    }
    // Capturing the screen is the demand that makes the lazy renderer paint.
    EXPECT_EQ(lazy.captureScreen().pixels(), renderer.frame().pixels());
}

// A window's pixels from a renderer that keeps its frame and scales it, and from one that keeps none and
// paints band by band: bands of three rows, so that every frame is painted in many.
struct TwoWindows {
    SoftwareRenderer kept;
    SoftwareRenderer banded;
    Letterbox box;
    std::vector<std::uint32_t> keptPixels, bandedPixels;
    // These point into the two vectors above, so the vectors must not be resized, and a copy of
    // the struct would still paint into the original's pixels.
    OutputPixels keptOut, bandedOut;

    // The initialisers follow the order of the members: the outputs take their addresses from
    // vectors that already have their full size. Both buffers start with the same filler, so a
    // pixel painted by only one renderer differs.
    TwoWindows(const std::shared_ptr<BlockText>& text, const Screen& screen, int width, int height)
        : kept(text), banded(text), box(fitLetterbox(screen.width(), screen.height(), width, height)),
          keptPixels(static_cast<std::size_t>(width) * height, 5), bandedPixels(keptPixels),
          keptOut{keptPixels.data(), width, height, width}, bandedOut{bandedPixels.data(), width, height, width} {
        // The limit is given in pixels, not rows: for a screen 200 wide, three rows are 600.
        banded.keepNoFrame(static_cast<std::size_t>(screen.width()) * 3);
    }
    // Both renderers draw the same state of the scene, and each has to draw before it paints into
    // its window. When whole is false, the windows still need their pixels from the last call.
    void show(Scene& scene, bool whole) {
        kept.draw(scene);
        banded.draw(scene);
        kept.paintInto(box, keptOut, whole);
        banded.paintInto(box, bandedOut, whole);
    }
};

TEST_F(PartialPaintTest, AWindowPaintedInBandsShowsThePixelsOfTheWholeFrameScaled) {
    struct Window {
        int width, height;
    };
    // 100 × 50 is exactly half the landscape screen, while others have another shape and leave
    // margins, are larger than the screen, or scale it by odd fractions, so that the edges of the
    // bands fall between window pixels.
    const Window windows[] = {{100, 50}, {96, 48}, {77, 61}, {131, 37}, {450, 230}, {50, 100}, {47, 99}, {230, 450}};
    // Each change takes the step's number, so its second turn differs from its first: the fade,
    // applied at steps 2 and 6, gets alpha 0.2 and then 0.
    const std::function<void(PartialPaintTest&, int)> changes[] = {
        [](PartialPaintTest& t, int i) {  // a tile carried above the others
            t.object("Tile3").setAsLastSibling();
            t.object("Tile3").transform().setLocalPosition({55.0f + 3.3f * static_cast<float>(i), 52.4f, 0});
        },
        [](PartialPaintTest& t, int i) { t.object("Clock").getComponent<Text>()->text = "0:1" + std::to_string(i); },
        [](PartialPaintTest& t, int i) { t.object("Fade").getComponent<Image>()->setColor({0, 0, 0, 0.1f * static_cast<float>(i % 3)}); },
        [](PartialPaintTest& t, int i) {  // the clock's text growing, sampled where the window's bands cut it
            t.object("Clock").transform().setLocalScale({1.0f + 0.0113f * static_cast<float>(i), 1.0f + 0.0113f * static_cast<float>(i), 1});
        },
    };
    for (const bool portrait : {false, true}) {
        // The scene is not loaded again, so the portrait screen shows the same objects with
        // whatever changes the earlier windows left on them.
        engine.screen().setSize(portrait ? 100 : 200, portrait ? 200 : 100);
        for (const Window& w : windows) {
            const std::string name = std::to_string(engine.screen().width()) + " in " + std::to_string(w.width) + "x" + std::to_string(w.height);
            // New renderers and buffers for each window, so no pixels carry over from another
            // size.
            TwoWindows two(text, engine.screen(), w.width, w.height);
            two.show(engine.scene(), true);
            ASSERT_EQ(two.bandedPixels, two.keptPixels) << name << ", the first frame";
            for (int i = 0; i < 8; ++i) {
                // Eight steps over four changes apply each of them twice, once before and once
                // with or after the whole repaint at step 4.
                changes[i % std::size(changes)](*this, i);
                two.show(engine.scene(), i == 4);  // one whole repaint, as after an exposure
                ASSERT_EQ(two.bandedPixels, two.keptPixels) << name << ", change " << i;
            }
            // The banded renderer has no stored frame to hand out, so it must paint one for the
            // capture, and the last check makes sure that it does not keep it.
            EXPECT_EQ(two.banded.captureScreen().pixels(), two.kept.frame().pixels()) << name;
            // The rectangle starts five pixels left of the screen, so both renderers must treat
            // the part outside alike.
            EXPECT_EQ(two.banded.readPixels({-5, 20, 60, 30}).pixels(), two.kept.readPixels({-5, 20, 60, 30}).pixels()) << name;
            EXPECT_TRUE(two.banded.frame().empty()) << name;
        }
    }
}

// A frame may be painted into pixels before the window is first shown. That work may be reused
// only if the first showing has the same pixels, size and channel order; each of the other rows
// breaks one of these and must lead to a full paint.
TEST_F(PartialPaintTest, TheFirstFramePaintedAheadCountsOnlyForThePixelsAndShapeItWasPaintedInto) {
    struct Case {
        const char* name;
        bool samePixels;
        OutputShape ahead;
    };
    const Case cases[] = {{"the window's pixels", true, {96, 48}},
                          {"pixels of another window", false, {96, 48}},
                          {"another size", true, {90, 48}},
                          {"other channels", true, {96, 48, 0, 8, 16}}};
    for (const Case& c : cases) {
        TwoWindows two(text, engine.screen(), 96, 48);
        // As large as the window's own buffer but with another address, so the shape matches and
        // only the pixels differ.
        std::vector<std::uint32_t> elsewhere(two.bandedPixels.size(), 3);
        OutputPixels ahead = two.bandedOut;
        if (!c.samePixels) ahead.pixels = elsewhere.data();
        // The rows differ only in width and channel shifts, so the rest stays as the window has
        // it. The narrower width of 90 still fits in the buffer made for 96.
        ahead.width = c.ahead.width, ahead.redShift = c.ahead.redShift, ahead.blueShift = c.ahead.blueShift;
        two.banded.draw(engine.scene());
        // Painted from the frame just drawn, before the tile moves, so the showing below still has
        // a change to add even when this work counts.
        two.banded.prepaint(ahead);
        object("Tile1").transform().setLocalPosition({71.3f, 44.6f, 0});  // a change before the first showing
        const bool counts = c.samePixels && c.ahead == shapeOf(two.bandedOut);
        // A mark far from the change: painting ahead into the window's pixels saves painting them again.
        const std::size_t far = 40 * 96 + 90;
        const std::uint32_t painted = two.bandedPixels[far];
        // The value works as a marker: it survives if the showing paints just the changed places,
        // and is overwritten if the window is painted afresh.
        two.bandedPixels[far] = 0x123456;
        // A whole showing is asked for in each row, so when the marker survives it is because of
        // the painting ahead and not because of the flag.
        two.show(engine.scene(), true);
        EXPECT_EQ(two.bandedPixels[far], counts ? 0x123456u : two.keptPixels[far]) << c.name;
        // Puts back the pixel that the marker replaced, or the comparison of the whole buffers
        // would fail on it.
        if (counts) two.bandedPixels[far] = painted;
        EXPECT_EQ(two.bandedPixels, two.keptPixels) << c.name;
        EXPECT_FALSE(two.banded.hasChanges()) << c.name;
    }
}

// Block glyphs that count the lines rendered.
class CountingText final : public TextRasterizer {
public:
    int lineWidth(std::string_view s, int size, bool bold) override { return blocks_.lineWidth(s, size, bold); }
    int lineHeight(int size) override { return blocks_.lineHeight(size); }
    Texture renderLine(std::string_view s, int size, bool bold) override {
        ++rendered;
        return blocks_.renderLine(s, size, bold);
    }
    int rendered = 0;

private:
    // The glyphs come from the same class the other renderer uses, which lets the two windows be
    // compared pixel by pixel.
    BlockText blocks_;
};

// The order of calls is what counts: draw, then prepareToPaint while there is no buffer yet, then
// prepaint and paintInto. Text rendered in the second step must serve both later ones, so the
// counter may not rise again until the clock changes.
TEST_F(PartialPaintTest, TextsReadiedBeforeTheWindowsPixelsAreRenderedOnceAndPaintTheSameFirstFrame) {
    // A small screen is painted on the drawing thread alone, a large one shared among the painting threads.
    for (const int scale : {1, 3}) {
        // The objects keep their places and sizes; at scale 3 the screen around them simply has
        // nine times the pixels.
        engine.screen().setSize(200 * scale, 100 * scale);
        const int width = 96 * scale, height = 48 * scale;
        const Letterbox box = fitLetterbox(engine.screen().width(), engine.screen().height(), width, height);
        const auto counting = std::make_shared<CountingText>();
        SoftwareRenderer ahead(counting);
        ahead.keepNoFrame(static_cast<std::size_t>(engine.screen().width()) * 3);
        ahead.setPaintHelpers(2);
        ahead.draw(engine.scene());
        ahead.prepareToPaint();
        // The count so far is the yardstick; checking that it is above zero keeps the later
        // equality from passing just because no text was ever rendered.
        const int readied = counting->rendered;
        EXPECT_GT(readied, 0) << scale << ": the clock's text is rendered before there are pixels to paint";
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 5);
        OutputPixels out{pixels.data(), width, height, width};
        ahead.prepaint(out);
        ahead.paintInto(box, out, true);
        EXPECT_EQ(counting->rendered, readied) << scale << ": no text is rendered again";
        // The reference renderer uses the plain glyphs, so its own text does not add to the
        // counter.
        SoftwareRenderer kept(text);
        kept.draw(engine.scene());
        std::vector<std::uint32_t> keptPixels(pixels.size(), 5);
        OutputPixels keptOut{keptPixels.data(), width, height, width};
        kept.paintInto(box, keptOut, true);
        EXPECT_EQ(pixels, keptPixels) << scale;
        // The next frame's texts are its own, not those readied for the first.
        object("Clock").getComponent<Text>()->text = "0:08";
        ahead.draw(engine.scene());
        kept.draw(engine.scene());
        ahead.paintInto(box, out, true);
        kept.paintInto(box, keptOut, true);
        EXPECT_EQ(pixels, keptPixels) << scale << ", the next frame";
        // Puts the text back so that the second scale starts from the same scene as the first.
        object("Clock").getComponent<Text>()->text = "0:07";
    }
}

// The frame as the rasteriser paints every quad of the list in order over the clear colour, nothing skipped.
Texture paintedItemByItem(const DrawList& list, int width, int height) {
    Texture frame(width, height);
    // The colour is opaque black and has to equal the one the renderer clears with, since it shows
    // wherever no quad paints.
    clearArea(frame, {0, 0, width, height}, Pixel{0, 0, 0, 255});
    // std::get throws if an item is not a quad, so this works only for scenes made of images,
    // without texts.
    for (const DrawItem& item : list) paintQuad(frame, {0, 0, width, height}, std::get<DrawQuad>(item.shape));
    return frame;
}

// The scenes have rows crossed by a small turned star and rows that only the large rectangles
// reach. However the renderer treats the second kind, the result must equal painting the quads one
// after another.
TEST(WholeCovers, RowsOnlyAFadeReachesHaveThePixelsOfPaintingItOverEverything) {
    struct Case {
        const char* scene;
        float fadeAlpha;
        Vec3 fadeAt;
        Vec2 fadeSize;
        // When set, the star is moved above the fade, so even an opaque fade must not hide it.
        bool starOnTop = false;
    };
    // The fade short of the screen spans x 0.8 to 199.8 and y 0.65 to 99.75, so its border pixels
    // are partly covered. The one past the screen spans -40 to 220 and -35 to 115 and has to be
    // clipped.
    const Case cases[] = {
        {"a fade over the whole screen", 0.49f, {100, 50, 0}, {200, 100}},
        {"an opaque fade", 1.0f, {100, 50, 0}, {200, 100}},
        {"a faint fade", 0.01f, {100, 50, 0}, {200, 100}},
        {"a fade a little short of the screen", 0.6f, {100.3f, 50.2f, 0}, {199.0f, 99.1f}},
        {"a fade past the screen", 0.3f, {90, 40, 0}, {260, 150}},
        {"an opaque fade under a star", 1.0f, {100, 50, 0}, {200, 100}, true},
        {"an opaque fade a little short of the screen", 1.0f, {100.3f, 50.2f, 0}, {199.0f, 99.1f}},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.screen().setSize(200, 100);
        engine.sceneRegistry().add("s", [&](Scene& s) {
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            auto& star = s.createObject("Star", &canvas);
            star.transform().setLocalPosition({70.4f, 60.2f, 0});
            // Turned by 17 degrees and with fractional sizes, so the star's edges cut across
            // pixels and its rows are not uniform.
            star.transform().setRotation(Quat::euler(0, 0, 17));
            auto& image = star.addComponent<Image>();
            image.size = {33.3f, 21.7f};
            image.sprite = Sprite::of(picture(16, 16, 3));
            auto& under = s.createObject("Under", &canvas);
            under.transform().setLocalPosition({100, 50, 0});
            auto& wash = under.addComponent<Image>();
            wash.size = {200, 100};
            // Half transparent over the whole screen and created after the star, so it tints it;
            // under the fade there is then a second full cover whose blending order matters.
            wash.setColor({0.2f, 0.4f, 0.9f, 0.5f});
            auto& fade = s.createObject("Fade", &canvas);
            fade.transform().setLocalPosition(c.fadeAt);
            auto& cover = fade.addComponent<Image>();
            cover.size = c.fadeSize;
            cover.setColor({0.1f, 0.0f, 0.05f, c.fadeAlpha});
            if (c.starOnTop) star.setAsLastSibling();
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        SoftwareRenderer renderer;
        renderer.draw(engine.scene());
        // The expected pixels come from the renderer's own draw list, so this checks how the list
        // is painted and not how it was put together.
        EXPECT_EQ(renderer.frame().pixels(), paintedItemByItem(renderer.lastDrawList(), 200, 100).pixels()) << c.scene;
    }
}

}  // namespace
}  // namespace zenvi::platform
