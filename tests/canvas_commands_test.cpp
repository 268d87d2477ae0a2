// The browser renderer's own arithmetic: where texts and quads land on the page's canvas, which textures
// the page is given and lets go of, and which frames repaint what.
#include "platform/web/canvas_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace zenvi::platform::web {
namespace {

// Every character 10 pixels wide at every size, so line breaks and centring are plain sums.
struct TenPerChar final : TextMeasure {
    // Counts the measurements that really reach this object, which is how the cache test tells a
    // hit from a miss.
    int calls = 0;
    // Counts bytes, not characters, so the sums hold for the plain ASCII texts used here. Size and
    // weight are ignored.
    float lineWidth(std::string_view utf8, int, bool) override {
        ++calls;
        return 10.0f * static_cast<float>(utf8.size());
    }
};

// One decoded drawing command. The code is taken off the front, so n[0] is the first operand and
// the indexes in the tests are one less than in the raw stream.
struct Command {
    CanvasOp op;
    std::vector<float> n;  // the numbers after the code
};

// Splits the flat number stream back into commands. The stream carries no lengths, so the table
// must give the operand count of each code: 7 for a clear, 12 for a fill, 13 for an image or a
// text line. If a command gains an operand, its count has to change here too, or the commands
// after it are read out of step.
std::vector<Command> decode(const std::vector<float>& numbers) {
    const std::map<int, std::size_t> sizes{{1, 7}, {2, 13}, {3, 12}, {4, 13}};
    std::vector<Command> out;
    // The loop header has no step because each command's length is known only once its code is
    // read.
    for (std::size_t i = 0; i < numbers.size();) {
        const int op = static_cast<int>(numbers[i]);
        // An unknown code throws here and fails the test, instead of letting the walk go on with a
        // wrong length.
        const std::size_t size = sizes.at(op);
        out.push_back({static_cast<CanvasOp>(op), {numbers.begin() + static_cast<long>(i) + 1, numbers.begin() + static_cast<long>(i + 1 + size)}});
        i += 1 + size;
    }
    return out;
}

// Keeps the drawing order, so images[0] in a test is the image drawn first.
std::vector<Command> ofKind(const std::vector<Command>& commands, CanvasOp op) {
    std::vector<Command> out;
    for (const Command& c : commands)
        if (c.op == op) out.push_back(c);
    return out;
}

// Where an Image command's transform takes a point of its source rectangle (texel units from its corner).
Vec2 mapped(const Command& image, Vec2 p) {
    // n[5] to n[10] are the six numbers of a 2D canvas transform, column by column: two for the x
    // axis, two for the y axis, then the offset. With n[5] = 2 and n[9] = 20, source point (20, 0)
    // lands at x = 60.
    const std::vector<float>& n = image.n;
    return {n[5] * p.x + n[7] * p.y + n[9], n[6] * p.x + n[8] * p.y + n[10]};
}

// The pixels are filled while the texture is still mutable, then it is shared as const. A test
// that has to change a texture later makes its own instead.
std::shared_ptr<const Texture> filled(int w, int h, Pixel p) {
    Texture t(w, h);
    for (Pixel& q : t.pixels()) q = p;
    return std::make_shared<const Texture>(std::move(t));
}

// A null texture makes a quad of flat colour, with version 0.
DrawItem quad(std::shared_ptr<const Texture> texture, Rect source, std::array<Vec2, 4> corners, Color tint = Color::white()) {
    // Read before the return, because the move there would leave the pointer null for anything
    // evaluated after it.
    const std::uint64_t version = texture ? texture->version() : 0;
    return {DrawQuad{std::move(texture), version, source, corners, tint}};
}

// Corners run from the lower left counter-clockwise, with y up: 0 is (x, y), 1 is along the width,
// 3 is along the height. The corner numbers in the transform test rely on this order.
std::array<Vec2, 4> box(float x, float y, float w, float h) { return {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}}; }

