// Desktop services: which links open and how (no shell), reachability from interfaces, and analytics
// written as JSON lines.
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "json_reader.h"
#include "platform/desktop/analytics_json.h"
#include "platform/desktop/jsonl_analytics.h"
#include "platform/desktop/link_opener.h"
#include "platform/desktop/network_reachability.h"
#include "platform/dialogs.h"
#include "platform/main_thread.h"
#include "platform/log.h"
#include "platform/log_text.h"
#include "russian_catalogue.h"
#include "temp_dir.h"

namespace zenvi::platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// How long a test waits for another process or thread before it gives up; not a measure of speed.
constexpr auto kPatience = std::chrono::seconds(20);

// Polls until the condition holds or patience runs out; the condition's last answer.
bool eventually(const std::function<bool()>& condition) {
    // The steady clock does not jump when the system time is set, so the wait cannot be cut short
    // or stretched by that.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is asked before the clock is looked at, so one that already holds returns
    // without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A file that is missing or cannot be read gives an empty string, not an error. Binary mode keeps
// the bytes as written.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline at the end of the file adds no empty last line, so the number of lines equals the
// number of records.
std::vector<std::string> readLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t countLevel(const LogCapture& capture, LogLevel level) {
    std::size_t count = 0;
    for (const LogLine& line : capture.lines()) count += line.level == level ? 1 : 0;
    return count;
}

// ---- Links ------------------------------------------------------------------------------------

// What an opener tells the player: the dialogs it shows and the clipboard it fills.
struct PlayerSees final : DialogPresenter {
    // Requests are kept in the order shown. Tests declare this object before the opener that is
    // given it, so it is still there while the opener is torn down.
    void present(const DialogRequest& request) override { shown.push_back(request); }
    std::vector<DialogRequest> shown;
    MemoryClipboard clipboard;
    TextCatalog texts = testing::russianCatalogue();
};

TEST(DesktopLinks, OnlyWebLinksWithAHostAndNothingHiddenAreOpenable) {
    struct Case {
        std::string link;
        bool openable;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.com/", true},
        {"hTtP://x", true},
        {"https://user@host:8080/a", true},
        {"https://[::1]:8080/", true},
        {"https://пример.рф/страница", true},
        {"https://example.com/a;b$(id)'\"`", true},
        {"", false},
        {"https://", false},
        {"https://#", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://user@/", false},
        {"https://[]/", false},
        {"https://\\\\evil/", false},
        {"https:example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=zenvi", false},
        {"-https://x", false},
        {"--help", false},
        {" https://x", false},
        {"xhttps://x", false},
        {"https://x y", false},
        {"https://x/\ty", false},
        {"https://x/\n", false},
        {"https://x/\r", false},
        {"https://x/\x7f", false},
        {"https://x/\xc2\x85", false},           // NEXT LINE
        {"https://x/\xc2\xa0", false},           // no-break space
        {"https://x/\xe3\x80\x80", false},       // ideographic space
        {"https://x/\xe2\x80\xae", false},       // right-to-left override
        {"https://x/\xff", false},               // not UTF-8
        {std::string("https://x/\0y", 12), false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(isOpenableLink(c.link), c.openable);
    }
}

// A program that records its arguments (how many, then each on a line) and where its standard streams
// lead, into files that appear whole.
class RecordingProgram {
public:
    // The script writes the streams first and the arguments last, under a temporary name that it
    // then renames. Once the arguments file exists, both files are complete. Inside the command
    // substitutions $$ still names the script's own shell, so the links read are those of the
    // script and not of the pipe that captures readlink's output.
    RecordingProgram() : program_(dir_.path() / "record-args"), output_(dir_.path() / "args") {
        const std::string streams = (dir_.path() / "streams").string();
        std::ofstream(program_) << "#!/bin/sh\n"
                                << "printf '%s\\n' \"$(readlink /proc/$$/fd/0)\" \"$(readlink /proc/$$/fd/1)\" "
                                << "\"$(readlink /proc/$$/fd/2)\" > '" << streams << "'\n"
                                << "printf '%s\\n' \"$#\" \"$@\" > '" << output_.string() << ".part'\n"
                                << "mv '" << output_.string() << ".part' '" << output_.string() << "'\n";
        // The stream above was a temporary, so the script is fully written and closed by now; it
        // still needs the execute permission before it can be started.
        fs::permissions(program_, fs::perms::owner_all);
    }
    std::string program() const { return program_.string(); }
    // Where standard input, output and error of the last run led, one a line.
    std::string streams() const { return readFile(dir_.path() / "streams"); }
    // What the last run received, once it has finished writing; empty when it never came.
    std::string awaitArguments() {
        if (!eventually([&] { return fs::exists(output_); })) return {};
        std::string received = readFile(output_);
        // Removed so that the next call waits for the next run instead of reading this one again.
        fs::remove(output_);
        return received;
    }

private:
    // Declared first because the initialisers of the two paths below use it.
    TempDir dir_;
    fs::path program_;
    fs::path output_;
};

// The script reports the argument count before the arguments, so a link split in two would show as
// "2" and one altered on the way would differ in the text.
TEST(DesktopLinks, SystemOpenerPassesTheLinkAsOneUnchangedArgument) {
    Log log;
    const LogCapture capture(log);
    RecordingProgram recorder;
    PlayerSees sees;
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, recorder.program());
    // Each of these would be taken apart, run or unquoted by a shell.
    for (const std::string link : {"https://example.com/a;b", "https://example.com/$(id)`id`",
                                   "https://example.com/'single'\"double\"", "https://x/a&b|c>d<e*"}) {
        SCOPED_TRACE(link);
        opener.open(link);
        // Waiting here also keeps the runs apart, as all of them write to the same file.
        EXPECT_EQ(recorder.awaitArguments(), "1\n" + link + "\n");
    }
    // One info line for each of the four links.
    EXPECT_EQ(countLevel(capture, LogLevel::Info), 4u);
    EXPECT_EQ(countLevel(capture, LogLevel::Error), 0u);
    // The script publishes its arguments just before it ends, so the last child may still be
    // running here. reapFinished returns how many remain, and is asked again until that is 0.
    EXPECT_TRUE(eventually([&] { return opener.reapFinished() == 0; })) << "finished children are collected";
}

TEST(DesktopLinks, TheProgramGetsQuietStandardStreams) {
    // The script finds out where its streams lead by reading links under /proc.
    if (!fs::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to look at the streams";
    Log log;
    RecordingProgram recorder;
    PlayerSees sees;
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, recorder.program());
    opener.open("https://example.com");
    // The arguments appear after the streams file is written, so a successful wait means that file
    // can be read.
    ASSERT_FALSE(recorder.awaitArguments().empty());
    EXPECT_EQ(recorder.streams(), "/dev/null\n/dev/null\n/dev/null\n");
}

// The link holds a line break followed by text that looks like a log entry. Escaped, it stays
// within one line, so it cannot pass for an entry of its own.
TEST(DesktopLinks, SystemOpenerRefusesABadLinkWithOneEscapedErrorLineAndStartsNothing) {
    Log log;
    const LogCapture capture(log);
    RecordingProgram recorder;
    PlayerSees sees;
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, recorder.program());
    opener.open("file:///etc/passwd\n[info] forged");
    // Asked once and without polling: no child may be outstanding after a refusal.
    EXPECT_EQ(opener.reapFinished(), 0u);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_THAT(capture.lines()[0].text, HasSubstr("\"file:///etc/passwd\\n[info] forged\""));
}

// The log is checked straight after open() with no waiting, so a program that cannot be started
// has to be reported before that call returns.
TEST(DesktopLinks, AProgramThatCannotStartIsOneErrorLine) {
    Log log;
    const LogCapture capture(log);
    PlayerSees sees;
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, "/nonexistent/zenvi-open");
    opener.open("https://example.com");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
    EXPECT_THAT(capture.lines()[0].text, HasSubstr("https://example.com"));
}

