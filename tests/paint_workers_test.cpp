// Painting a frame on several threads: every job runs once, and the pixels are those of one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/paint_workers.h"
#include "platform/scene_object.h"
#include "platform/software_renderer.h"

namespace zenvi::platform {
namespace {

// Sharing the painting among threads must change who does the work and nothing else. The worker
// pool is first run alone, with a counter for each job. Then two renderers draw the same scene,
// one with three helpers and one with none, and their pixels are compared, first as whole frames
// and then as scaled windows. The renderers carry their state from one frame to the next while the
// scene collects the changes, so both have to draw after each change before they are compared.
TEST(PaintWorkers, EveryJobOfEveryRunRunsOnceWhateverTheThreads) {
    // With no helpers the jobs must still get done. The counts range from fewer jobs than threads
    // to far more, and one pool serves all three runs, so anything left over from an earlier run
    // would show.
    for (unsigned helpers : {0u, 1u, 3u}) {
        PaintWorkers workers(helpers);
        for (std::size_t count : {std::size_t{1}, std::size_t{7}, std::size_t{200}}) {
            // Sized up front because atomics cannot be moved, which a growing vector would need.
            std::vector<std::atomic<int>> runs(count);
            workers.run(count, [&](std::size_t i) { runs[i].fetch_add(1); });
            // The counters are read as soon as run returns, so run must not return before its last
            // job is done.
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << helpers << " helpers, job " << i << " of " << count;
        }
    }
}

// Glyphs as plain blocks whose coverage depends on the character and the row. It keeps no state,
// so both renderers can share it and get the same pixels from any thread.
class BlockText final : public TextRasterizer {
public:
    int lineWidth(std::string_view s, int size, bool) override { return static_cast<int>(s.size()) * size / 2; }
    int lineHeight(int size) override { return size; }
    Texture renderLine(std::string_view s, int size, bool) override {
        Texture t(lineWidth(s, size, false), size);
        // Each character is half the size wide, so x * 2 / size is its index: at size 14, columns
        // 0 to 6 belong to the first character and 7 to 13 to the second.
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) t.set(x, y, Pixel{255, 255, 255, static_cast<std::uint8_t>(s[x * 2 / size] * 11 + y * 5)});
        return t;
    }
};

// Every ninth diagonal is translucent, so the result also depends on what was painted beneath and
// in which order.
std::shared_ptr<const Texture> picture(int w, int h, int seed) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set(x, y, Pixel{static_cast<std::uint8_t>(x * 3 + seed), static_cast<std::uint8_t>(y * 7), static_cast<std::uint8_t>(x ^ y),
                              static_cast<std::uint8_t>((x + y) % 9 == 0 ? 90 : 255)});
    return std::make_shared<const Texture>(std::move(t));
}

// A screen large enough to be painted on several threads: a sampled backdrop, labelled tiles, a panel and a
// cover over part of it.
void buildBusy(Scene& s) {
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& back = s.createObject("Back", &canvas);
    back.transform().setLocalPosition({320, 240, 0});
    auto& backImage = back.addComponent<Image>();
    backImage.size = {640, 480};
    backImage.sprite = Sprite::of(picture(90, 70, 2));
    for (int i = 0; i < 12; ++i) {
        auto& tile = s.createObject("Tile" + std::to_string(i), &canvas);
        // Two rows of six: tile 7 stands at (160, 240).
        tile.transform().setLocalPosition({60.0f + 100.0f * static_cast<float>(i % 6), 100.0f + 140.0f * static_cast<float>(i / 6), 0});
        auto& image = tile.addComponent<Image>();
        image.size = {80, 80};
        image.sprite = Sprite::of(picture(80, 80, i * 17));
        auto& label = s.createObject("Label" + std::to_string(i), &tile);
        auto& text = label.addComponent<Text>("Tile " + std::to_string(i));
        text.fontSize = 14;
        text.size = {80, 20};
    }
    auto& cover = s.createObject("Cover", &canvas);
    cover.transform().setLocalPosition({320, 400, 0});
    auto& coverImage = cover.addComponent<Image>();
    coverImage.size = {640, 160};
    // Opaque, and clear of the tiles at first: it spans 320 to 480 in y, while the second row of
    // tiles ends at 280.
    coverImage.setColor({0.1f, 0.2f, 0.3f, 1});
}