// The background is fixed, so a clear command ends in 0, 51, 255 (0.2 × 255 = 51).
CanvasState stateOf(int width, int height, int designWidth, int designHeight) {
    return {width, height, designWidth, designHeight, Color{0.0f, 0.2f, 1.0f, 1.0f}, 0};
}

// The first number is the height above the baseline, the second the whole line. At 32 pixels that
// is 30 of 38, which leaves the 8 below the baseline used by the layout test.
TEST(CanvasTextTest, LineMetricsRoundUpAsTheDesktopFontDoes) {
    struct Case {
        int size;
        LineMetrics expected;
    };
    // Size 900 gives the same numbers as 512, so the metrics stop growing at an upper limit.
    for (const Case c : {Case{12, {12, 14}}, Case{16, {15, 19}}, Case{32, {30, 38}}, Case{50, {47, 59}}, Case{128, {119, 149}},
                         Case{512, {476, 596}}, Case{900, {476, 596}}})
        EXPECT_EQ(dejaVuLineMetrics(c.size), c.expected) << c.size;
}

// Traced for "centred": the text is 20 wide and 38 high in a 300 × 50 box at (100, 200), so x =
// 100 + 280 / 2 = 240 and the baseline is 200 + 12 / 2 + 8 = 214. With scale 2 the line is 40 × 76
// and the baseline offset 16, which gives (60, 28).
TEST(CanvasTextTest, LinesStackAboutTheBoxMiddleAndAlignAsOnTheDesktop) {
    struct Case {
        const char* name;
        DrawText text;
        std::vector<PlacedLine> expected;
    };
    // At 32 pixels a line is 38 high with its baseline 8 above its bottom.
    const Case cases[] = {
        {"centred", {"ab", 32, {1, 1}, {100, 200, 300, 50}, Color::white(), TextAlignment::Center, false}, {{"ab", {240, 214}}}},
        {"broken at the space",
         {"aaaa bbbb", 32, {1, 1}, {0, 0, 60, 100}, Color::white(), TextAlignment::Left, false},
         {{"aaaa", {0, 58}}, {"bbbb", {0, 20}}}},
        {"scaled, right", {"ab", 32, {2, 2}, {0, 0, 100, 100}, Color::white(), TextAlignment::Right, true}, {{"ab", {60, 28}}}},
        {"whole pixels when unscaled", {"a", 32, {1, 1}, {0.25f, 0, 11, 38}, Color::white(), TextAlignment::Center, false}, {{"a", {1, 8}}}},
        {"an empty line keeps its place",
         {"a\n\nb", 32, {1, 1}, {0, 0, 100, 114}, Color::white(), TextAlignment::Left, false},
         {{"a", {0, 84}}, {"b", {0, 8}}}},
        {"too small", {"a", 0.2f, {1, 1}, {0, 0, 100, 100}, Color::white(), TextAlignment::Left, false}, {}},
        {"squashed flat", {"a", 32, {1, 0}, {0, 0, 100, 100}, Color::white(), TextAlignment::Left, false}, {}},
    };
    // The unscaled case starts at 0.25 + 0.5 = 0.75 and is rounded to 1. The empty line yields no
    // entry but still takes its 38 pixels, so the baselines are 84 and 8 with 46 left out. A size
    // or scale that leaves nothing visible gives an empty list, not an error.
    for (const Case& c : cases) {
        TenPerChar measure;
        EXPECT_EQ(placeLines(c.text, measure), c.expected) << c.name;
    }
}

TEST(CanvasTextTest, MeasureCacheAsksOncePerLineUntilCleared) {
    TenPerChar slow;
    // The cache asks through a callback, here the counting measure, so slow.calls shows how many
    // questions got past it.
    MeasureCache cache([&](std::string_view s, int size, bool bold) { return slow.lineWidth(s, size, bold); });
    EXPECT_EQ(cache.lineWidth("abc", 32, false), 30.0f);
    EXPECT_EQ(cache.lineWidth("abc", 32, false), 30.0f);
    cache.lineWidth("abc", 32, true);
    EXPECT_EQ(slow.calls, 2) << "bold is a line of its own";
    // After a clear even a line measured before must be asked for again, which makes the third
    // call.
    cache.clear();
    cache.lineWidth("abc", 32, false);
    EXPECT_EQ(slow.calls, 3);
}