// A stand-in for the desktop's opener: notes its process id, then ends with the given exit status.
class FakeOpener {
public:
    // The process id is written under a temporary name and then renamed, so a reader never finds
    // the file empty or half written. The script does this before it exits, so the id can be
    // learned whatever the exit status.
    explicit FakeOpener(int exitStatus) : program_(dir_.path() / "fake-open"), pidFile_(dir_.path() / "pid") {
        std::ofstream(program_) << "#!/bin/sh\necho $$ > '" << pidFile_.string() << ".part'\n"
                                << "mv '" << pidFile_.string() << ".part' '" << pidFile_.string() << "'\n"
                                << "exit " << exitStatus << "\n";
        fs::permissions(program_, fs::perms::owner_all);
    }
    std::string program() const { return program_.string(); }
    // The id of the run, once it has started; 0 when it never did.
    pid_t awaitPid() const {
        if (!eventually([&] { return fs::exists(pidFile_); })) return 0;
        // The number is followed by a newline from echo, at which std::stol stops. An empty file
        // would make it throw, which the rename in the script prevents.
        return static_cast<pid_t>(std::stol(readFile(pidFile_)));
    }

private:
    TempDir dir_;
    fs::path program_;
    fs::path pidFile_;
};

// A process that has ended and not been collected is still listed, in state Z.
bool processListed(pid_t pid) { return fs::exists("/proc/" + std::to_string(pid)); }

