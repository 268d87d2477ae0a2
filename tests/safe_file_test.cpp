// Files written and read at paths someone else chose: links, FIFOs, folders and endless files refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/desktop/append_file.h"
#include "platform/png.h"
#include "platform/safe_file.h"
#include "temp_dir.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;
using TempDir = ::zenvi::testing::TempDir;

using ::zenvi::testing::readBytes;

// Counts one level only: a subfolder is one entry whatever it holds, and the iterator skips the
// dot entries, so a folder with a single file gives 1.
std::size_t entriesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ReplaceFile, WritesANewFileOrReplacesARegularOneWhole) {
    const TempDir dir;
    const fs::path file = dir.path() / "out.json";
    std::string reason;
    // The first call meets a free path and the second a regular file, so one test covers both
    // creating and replacing.
    ASSERT_TRUE(replaceFile(file, "first", &reason)) << reason;
    ASSERT_TRUE(replaceFile(file, "second", &reason)) << reason;
    EXPECT_EQ(readBytes(file), "second");
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary is left behind";
}

// What stands at the path, or at the name a writer might use beside it, before the write; each is
// refused or sidestepped with the other file untouched.
struct Planted {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    // Runs after precious.txt exists and before the write. It returns void because ASSERT_EQ may
    // leave it early, which ends only this callback and not the test.
    std::function<void(const fs::path& dir, const fs::path& target)> plant;
    bool refused;                                  // the write fails with a message
    // Runs after the write. In the one case that isn't refused it also proves that the picture
    // really arrived, by reading it back.
    std::function<bool(const fs::path& target)> untouched;
};

// GoogleTest finds this by argument lookup when it describes a parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const Planted& p, std::ostream* out) { *out << p.name; }

class PlantedPath : public ::testing::TestWithParam<Planted> {};

// Every planted link that leads to precious.txt would pass a write through to it, so any content
// other than "keep" means a link was followed.
bool precious(const fs::path& dir) { return readBytes(dir / "precious.txt") == "keep"; }

TEST_P(PlantedPath, NothingOutsideIsWrittenThrough) {
    const TempDir dir;
    // The unnamed stream closes at the end of the statement, so "keep" is on disk before anything
    // is planted or written.
    std::ofstream(dir.path() / "precious.txt") << "keep";
    const fs::path target = dir.path() / "shot.png";
    GetParam().plant(dir.path(), target);
    std::string reason;
    const bool written = writePng(target, Texture(2, 2), &reason);
    EXPECT_EQ(written, !GetParam().refused) << reason;
    // A refusal has to name the path it was asked to write, so that the message is of use on its
    // own.
    if (GetParam().refused) {
        EXPECT_NE(reason.find(target.string()), std::string::npos) << reason;
    }
    EXPECT_TRUE(precious(dir.path()));
    EXPECT_TRUE(GetParam().untouched(target));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlantedPath,
    ::testing::Values(
        Planted{"LinkAtTheOldTemporaryName",
                [](const fs::path& dir, const fs::path& target) { fs::create_symlink(dir / "precious.txt", fs::path(target) += ".part"); },
                false, [](const fs::path& target) { return fs::is_symlink(fs::path(target) += ".part") && readPng(target).has_value(); }},
        Planted{"LinkAtThePath",
                [](const fs::path& dir, const fs::path& target) { fs::create_symlink(dir / "precious.txt", target); }, true,
                [](const fs::path& target) { return fs::is_symlink(target); }},
        Planted{"FifoAtThePath", [](const fs::path&, const fs::path& target) { ASSERT_EQ(mkfifo(target.c_str(), 0644), 0); },
                true, [](const fs::path& target) { return fs::is_fifo(target); }},
        // A folder stands in for a device here: tests never touch real devices.
        Planted{"FolderAtThePath", [](const fs::path&, const fs::path& target) { fs::create_directories(target / "inside"); },
                true, [](const fs::path& target) { return fs::is_directory(target / "inside"); }},
        Planted{"LinkToAFifoAtThePath",
                [](const fs::path& dir, const fs::path& target) {
                    // The FIFO has a name of its own, so the target path is a link and not the
                    // pipe itself. The later check needs both calls: is_symlink looks at the link,
                    // while is_fifo follows it to the pipe.
                    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
                    fs::create_symlink(dir / "pipe", target);
                },
                true, [](const fs::path& target) { return fs::is_symlink(target) && fs::is_fifo(target); }}),
    [](const ::testing::TestParamInfo<Planted>& param) { return std::string(param.param.name); });