// idFor both looks a texture up and queues its upload when the page does not have that version
// yet; takeUploads hands over the queue and empties it. The id stays the same across versions, so
// the page can overwrite its copy in place.
TEST(CanvasTexturesTest, EachTextureIsUploadedOncePerVersion) {
    CanvasTextures textures;
    auto texture = std::make_shared<Texture>(4, 2);
    const int first = textures.idFor(texture, texture->version(), Color::white());
    EXPECT_EQ(textures.idFor(texture, texture->version(), Color::white()), first);
    EXPECT_EQ(textures.takeUploads().size(), 1u);
    // Gives the texture a new version. Without it the next idFor would queue nothing.
    texture->markChanged();
    EXPECT_EQ(textures.idFor(texture, texture->version(), Color::white()), first) << "a new version replaces the old";
    const std::vector<TextureUpload> again = textures.takeUploads();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].id, first);
    const auto other = filled(1, 1, {});
    EXPECT_NE(textures.idFor(other, 0, Color::white()), first);
}

// The canvas takes an alpha per draw but no colour factor, so the colour part of a tint is baked
// into a separate copy with its own id. Traced: (200, 100, 50) times (0.5, 1, 0) is (100, 100, 0),
// while alpha stays 128 despite the tint's 0.3.
TEST(CanvasTexturesTest, ATintMultipliesTheColoursOfACopyAndLeavesAlphaToTheCanvas) {
    CanvasTextures textures;
    const auto texture = filled(2, 2, {200, 100, 50, 128});
    const int plain = textures.idFor(texture, 0, Color::white());
    // Empties the queue of the plain texture, so that the next take holds the tinted copy alone.
    textures.takeUploads();
    const Color tint{0.5f, 1.0f, 0.0f, 0.3f};
    const int tinted = textures.idFor(texture, 0, tint);
    EXPECT_NE(tinted, plain);
    EXPECT_EQ(textures.idFor(texture, 0, tint), tinted);
    const std::vector<TextureUpload> uploads = textures.takeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].id, tinted);
    EXPECT_EQ(uploads[0].pixels->at(1, 1), (Pixel{100, 100, 0, 128}));
}

// Two reasons for release are told apart here: a texture whose owner is gone leaves at the next
// sweep, one that is merely undrawn leaves after the longer idle time.
TEST(CanvasTexturesTest, GoneAndLongIdleTexturesAreReleasedWithTheirTints) {
    CanvasTextures textures;
    auto gone = filled(1, 1, {});
    const auto kept = filled(1, 1, {});
    const int goneId = textures.idFor(gone, 0, Color::white());
    const int goneTint = textures.idFor(gone, 0, Color::red());
    const int keptId = textures.idFor(kept, 0, Color::white());
    textures.takeUploads();
    // Drops the test's own reference. The ids are released afterwards, so the store must not keep
    // the texture alive itself.
    gone.reset();
    std::vector<int> released;
    // One frame more than the sweep interval, so that a sweep is sure to fall inside the loop.
    for (std::uint64_t frame = 0; frame <= CanvasTextures::kSweepEvery; ++frame)
        for (const int id : textures.endFrame()) released.push_back(id);
    EXPECT_EQ(released, (std::vector<int>{goneId, goneTint}));
    for (std::uint64_t frame = 0; frame <= CanvasTextures::kIdleFrames; ++frame)
        for (const int id : textures.endFrame()) released.push_back(id);
    EXPECT_EQ(released.back(), keptId) << "an undrawn texture is let go too";
    // Tinted copies count as held as well, so zero shows that none outlived its texture.
    EXPECT_EQ(textures.held(), 0u);
}