// Frames go by (the engine drains its queue once a frame) until the condition holds.
bool eventuallyAcrossFrames(MainThreadQueue& frames, const std::function<bool()>& condition) {
    // The queue is drained before each look at the condition, on the calling thread, so work that
    // was posted by then has taken effect. Even a condition that already holds is preceded by one
    // drain.
    return eventually([&] {
        frames.drain();
        return condition();
    });
}

// An ended child stays listed under /proc until its parent collects it. While it waits, this test
// only drains the queue; it calls neither open() nor reapFinished() again, so the entry has to go
// without further help from the caller.
TEST(DesktopLinks, AnOpenerThatEndsIsCollectedAtTheNextFramesWithoutAnotherOpen) {
    if (!fs::exists("/proc/self")) GTEST_SKIP() << "no /proc to look for zombies";
    Log log;
    PlayerSees sees;
    MainThreadQueue frames;
    FakeOpener fake(0);
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, fake.program());
    opener.attachMainThread(frames);
    opener.open("https://example.com/rate");
    const pid_t pid = fake.awaitPid();
    // An id of 0 must stop the test here: /proc/0 does not exist, so the check below would pass
    // without having watched any process.
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(eventuallyAcrossFrames(frames, [&] { return !processListed(pid); })) << "left a zombie";
    EXPECT_TRUE(sees.shown.empty());
    EXPECT_EQ(sees.clipboard.text(), "");
}