// The busy scene and two renderers of it: one painting on four threads, one alone.
struct SharedPainting : ::testing::Test {
    Engine engine;
    std::shared_ptr<BlockText> text = std::make_shared<BlockText>();
    // Both are built from the text above, which therefore has to be declared first.
    SoftwareRenderer shared{text}, alone{text};

    void SetUp() override {
        engine.screen().setSize(640, 480);
        engine.sceneRegistry().add("busy", buildBusy);
        ASSERT_TRUE(engine.loadSceneNow("busy"));
        shared.setPaintHelpers(3);
        alone.setPaintHelpers(0);
    }
};

// The changes build on one another, and each is drawn by both renderers over their previous
// frames. They move the sampled backdrop, touch areas far apart, and turn the cover translucent,
// then opaque over everything, then off.
TEST_F(SharedPainting, PaintingOnSeveralThreadsGivesThePixelsOfOne) {
    const auto find = [&](const std::string& name) -> SceneObject& { return *engine.scene().find(name); };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the first frame", [] {}},
        {"the backdrop moved under all", [&] { find("Back").transform().setLocalPosition({323.4f, 236.7f, 0}); }},
        {"two far tiles moved and the cover turned translucent", [&] {
             find("Tile0").transform().setLocalPosition({500, 300, 0});
             find("Tile11").transform().setLocalPosition({90, 250, 0});
             find("Cover").getComponent<Image>()->setColor({0.1f, 0.2f, 0.3f, 0.6f});
         }},
        {"the cover grown over the whole screen, opaque", [&] {
             find("Cover").transform().setLocalPosition({320, 240, 0});
             find("Cover").getComponent<Image>()->size = {640, 480};
             find("Cover").getComponent<Image>()->setColor({0.1f, 0.2f, 0.3f, 1});
         }},
        {"the cover gone", [&] { find("Cover").setActive(false); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        shared.draw(engine.scene());
        alone.draw(engine.scene());
        ASSERT_EQ(shared.frame().pixels(), alone.frame().pixels()) << "after " << change;
    }
}

TEST_F(SharedPainting, AWindowPaintedOnSeveralThreadsInBandsShowsThePixelsOfOne) {
    // The other renderer keeps its frame and scales it, so banded painting is also checked against
    // scaling a whole frame.
    shared.keepNoFrame(640 * 5);  // several bands in each thread's run of rows
    for (const auto& [width, height] : {std::pair{331, 247}, std::pair{640, 480}, std::pair{900, 700}}) {
        // Both buffers start with the same filler, so a pixel that only one renderer paints shows
        // up as a difference.
        std::vector<std::uint32_t> sharedPixels(static_cast<std::size_t>(width) * height, 7), alonePixels(sharedPixels);
        OutputPixels sharedOut{sharedPixels.data(), width, height, width}, aloneOut{alonePixels.data(), width, height, width};
        const Letterbox box = fitLetterbox(640, 480, width, height);
        for (const bool whole : {true, false}) {
            // The width goes into the position so that the backdrop really moves for each window:
            // 323.5 for 331, 324.5 for 640 and 325.5 for 900. With a fixed position the later
            // windows would have no change to paint.
            if (!whole) engine.scene().find("Back")->transform().setLocalPosition({321.5f + static_cast<float>(width % 7), 238.2f, 0});
            shared.draw(engine.scene());
            alone.draw(engine.scene());
            shared.paintInto(box, sharedOut, whole);
            alone.paintInto(box, aloneOut, whole);
            ASSERT_EQ(sharedPixels, alonePixels) << width << "x" << height << (whole ? ", whole" : ", the backdrop moved");
        }
    }
}

}  // namespace
}  // namespace zenvi::platform
