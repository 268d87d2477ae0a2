// Reading a chosen picture away from the frame: nothing to take while the thread reads, then the picture with
// the crop screen's copy; a later choice replaces one not yet taken; without threads it is read when taken.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "own/picture_reader.h"

namespace zenvi::own {
namespace {

DecodeResult pictureNamed(const std::filesystem::path& file) {
    if (file.stem() == "bad") return {std::nullopt, "Это не картинка."};
    return {RgbaPicture{3, 2, std::vector<std::uint8_t>(24, 90)}, {}};
}

std::optional<ReadPicture> takeWithin(PictureReader& reader, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (std::optional<ReadPicture> read = reader.take()) return read;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

TEST(PictureReader, TheThreadReadsWhileNothingIsTakenAndTheLatestChoiceWins) {
    std::promise<void> allowed;
    const std::shared_future<void> mayFinish = allowed.get_future().share();
    PictureReader reader(
        [mayFinish](const std::filesystem::path& file) {
            mayFinish.wait_for(std::chrono::seconds(5));
            return pictureNamed(file);
        },
        1);
    EXPECT_FALSE(reader.take()) << "nothing was asked for";
    reader.read("/p/bad.png");
    reader.read("/p/good.png");
    EXPECT_TRUE(reader.busy());
    EXPECT_FALSE(reader.take()) << "still reading";
    allowed.set_value();
    const std::optional<ReadPicture> read = takeWithin(reader, std::chrono::seconds(5));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->file, "/p/good.png");
    ASSERT_TRUE(read->decoded.picture);
    EXPECT_NE(read->checkCopy, nullptr);
    EXPECT_FALSE(reader.busy());
    EXPECT_FALSE(reader.take()) << "taken once";
}

TEST(PictureReader, WithoutThreadsAFileIsReadWhenTaken) {
    PictureReader reader(pictureNamed, 0);
    reader.read("/p/bad.png");
    const std::optional<ReadPicture> read = reader.take();
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->decoded.picture);
    EXPECT_EQ(read->decoded.error, "Это не картинка.");
    EXPECT_EQ(read->checkCopy, nullptr);
}

}  // namespace
}  // namespace zenvi::own