// Each way of failing must lead to the same result, one dialog and the link on the clipboard,
// whether the program ended with status 3, with status 1 or never started. Status 0 must leave
// both untouched.
TEST(DesktopLinks, WhenNothingOpensThePlayerIsToldAndGetsTheLinkOnTheClipboard) {
    const std::string link = "https://example.com/store?id=zenvi";
    struct Case {
        const char* name;
        int exitStatus;   // of the fake opener
        bool starts;      // false: a program that is not there
        // Whether the player is to see the dialog and find the link on the clipboard.
        bool failure;
    };
    const std::vector<Case> cases = {
        {"the opener succeeds", 0, true, false},
        {"the opener finds no browser", 3, true, true},
        {"the opener fails otherwise", 1, true, true},
        {"no opener is installed", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        PlayerSees sees;
        MainThreadQueue frames;
        FakeOpener fake(c.exitStatus);
        SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, c.starts ? fake.program() : "/nonexistent/zenvi-open");
        opener.attachMainThread(frames);
        opener.open(link);
        // A program that is not there never writes its id, and waiting for it would use up the
        // whole patience.
        if (c.starts) {
            ASSERT_GT(fake.awaitPid(), 0);
        }
        // In the row without a program there may be nothing to collect, but the drain that comes
        // before the condition still lets one frame pass before the dialog is looked for.
        EXPECT_TRUE(eventuallyAcrossFrames(frames, [&] { return opener.reapFinished() == 0; }));
        if (!c.failure) {
            EXPECT_TRUE(sees.shown.empty());
            EXPECT_EQ(sees.clipboard.text(), "");
            continue;
        }
        ASSERT_EQ(sees.shown.size(), 1u);
        EXPECT_EQ(sees.shown[0], linkNotOpenedMessage(sees.texts, link));
        // The line above ties the dialog to the shared message function; this one pins the Russian
        // words, so a change in the catalogue shows up here too.
        EXPECT_EQ(sees.shown[0], (DialogRequest{"Не открылось",
                                                "Ссылка не открылась. Она скопирована в буфер обмена: вставьте её в "
                                                "адресную строку браузера.\n" + link,
                                                "Хорошо"}));
        // Only the bare link, ready to paste, without the text of the dialog around it.
        EXPECT_EQ(sees.clipboard.text(), link);
    }
}

// The folder has a space and Cyrillic letters in its name, so splitting or re-encoding it would
// show in the recorded argument. The second half uses a program that ends with status 4 to bring
// up the dialog for folders, which has its own wording.
TEST(DesktopLinks, AFolderOpensAsOneArgumentAndAFailureNamesItWithoutTouchingTheClipboard) {
    Log log;
    PlayerSees sees;
    MainThreadQueue frames;
    RecordingProgram recorder;
    const std::string folder = "/home/player/Картинки/Zenvi Puzzles";
    {
        // Lives only in this block, so the first opener is gone before the failing one is made.
        SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, recorder.program());
        opener.openFolder(folder);
        EXPECT_EQ(recorder.awaitArguments(), "1\n" + folder + "\n");
    }
    FakeOpener failing(4);
    SystemLinkOpener opener(log, sees.texts, sees.clipboard, sees, failing.program());
    opener.attachMainThread(frames);
    opener.openFolder(folder);
    ASSERT_GT(failing.awaitPid(), 0);
    // Waits for the dialog itself and not for the child to end, since the dialog is what the
    // checks below need.
    EXPECT_TRUE(eventuallyAcrossFrames(frames, [&] { return !sees.shown.empty(); }));
    ASSERT_EQ(sees.shown.size(), 1u);
    EXPECT_EQ(sees.shown[0], (DialogRequest{"Не открылось", "Папку открыть не получилось. Она здесь:\n" + folder, "Хорошо"}));
    EXPECT_EQ(sees.clipboard.text(), "");
}

// The check of links applies here as well. A link that passes it is logged bare, which cannot
// break the line because spaces and control characters are already refused; a refused one is
// logged in quotes.
TEST(DesktopLinks, HeadlessOpenerOnlyLogs) {
    Log log;
    const LogCapture capture(log);
    LoggingLinkOpener opener(log);
    opener.open("https://example.com/page");
    opener.open("javascript:alert(1)");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.lines()[0].text, "Link not opened in a headless run: https://example.com/page");
    EXPECT_EQ(capture.lines()[1].level, LogLevel::Error);
    EXPECT_THAT(capture.lines()[1].text, HasSubstr("\"javascript:alert(1)\""));
}

TEST(DesktopLinks, LogQuotesCannotBeBrokenOutOf) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://x", "\"https://x\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"one\ntwo\r\t\x1b[2J", "\"one\\ntwo\\r\\t\\x1b[2J\""},
        {"\xc2\x85 \xe2\x80\xae \xff", "\"\\u0085 \\u202e \\xff\""},
        {"Пазлы", "\"Пазлы\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(quotedForLog(text), quoted);
}

// ---- Reachability -----------------------------------------------------------------------------

