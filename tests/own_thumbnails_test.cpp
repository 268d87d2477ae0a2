// Thumbnails for the picture browser: scaled down by area with the shape kept, rows turned for textures,
// made in batches where paging on drops what an old page still had queued.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "own/thumbnails.h"

namespace zenvi::testing {
namespace {

own::RgbaPicture picture(int width, int height, auto colourAt) {
    own::RgbaPicture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const platform::Pixel c = colourAt(x, y);
            std::uint8_t* at = &p.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            at[0] = c.r, at[1] = c.g, at[2] = c.b, at[3] = c.a;
        }
    return p;
}

TEST(ThumbnailTest, ScalesDownByAreaKeepingTheShapeWithTheTopRowLast) {
    // Top half red, bottom half blue; a checker of black and white in the left third.
    const own::RgbaPicture source = picture(600, 300, [](int x, int y) -> platform::Pixel {
        if (x < 200) return (x + y) % 2 ? platform::Pixel{255, 255, 255, 255} : platform::Pixel{0, 0, 0, 255};
        return y < 150 ? platform::Pixel{255, 0, 0, 255} : platform::Pixel{0, 0, 255, 255};
    });
    const platform::Texture thumb = own::thumbnailOf(source, 60);
    ASSERT_EQ(thumb.width(), 60);
    ASSERT_EQ(thumb.height(), 30);
    // Textures count rows from the bottom: the picture's top (red) is the texture's last row.
    EXPECT_EQ(thumb.at(59, 29).r, 255);
    EXPECT_EQ(thumb.at(59, 29).b, 0);
    EXPECT_EQ(thumb.at(59, 0).b, 255);
    // The checker averages to grey, as area averaging must (sampling would give black or white).
    EXPECT_NEAR(thumb.at(5, 10).g, 128, 2);

    // Never scaled up; a tall picture fits by its height; nothing from an empty or inconsistent picture.
    EXPECT_EQ(own::thumbnailOf(picture(40, 20, [](int, int) { return platform::Pixel{}; }), 200).width(), 40);
    const platform::Texture tall = own::thumbnailOf(picture(100, 1000, [](int, int) { return platform::Pixel{}; }), 50);
    EXPECT_EQ(tall.width(), 5);
    EXPECT_EQ(tall.height(), 50);
    EXPECT_TRUE(own::thumbnailOf(own::RgbaPicture{}, 50).empty());
    EXPECT_TRUE(own::thumbnailOf(own::RgbaPicture{10, 10, {1, 2, 3}}, 50).empty());
}

own::DecodeResult decodeByName(const std::filesystem::path& file) {
    if (file.stem() == "bad") return {std::nullopt, "Файл испорчен."};
    return {picture(8, 4, [](int, int) { return platform::Pixel{10, 20, 30, 255}; }), {}};
}

TEST(ThumbnailTest, MakesEachFileOfTheBatchOnceAndSaysWhyOneFailed) {
    for (const int threads : {0, 2}) {
        SCOPED_TRACE(threads);
        own::ThumbnailMaker maker(decodeByName, 4, threads);
        maker.request("/p/a.png");
        maker.request("/p/bad.png");
        maker.request("/p/a.png");  // asked twice, made once
        EXPECT_TRUE(maker.busy());
        maker.waitAll();
        std::vector<own::Thumbnail> made = maker.takeFinished();
        ASSERT_EQ(made.size(), 2u);
        std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
        EXPECT_EQ(made[0].file, "/p/a.png");
        ASSERT_TRUE(made[0].texture);
        EXPECT_EQ(made[0].texture->width(), 4);
        EXPECT_EQ(made[0].texture->height(), 2);
        EXPECT_FALSE(made[1].texture);
        EXPECT_EQ(made[1].problem, "Файл испорчен.");
        EXPECT_FALSE(maker.busy());
        EXPECT_TRUE(maker.takeFinished().empty());
    }
}

TEST(ThumbnailTest, ANewBatchDropsWhatTheOldOneHadNotFinished) {
    std::atomic<bool> release{false};
    std::atomic<int> decoded{0};
    own::ThumbnailMaker maker(
        [&](const std::filesystem::path& file) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++decoded;
            return decodeByName(file);
        },
        4, 1);
    maker.request("/old/1.png");  // taken by the one worker, held there
    maker.request("/old/2.png");  // queued behind it
    maker.clear();
    maker.request("/new/1.png");
    release = true;
    maker.waitAll();
    const std::vector<own::Thumbnail> made = maker.takeFinished();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].file, "/new/1.png");
    // The queued old file was never decoded; the one already begun may have been, and was thrown away.
    EXPECT_LE(decoded.load(), 2);
}

}  // namespace
}  // namespace zenvi::testing