TEST(CanvasTexturesTest, TintedCopiesBeyondTheCacheGoLeastRecentlyDrawnFirst) {
    CanvasTextures textures;
    const auto texture = filled(1, 1, {});
    std::vector<int> ids;
    // Two more than fit, so exactly the copies numbered 0 and 1 are pushed out.
    const std::size_t made = CanvasTextures::kTintedCopies + 2;
    for (std::size_t i = 0; i < made; ++i) {
        ids.push_back(textures.idFor(texture, 0, {static_cast<float>(i) / 64.0f, 0.0f, 0.0f, 1.0f}));
        // Each copy needs a frame of its own: the age of a copy is told by the frame it was last
        // drawn in, and one drawn in the current frame is not pushed out.
        textures.endFrame();
    }
    // Each new copy pushed out the oldest one not drawn in its frame.
    EXPECT_EQ(textures.held(), 1 + CanvasTextures::kTintedCopies);
    // The queue still lists the two copies already pushed out. The plain texture counts as held,
    // yet adds no upload because no white tint asked for it.
    EXPECT_EQ(textures.takeUploads().size(), made) << "the plain texture was never drawn";
    // The same tint as copy 2, the oldest survivor. It must come back under its old id without a
    // new upload.
    const int oldestKept = textures.idFor(texture, 0, {2.0f / 64.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(oldestKept, ids[2]);
    EXPECT_TRUE(textures.takeUploads().empty());
    EXPECT_NE(textures.idFor(texture, 0, {0.0f, 0.0f, 0.0f, 1.0f}), ids[0]) << "the oldest was made again";
}

// The surface remembers the last list and state, so the order of these calls matters. The returned
// area is in design units: the canvas is 200 × 100, yet a full repaint reads 100 × 50. The move
// spans x from 10 to 40, hence a width of 30.
TEST(CanvasSurfaceTest, RepaintsEverythingOnANewStateOnlyChangesOtherwise) {
    const auto texture = filled(10, 10, {});
    const DrawList first{quad(texture, {0, 0, 10, 10}, box(10, 10, 10, 10))};
    const DrawList moved{quad(texture, {0, 0, 10, 10}, box(30, 10, 10, 10))};
    const CanvasState state = stateOf(200, 100, 100, 50);
    CanvasSurface surface;
    EXPECT_EQ(surface.update(first, state), (PixelRect{0, 0, 100, 50})) << "first frame";
    EXPECT_EQ(surface.update(first, state), std::nullopt) << "same frame";
    EXPECT_EQ(surface.update(moved, state), (PixelRect{10, 10, 30, 10})) << "the old place and the new";
    CanvasState resized = state;
    resized.width = 300;
    EXPECT_EQ(surface.update(moved, resized), (PixelRect{0, 0, 100, 50})) << "resized canvas";
    CanvasState fonts = resized;
    fonts.fontGeneration = 1;
    EXPECT_EQ(surface.update(moved, fonts), (PixelRect{0, 0, 100, 50})) << "fonts loaded";
    // A canvas without size paints nothing and also makes the surface forget what it showed.
    EXPECT_EQ(surface.update(moved, stateOf(0, 0, 100, 50)), std::nullopt) << "no canvas yet";
    EXPECT_FALSE(surface.showsAnything());
}

// Smoothing is off where one texel covers one canvas pixel, quarter turns included, and on for any
// other scale or angle. The fourth case is one to one in design units but doubled by the canvas,
// so it is smoothed.
TEST(CanvasCommandsTest, SourceCornersLandOnTheFlippedScaledParallelogram) {
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        int canvasWidth;
        bool smoothed;
    };
    const Case cases[] = {
        {"copy", box(10, 5, 20, 10), 100, false},
        {"quarter turn", {Vec2{30, 5}, Vec2{30, 25}, Vec2{20, 25}, Vec2{20, 5}}, 100, false},
        {"magnified", box(10, 5, 40, 20), 100, true},
        {"twice the size on the canvas", box(10, 5, 20, 10), 200, true},
        {"turned", {Vec2{20, 5}, Vec2{37.32f, 15}, Vec2{32.32f, 23.66f}, Vec2{15, 13.66f}}, 100, true},
    };
    for (const Case& c : cases) {
        CanvasTextures textures;
        TenPerChar measure;
        const CanvasState state = stateOf(c.canvasWidth, c.canvasWidth / 2, 100, 50);
        const DrawList list{quad(filled(20, 10, {}), {0, 0, 20, 10}, c.corners)};
        const auto images = ofKind(decode(buildCanvasBatch(list, {0, 0, 100, 50}, state, textures, measure).numbers), CanvasOp::Image);
        ASSERT_EQ(images.size(), 1u) << c.name;
        const float s = static_cast<float>(c.canvasWidth) / 100.0f;
        // Design y points up and canvas y down. At scale 2 the corner (10, 5) lands at (20, 90).
        const auto canvasPoint = [&](Vec2 d) { return Vec2{d.x * s, (50.0f - d.y) * s}; };
        // Three corners fix the transform completely; corner 2 of a parallelogram follows from
        // them.
        for (const auto& [source, corner] : {std::pair{Vec2{0, 0}, 0}, std::pair{Vec2{20, 0}, 1}, std::pair{Vec2{0, 10}, 3}}) {
            const Vec2 got = mapped(images[0], source), want = canvasPoint(c.corners[static_cast<std::size_t>(corner)]);
            EXPECT_NEAR(got.x, want.x, 0.01f) << c.name << " corner " << corner;
            EXPECT_NEAR(got.y, want.y, 0.01f) << c.name << " corner " << corner;
        }
        EXPECT_EQ(images[0].n[12], c.smoothed ? 1.0f : 0.0f) << c.name;
    }
}

// The canvas scale is 1.5, so the shared edge at 11 falls on 16.5. Both quads must round it to the
// same pixel, or a gap or a doubled column would show between them.
TEST(CanvasCommandsTest, UprightQuadsSharingAnEdgeMeetOnOneWholePixel) {
    CanvasTextures textures;
    TenPerChar measure;
    const auto texture = filled(10, 10, {});
    const DrawList list{quad(texture, {0, 0, 10, 10}, box(0, 0, 11, 10)), quad(texture, {0, 0, 10, 10}, box(11, 0, 11, 10))};
    const auto images =
        ofKind(decode(buildCanvasBatch(list, {0, 0, 100, 50}, stateOf(150, 75, 100, 50), textures, measure).numbers), CanvasOp::Image);
    ASSERT_EQ(images.size(), 2u);
    const float leftEnds = mapped(images[0], {10, 0}).x, rightStarts = mapped(images[1], {0, 0}).x;
    EXPECT_EQ(leftEnds, rightStarts);
    EXPECT_EQ(leftEnds, std::round(leftEnds));
}

// Colours become bytes rounded to the nearest (0.5 gives 128), alpha stays a fraction. The fill's
// corner (10, 5) becomes (20, 90) at scale 2 with y flipped.
TEST(CanvasCommandsTest, ColoursTintsAndTextsBecomeTheirCommands) {
    CanvasTextures textures;
    TenPerChar measure;
    const auto texture = filled(10, 10, {255, 255, 255, 255});
    const DrawList list{
        quad(nullptr, {}, box(0, 0, 10, 5), Color{1.0f, 0.5f, 0.0f, 0.25f}),
        quad(texture, {0, 0, 10, 10}, box(20, 0, 10, 10), Color{0.5f, 0.5f, 0.5f, 0.5f}),
        {DrawText{"aaaa bbbb", 32, {1, 1}, {0, 0, 60, 50}, Color{0, 1, 0, 0.5f}, TextAlignment::Left, true}},
    };
    const CanvasBatch batch = buildCanvasBatch(list, {0, 0, 100, 50}, stateOf(200, 100, 100, 50), textures, measure);
    const std::vector<Command> commands = decode(batch.numbers);
    // A clear, a fill, an image, and one command for each of the two lines the text breaks into.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].op, CanvasOp::Clear);
    EXPECT_EQ(commands[0].n, (std::vector<float>{0, 0, 200, 100, 0, 51, 255}));
    EXPECT_EQ(commands[1].op, CanvasOp::Fill);
    EXPECT_EQ(commands[1].n, (std::vector<float>{255, 128, 0, 0.25f, 0, 100, 20, 100, 20, 90, 0, 90}));
    EXPECT_EQ(commands[2].op, CanvasOp::Image);
    EXPECT_EQ(commands[2].n[11], 0.5f) << "the tint's alpha";
    const std::vector<TextureUpload> uploads = textures.takeUploads();
    ASSERT_EQ(uploads.size(), 1u) << "only the tinted copy is drawn";
    EXPECT_EQ(uploads[0].id, static_cast<int>(commands[2].n[0]));
    EXPECT_EQ(uploads[0].pixels->at(0, 0), (Pixel{128, 128, 128, 255}));
    // Two lines at 32 pixels in a box 50 high: baselines at 33 and -5 design pixels, twice that on the canvas.
    EXPECT_EQ(batch.texts, std::string("aaaa\0bbbb\0", 10));
    // The first number is the line's place among the zero-terminated texts. The scale 2, 0, 0, 2
    // keeps the letters upright, since only the position is flipped: (50 - 33) × 2 = 34, and (50 +
    // 5) × 2 = 110 for the second line.
    EXPECT_EQ(commands[3].n, (std::vector<float>{0, 32, 1, 2, 0, 0, 2, 0, 34, 0, 255, 0, 0.5f}));
    EXPECT_EQ(commands[4].n[0], 1.0f);
    EXPECT_EQ(commands[4].n[8], 110.0f);
}

// The area is scaled and flipped, grown by one pixel on each side and cut off at the canvas.
// Design (50, 20, 10, 10) is (100, 40, 20, 20) on the canvas and so (99, 39, 22, 22) once grown.
// The half-transparent fill reaches both areas, the first quad just the full one.
TEST(CanvasCommandsTest, APartialRepaintClearsItsCanvasPixelsAndDrawsOnlyWhatReachesThem) {
    CanvasTextures textures;
    TenPerChar measure;
    const auto texture = filled(10, 10, {});
    const DrawList list{quad(texture, {0, 0, 10, 10}, box(0, 0, 10, 10)), quad(texture, {0, 0, 10, 10}, box(50, 20, 10, 10)),
                        quad(nullptr, {}, box(0, 0, 100, 50), Color{1, 1, 1, 0.5f})};
    struct Case {
        const char* name;
        PixelRect area;
        int canvasWidth, canvasHeight;
        std::vector<float> clear;
        std::size_t images, fills;
    };
    const Case cases[] = {
        {"the second quad's place", {50, 20, 10, 10}, 200, 100, {99, 39, 22, 22}, 1, 1},
        {"everything, on a canvas a little taller than the design", {0, 0, 100, 50}, 200, 101, {0, 0, 200, 101}, 2, 1},
    };
    for (const Case& c : cases) {
        const std::vector<Command> commands =
            decode(buildCanvasBatch(list, c.area, stateOf(c.canvasWidth, c.canvasHeight, 100, 50), textures, measure).numbers);
        ASSERT_FALSE(commands.empty()) << c.name;
        EXPECT_EQ(commands[0].op, CanvasOp::Clear) << c.name;
        // The first four numbers are the cleared rectangle; the colour after them is checked
        // elsewhere.
        EXPECT_EQ(std::vector<float>(commands[0].n.begin(), commands[0].n.begin() + 4), c.clear) << c.name;
        EXPECT_EQ(ofKind(commands, CanvasOp::Image).size(), c.images) << c.name;
        EXPECT_EQ(ofKind(commands, CanvasOp::Fill).size(), c.fills) << c.name;
    }
}

}  // namespace
}  // namespace zenvi::platform::web