TEST(DesktopReachability, CountsUpInterfacesWithAnAddressAndPrefersLocalNetworks) {
    using R = NetworkReachability;
    // The three flags are, in order: the interface is up, it is the loopback, it has an address.
    const InterfaceInfo lo{"lo", true, true, true};
    const InterfaceInfo eth{"eth0", true, false, true};
    const InterfaceInfo ethDown{"eth0", false, false, true};
    const InterfaceInfo ethBare{"eth0", true, false, false};
    const InterfaceInfo wlan{"wlan0", true, false, true};
    const InterfaceInfo wwan{"wwan0", true, false, true};
    const InterfaceInfo wwp{"wwp0s20u4", true, false, true};
    const InterfaceInfo wwanDown{"wwan0", false, false, true};
    struct Case {
        const char* name;
        std::vector<InterfaceInfo> interfaces;
        R expected;
    };
    // An interface counts only when it is up, has an address and is not the loopback. Of those
    // that count, a name starting with "ww" means mobile data, so wwan0 and wwp0s20u4 do but wlan0
    // does not. One local network outweighs mobile data, whatever the order of the list.
    const std::vector<Case> cases = {
        {"nothing", {}, R::NotReachable},
        {"loopback only", {lo}, R::NotReachable},
        {"wired", {lo, eth}, R::LocalNetwork},
        {"wired but down", {lo, ethDown}, R::NotReachable},
        {"wired without an address", {ethBare}, R::NotReachable},
        {"wireless, not mobile data for all its w", {wlan}, R::LocalNetwork},
        {"mobile data", {lo, wwan}, R::CarrierData},
        {"mobile data with a ww name", {wwp}, R::CarrierData},
        {"mobile data down", {wwanDown}, R::NotReachable},
        {"mobile data and a local network", {wwan, wlan}, R::LocalNetwork},
        {"mobile data and a local network down", {ethDown, wwan}, R::CarrierData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reachabilityOf(c.interfaces), c.expected);
    }
}

// Entries with the same name become one that has an address if either entry had one. Here eth0
// comes without an address and later with one; the result has it, and keeps its place ahead of lo.
TEST(DesktopReachability, EntriesOfOneInterfaceMergeInFirstSeenOrder) {
    const std::vector<InterfaceInfo> entries = {
        {"eth0", true, false, false},  // the link-layer entry: no IP address
        {"lo", true, true, true},
        {"eth0", true, false, true},
    };
    EXPECT_THAT(mergedByName(entries),
                ElementsAre(InterfaceInfo{"eth0", true, false, true}, InterfaceInfo{"lo", true, true, true}));
    EXPECT_EQ(reachabilityOf(mergedByName(entries)), NetworkReachability::LocalNetwork);
}

// The answer depends on the machine that runs the test, so only a defined value is asked for.
TEST(DesktopReachability, TheSystemAnswers) {
    const InterfaceReachability reachability;
    EXPECT_THAT(reachability.current(), AnyOf(NetworkReachability::NotReachable, NetworkReachability::CarrierData,
                                              NetworkReachability::LocalNetwork));
}

// ---- Analytics --------------------------------------------------------------------------------

using std::chrono::system_clock;

// sys_days is midnight UTC of the date, so the result does not depend on the time zone of the
// machine.
system_clock::time_point at(std::chrono::year_month_day date, std::chrono::milliseconds sinceMidnight) {
    return system_clock::time_point(std::chrono::sys_days(date)) + sinceMidnight;
}

// The parts of this time all differ, so swapped fields would show, and the hour, minute and second
// need a leading zero. The fixture's clock starts here too.
const system_clock::time_point kStart =
    at(std::chrono::year(2026) / 12 / 23, std::chrono::hours(4) + std::chrono::minutes(5) +
                                              std::chrono::seconds(6) + std::chrono::milliseconds(789));