TEST(CreateNewFile, RefusesWhateverAlreadyStandsThere) {
    const TempDir dir;
    std::ofstream(dir.path() / "precious.txt") << "keep";
    fs::create_symlink(dir.path() / "precious.txt", dir.path() / "link");
    // Nothing is ever made at "nowhere". A check that follows links would call this name free, yet
    // the link itself already takes it.
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    for (const char* name : {"precious.txt", "link", "dangling"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(createNewFile(dir.path() / name));
        // Read straight after the call, before another library call can change errno.
        EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere")) << "a dangling link's target is not created";
    EXPECT_EQ(readBytes(dir.path() / "precious.txt"), "keep");
    EXPECT_TRUE(createNewFile(dir.path() / "new"));
}

TEST(ReadRegularFile, ReadsSmallRegularFilesAndRefusesTheRest) {
    const TempDir dir;
    std::ofstream(dir.path() / "small.ini") << "analytics = off\n";
    ASSERT_EQ(mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
    fs::create_directories(dir.path() / "folder");
    {
        std::ofstream big(dir.path() / "big.ini");
    }
    // One byte over the limit: the messages below put the limit at 1048576, so the file has
    // 1048577 bytes and a check that is off by one would let it in.
    fs::resize_file(dir.path() / "big.ini", kMaxReadBytes + 1);  // sparse, so it costs no disk
    fs::create_symlink(dir.path() / "big.ini", dir.path() / "link-to-big.ini");
    fs::create_symlink(dir.path() / "pipe", dir.path() / "link-to-pipe.ini");
    const struct {
        const char* name;
        // Each row has one of three outcomes: read, missing, or neither, which means something
        // stands there but is refused with a problem.
        bool read;
        bool missing;
        // Only a part of the expected message, looked up with find, so the words around it are
        // free to change.
        const char* problem;
    } cases[] = {
        {"small.ini", true, false, ""},
        {"pipe", false, false, "a FIFO"},
        {"link-to-pipe.ini", false, false, "a FIFO"},
        {"folder", false, false, "a folder"},
        {"big.ini", false, false, "larger than 1048576 bytes"},
        {"link-to-big.ini", false, false, "larger than 1048576 bytes"},
        {"absent.ini", false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadFile read = readRegularFile(dir.path() / c.name);
        EXPECT_EQ(read.bytes.has_value(), c.read);
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
    // Compares the optional itself with the text, so an empty result fails the check instead of
    // being dereferenced.
    EXPECT_EQ(readRegularFile(dir.path() / "small.ini").bytes, "analytics = off\n");
}

TEST(AppendFile, AFifoOrFolderIsRefusedWithoutWaitingForAReader) {
    const TempDir dir;
    // A plain open of a FIFO for writing blocks until someone opens it for reading. Nobody does
    // here, so code that waits would hang the test rather than fail it.
    ASSERT_EQ(mkfifo((dir.path() / "analytics.jsonl").c_str(), 0644), 0);
    fs::create_directories(dir.path() / "folder.jsonl");
    for (const char* name : {"analytics.jsonl", "folder.jsonl"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(desktop::checkAppendable(dir.path() / name).status, DependencyStatus::Available);
        std::string reason;
        EXPECT_FALSE(desktop::openForAppending(dir.path() / name, &reason));
        EXPECT_FALSE(reason.empty());
    }
    // The refused FIFO must still be a FIFO, neither removed nor replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(dir.path() / "analytics.jsonl"));
    // A file that doesn't exist yet counts as available, since appending can create it.
    EXPECT_EQ(desktop::checkAppendable(dir.path() / "new.jsonl").status, DependencyStatus::Available);
}

TEST(ByteOrderMark, OnlyALeadingMarkIsDropped) {
    // The literal is in two pieces because a hex escape takes every hex digit that follows:
    // joined, the "a" would become part of the last escape.
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBF" "a = b"), "a = b");
    EXPECT_EQ(withoutByteOrderMark("a = b"), "a = b");
    EXPECT_EQ(withoutByteOrderMark("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
    // Two of the mark's three bytes are ordinary content and stay.
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace zenvi::platform