TEST(DesktopAnalyticsJson, TimesAreUtcWithMilliseconds) {
    using namespace std::chrono;
    EXPECT_EQ(utcTimestamp(kStart), "2026-12-23T04:05:06.789Z");
    EXPECT_EQ(utcTimestamp(system_clock::time_point()), "1970-01-01T00:00:00.000Z");
    // A leap day, and 7 milliseconds, which must be padded to "007" to keep the fraction right.
    EXPECT_EQ(utcTimestamp(at(year(2024) / 2 / 29, hours(23) + minutes(59) + seconds(59) + milliseconds(7))),
              "2024-02-29T23:59:59.007Z");
}

TEST(DesktopAnalyticsJson, StringsAreEscapedAndUtf8PassesThrough) {
    struct Case {
        std::string text;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"Levels3", "\"Levels3\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\r\ttab", "\"two\\nlines\\r\\ttab\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"Пазлы ✓", "\"Пазлы ✓\""},
        {"cut \xd0", "\"cut \\ufffd\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(jsonString(c.text), c.json);
    }
}

// Checks the line by reading it back instead of comparing text, with quotes, a backslash, a line
// break, a control character and Cyrillic spread over the name, a key and the values.
TEST(DesktopAnalyticsJson, AnEventLineReadsBackAsJson) {
    const std::string name = "Pack \"big\"\\\nПазлы";
    const std::vector<AnalyticsParameter> parameters = {{"level_name", "Levels3"}, {"ещё", "a\"b\x01"}};
    const std::string line = analyticsEventLine(kStart, name, parameters);
    const auto json = zenvi::testing::parseJson(line);
    // Stops here with the line as the message, because the checks below look inside the parsed
    // value.
    ASSERT_TRUE(json) << line;
    EXPECT_EQ((*json)["time"].text, "2026-12-23T04:05:06.789Z");
    EXPECT_EQ((*json)["event"].text, name);
    ASSERT_EQ((*json)["parameters"].members.size(), 2u);
    EXPECT_EQ((*json)["parameters"]["level_name"].text, "Levels3");
    EXPECT_EQ((*json)["parameters"]["ещё"].text, "a\"b\x01");
}

// An analytics service on a temporary folder with a clock that moves one millisecond per event.
class DesktopAnalytics : public ::testing::Test {
protected:
    // The queue is attached before the service is handed out, so no test can start a check without
    // it.
    std::unique_ptr<JsonLinesAnalytics> make(const fs::path& file, bool allowed = true) {
        auto analytics = std::make_unique<JsonLinesAnalytics>(file, log_, allowed, [this] {
            // The first reading is 06.789 seconds, the next 06.790. The count belongs to the
            // fixture, so a second service made in the same test would go on from where the first
            // one stopped.
            return kStart + std::chrono::milliseconds(ticks_++);
        });
        analytics->attachMainThread(mainThread_);
        return analytics;
    }
    // The status the check completes with, waited for on the completing thread.
    static std::optional<DependencyStatus> statusOf(const PendingDependencyCheck& check) {
        // Shared with the callback, because after a timeout this function returns while the
        // callback may still be waiting to run; it must then find a promise that exists.
        auto delivered = std::make_shared<std::promise<DependencyStatus>>();
        check.continueWith([delivered](DependencyStatus status) { delivered->set_value(status); });
        auto result = delivered->get_future();
        // A check that never completes gives nullopt, which equals no status, so the test fails
        // instead of hanging.
        if (result.wait_for(kPatience) != std::future_status::ready) return std::nullopt;
        return result.get();
    }

    TempDir dir_;
    Log log_;
    // Declared after the log it listens to, so it is made later and destroyed earlier.
    LogCapture capture_{log_};
    MainThreadQueue mainThread_;
    int ticks_ = 0;
};

// Two levels of folders are missing, so creating just the last one would not be enough.
TEST_F(DesktopAnalytics, CheckMakesTheFolderAndCompletesAvailable) {
    const fs::path file = dir_.path() / "new" / "folder" / "events.jsonl";
    const auto analytics = make(file);
    EXPECT_EQ(statusOf(analytics->checkAndFixDependencies()), DependencyStatus::Available);
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
    EXPECT_EQ(countLevel(capture_, LogLevel::Error), 0u);
}

// Three obstacles that must be told apart: a regular file where a folder is needed, a folder that
// may be read but not written, and a folder in the place of the file itself.
TEST_F(DesktopAnalytics, CheckOfAnUnusablePathCompletesWithWhy) {
    std::ofstream(dir_.path() / "plain") << "a regular file";
    fs::create_directory(dir_.path() / "locked");
    fs::permissions(dir_.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directory(dir_.path() / "folder.jsonl");
    struct Case {
        const char* name;
        fs::path file;
        DependencyStatus expected;
        bool needsPermissions;
    };
    const std::vector<Case> cases = {
        {"under a regular file", dir_.path() / "plain" / "sub" / "events.jsonl", DependencyStatus::Missing, false},
        {"in a folder it may not write", dir_.path() / "locked" / "events.jsonl",
         DependencyStatus::PermissionDenied, true},
        {"the file is a folder", dir_.path() / "folder.jsonl", DependencyStatus::Failed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The permission bits set above do not hold root back, so this row would not fail as
        // expected.
        if (c.needsPermissions && geteuid() == 0) continue;  // root may write anywhere
        const auto analytics = make(c.file);
        EXPECT_EQ(statusOf(analytics->checkAndFixDependencies()), c.expected);
    }
    fs::permissions(dir_.path() / "locked", fs::perms::owner_all);
}

TEST_F(DesktopAnalytics, SeveralChecksEachCompleteAndTheLastWaitsForNoOne) {
    // Outlives the service made in the block below: the handles must still give their status after
    // it has been destroyed.
    std::vector<PendingDependencyCheck> checks;
    {
        const auto analytics = make(dir_.path() / "events.jsonl");
        for (int i = 0; i < 3; ++i) checks.push_back(analytics->checkAndFixDependencies());
    }  // the destructor joins the checks
    // Read with no waiting, which is sound because the destructor has already joined the checks.
    for (const auto& check : checks) EXPECT_EQ(check.status(), DependencyStatus::Available);
}

TEST_F(DesktopAnalytics, EventsBeforeAndAfterEnablingAreWrittenInOrder) {
    const fs::path file = dir_.path() / "events.jsonl";
    const auto analytics = make(file);
    analytics->logEvent("Pack", {{"level_name", "Levels3"}});
    analytics->logEvent("Puzzle", {{"type", "Hard"}});
    // The two events above are held in memory; even the file is not created until collection is
    // enabled.
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before collection is enabled";
    analytics->enableCollection();
    analytics->logEvent("Puzzle", {{"type", "Easy"}});
    // Read while the service still holds the file: every line is flushed at once.
    EXPECT_THAT(readLines(file),
                ElementsAre(R"({"time":"2026-12-23T04:05:06.789Z","event":"Pack","parameters":{"level_name":"Levels3"}})",
                            R"({"time":"2026-12-23T04:05:06.790Z","event":"Puzzle","parameters":{"type":"Hard"}})",
                            R"({"time":"2026-12-23T04:05:06.791Z","event":"Puzzle","parameters":{"type":"Easy"}})"));
    EXPECT_EQ(countLevel(capture_, LogLevel::Error), 0u);
}

TEST_F(DesktopAnalytics, OnlyTheNewestWaitingEventsAreKept) {
    const fs::path file = dir_.path() / "events.jsonl";
    const auto analytics = make(file);
    // 44 more than can wait, so E0 to E43 are dropped and E44 is the oldest left. The number of
    // the last event is one less than the count, because numbering starts at 0.
    const int logged = static_cast<int>(JsonLinesAnalytics::kMaxWaitingEvents) + 44;
    for (int i = 0; i < logged; ++i) analytics->logEvent("E" + std::to_string(i), {});
    analytics->enableCollection();
    const auto lines = readLines(file);
    ASSERT_EQ(lines.size(), JsonLinesAnalytics::kMaxWaitingEvents);
    EXPECT_THAT(lines.front(), HasSubstr(R"("event":"E44")"));
    EXPECT_THAT(lines.back(), HasSubstr("\"event\":\"E" + std::to_string(logged - 1) + "\""));
}

TEST_F(DesktopAnalytics, AnEscapedNameIsWrittenAsValidJson) {
    const fs::path file = dir_.path() / "events.jsonl";
    const auto analytics = make(file);
    analytics->enableCollection();
    analytics->logEvent("Pack", {{"level_name", "\"Пазлы\"\\\n"}});
    const auto lines = readLines(file);
    // The value contains a line break. A single line shows that it was escaped, as a raw one would
    // split the record in two.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              R"({"time":"2026-12-23T04:05:06.789Z","event":"Pack","parameters":{"level_name":"\"Пазлы\"\\\n"}})");
}

// Neither the check, nor an event, nor enabling collection may create the folder when consent was
// refused, and none of it is logged.
TEST_F(DesktopAnalytics, WithoutConsentNothingTouchesTheDisk) {
    const fs::path folder = dir_.path() / "never";
    const auto analytics = make(folder / "events.jsonl", false);
    // Its status is read on the next line without draining the queue or waiting, unlike in the
    // tests that go through statusOf.
    const PendingDependencyCheck check = analytics->checkAndFixDependencies();
    EXPECT_EQ(check.status(), DependencyStatus::Available) << "completes at once";
    analytics->logEvent("Puzzle", {{"type", "Easy"}});
    analytics->enableCollection();
    analytics->logEvent("Puzzle", {{"type", "Hard"}});
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(capture_.lines().empty());
}

// One event waits before enabling and three follow, and all of them meet a path that leads through
// a regular file. Together they may cause one error line, not one for each event.
TEST_F(DesktopAnalytics, AFileThatCannotOpenIsOneErrorLineThenQuiet) {
    std::ofstream(dir_.path() / "plain") << "a regular file";
    const auto analytics = make(dir_.path() / "plain" / "events.jsonl");
    analytics->logEvent("Puzzle", {{"type", "Easy"}});
    analytics->enableCollection();
    for (int i = 0; i < 3; ++i) analytics->logEvent("Puzzle", {{"type", "Hard"}});
    EXPECT_EQ(countLevel(capture_, LogLevel::Error), 1u);
}

// The game writes the one error line of a failed check; the file that then cannot open is not a second one.
TEST_F(DesktopAnalytics, AfterAFailedCheckTheFileThatCannotOpenIsNoSecondErrorLine) {
    std::ofstream(dir_.path() / "plain") << "a regular file";
    const auto analytics = make(dir_.path() / "plain" / "events.jsonl");
    // Waits for the check to finish before collection is enabled, so the service already knows of
    // the failure when it comes to the file.
    EXPECT_EQ(statusOf(analytics->checkAndFixDependencies()), DependencyStatus::Missing);
    analytics->enableCollection();
    analytics->logEvent("Puzzle", {{"type", "Hard"}});
    // No error line at all is expected from the service here, in contrast to the test above, where
    // no check ran first.
    EXPECT_EQ(countLevel(capture_, LogLevel::Error), 0u);
    EXPECT_EQ(countLevel(capture_, LogLevel::Info), 2u) << "why the check failed, and that no event is kept";
}

TEST_F(DesktopAnalytics, AFailedWriteIsOneErrorLineThenQuiet) {
    // On Linux this device can be opened but fails each write as if the disk were full, so the
    // failure comes from writing and not from opening.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fail writes";
    const auto analytics = make("/dev/full");
    analytics->enableCollection();
    // Repeated so that the later events would show up as further error lines if the service went
    // on reporting.
    for (int i = 0; i < 3; ++i) analytics->logEvent("Puzzle", {{"type", "Hard"}});
    EXPECT_EQ(countLevel(capture_, LogLevel::Error), 1u);
}

}  // namespace
}  // namespace zenvi::platform::desktop
