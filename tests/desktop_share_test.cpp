// Desktop sharing: screenshot names and folders, screenshots saved without ever leaving the folder or
// replacing a file, and what the clipboard and the dialogs get.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/pictures_folder.h"
#include "platform/platform_texts.h"
#include "platform/png.h"
#include "russian_catalogue.h"
#include "temp_dir.h"

namespace zenvi::platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The stem ends up in a file name, so each byte outside ASCII letters, digits, '-' and '_' becomes
// '_', and the result is cut to 64 characters. A stem with nothing but '_' left, or an empty one,
// says nothing about the picture and gives way to "Zenvi_Puzzles".
TEST(DesktopPictures, FileStemsKeepOnlySafeCharacters) {
    struct Case {
        std::string name;
        std::string stem;
    };
    // Replacement works byte by byte. In "../../etc/passwd" the six leading dots and slashes give
    // six '_' and the inner slash one more. Each Cyrillic letter is two bytes in UTF-8, so "Пазл1"
    // gives eight '_' and then the 1, while "Пазл" has no kept character and falls back to the
    // default. The string with a zero byte is built with its length, since a plain literal would
    // end at that byte.
    const std::vector<Case> cases = {
        {"Zenvi_Puzzles", "Zenvi_Puzzles"},
        {"Level-3_b", "Level-3_b"},
        {"-rf", "-rf"},
        {"../../etc/passwd", "______etc_passwd"},
        {"/abs", "_abs"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"..", "Zenvi_Puzzles"},
        {".hidden", "_hidden"},
        {"", "Zenvi_Puzzles"},
        {std::string("a\0b", 3), "a_b"},
        {"line\nbreak", "line_break"},
        {"has space.png", "has_space_png"},
        {"Пазл", "Zenvi_Puzzles"},
        {"Пазл1", "________1"},
        {std::string(100, 'x'), std::string(64, 'x')},
        {std::string(64, '/') + "x", "Zenvi_Puzzles"},  // the cut leaves nothing but '_'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(safeFileStem(c.name), c.stem);
    }
}

// An absolute XDG pictures folder wins and needs no home. A relative or empty one counts as unset,
// and then "Pictures" under the home folder is used. With no usable value at all the result is a
// bare relative folder name, so callers still get a path they can try.
TEST(DesktopPictures, FolderFromXdgPicturesElseHome) {
    using std::nullopt;
    struct Case {
        const char* name;
        PicturesFolderInputs inputs;
        // Compared as a path built from this text, so the folder need not exist on the machine
        // that runs the test.
        const char* folder;
    };
    const std::vector<Case> cases = {
        {"xdg pictures", {"/pics", "/home/p"}, "/pics/Zenvi Puzzles"},
        {"xdg pictures without home", {"/pics", nullopt}, "/pics/Zenvi Puzzles"},
        {"home only", {nullopt, "/home/p"}, "/home/p/Pictures/Zenvi Puzzles"},
        {"relative xdg is ignored", {"Pictures", "/home/p"}, "/home/p/Pictures/Zenvi Puzzles"},
        {"empty xdg is unset", {"", "/home/p"}, "/home/p/Pictures/Zenvi Puzzles"},
        {"nothing set", {nullopt, nullopt}, "Zenvi Puzzles"},
        {"only empty values", {"", ""}, "Zenvi Puzzles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(screenshotFolder(c.inputs), fs::path(c.folder));
    }
}

TEST(DesktopPictures, TimestampsNameFilesByTheSecond) {
    const std::string stamp = screenshotTimestampNow();
    // Eight digits, a '-' at index 8 and six digits make 15 characters, the same shape as the
    // fixed stamp "20261223-040506" used further down. The size is asserted first because the loop
    // relies on it to find the dash.
    ASSERT_EQ(stamp.size(), 15u) << stamp;
    // The cast matters: std::isdigit is undefined for a negative char, which a stray non-ASCII
    // byte could be.
    for (std::size_t i = 0; i < stamp.size(); ++i)
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
}

// Stands in for the real dialogs by keeping each request in the order it came. Nothing is pressed
// by itself, so a test that wants a button's effect has to run the stored action.
class RecordingDialogs final : public DialogPresenter {
public:
    void present(const DialogRequest& request) override { shown.push_back(request); }
    std::vector<DialogRequest> shown;
};

// The first two values of a pixel depend on x and y, so all six pixels differ: (2, 1) holds 120,
// 100, 7, 255. A row flip, a mirrored picture or swapped colour channels would therefore show up
// when a saved file is read back.
Texture smallFrame() {
    Texture frame(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            frame.set(x, y, Pixel{static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(100 * y), 7, 255});
    return frame;
}

// A share sheet on a pictures folder (not made yet) inside a temporary one, with a fixed timestamp.
class DesktopShare : public ::testing::Test {
protected:
    // The stamp is the same on each call, so two captures with one name compete for the same file
    // name, which is what the numbering tests need. No folder opener is passed here, and that
    // makes a sheet built this way offer no "open folder" button.
    DesktopShareSheet sheetWith(std::function<Texture()> capture) {
        return DesktopShareSheet(log_, texts_, folder_, std::move(capture), clipboard_, dialogs_,
                                 [] { return "20261223-040506"; });
    }
    // fs::canonical throws when the folder does not exist, so call this after a capture or after
    // creating the folder. It resolves links on the way to the temporary directory, because the
    // sheet reports resolved paths too.
    fs::path inFolder(const std::string& name) const { return fs::canonical(folder_) / name; }
    std::size_t errorLines() const {
        std::size_t count = 0;
        for (const LogLine& line : capture_.lines()) count += line.level == LogLevel::Error ? 1 : 0;
        return count;
    }
    std::size_t filesInFolder() const {
        // With an error code the iterator of a missing folder is simply the end iterator, so a
        // folder that was never made counts as 0 files instead of throwing.
        std::error_code ec;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_, ec), fs::directory_iterator()));
    }

    TempDir dir_;
    // Built from dir_, which has to be declared before it. Neither of the two levels exists yet,
    // so the first capture must create both.
    const fs::path folder_ = dir_.path() / "Pictures" / "Zenvi Puzzles";
    Log log_;
    // Needs log_ to exist already, so it stays below it.
    LogCapture capture_{log_};
    MemoryClipboard clipboard_;
    RecordingDialogs dialogs_;
    TextCatalog texts_ = testing::russianCatalogue();
    // Members are constructed in declaration order, and sheetWith uses the log, texts, folder,
    // clipboard and dialogs, so the sheet must stay last. It is then also destroyed first, before
    // the things it was given.
    DesktopShareSheet sheet_ = sheetWith(smallFrame);
};

// Reads the file back and compares all pixels rather than trusting the returned path. A successful
// capture stays quiet: no dialog and no error line, as telling the player is left to a later call.
TEST_F(DesktopShare, CaptureWritesTheFrameAsAPngInTheFolder) {
    const std::string path = sheet_.captureScreen("Level-1");
    ASSERT_EQ(path, inFolder("Level-1-20261223-040506.png").string());
    const auto read = readPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 3);
    EXPECT_EQ(read->height(), 2);
    EXPECT_EQ(read->pixels(), smallFrame().pixels());
    EXPECT_THAT(dialogs_.shown, IsEmpty());
    EXPECT_EQ(errorLines(), 0u);
}

// All three captures want "Shot-20261223-040506.png". The first gets it, and the next ones get
// "-2" and "-3" before the extension; there is no "-1". The count of three files proves that none
// was written over.
TEST_F(DesktopShare, CapturesInTheSameSecondNeverReplaceOneAnother) {
    const std::string first = sheet_.captureScreen("Shot");
    const std::string second = sheet_.captureScreen("Shot");
    const std::string third = sheet_.captureScreen("Shot");
    EXPECT_EQ(first, inFolder("Shot-20261223-040506.png").string());
    EXPECT_EQ(second, inFolder("Shot-20261223-040506-2.png").string());
    EXPECT_EQ(third, inFolder("Shot-20261223-040506-3.png").string());
    EXPECT_EQ(filesInFolder(), 3u);
}

TEST_F(DesktopShare, ANameTakenByALinkIsSkippedAndWhatItPointsToIsUntouched) {
    fs::create_directories(folder_);
    const fs::path outside = dir_.path() / "precious.txt";
    std::ofstream(outside) << "keep";
    // The link occupies the first name the capture would try. Opening that name in the ordinary
    // way would follow the link and write into precious.txt, so the sheet has to treat a link as a
    // taken name and go on to "-2".
    fs::create_symlink(outside, folder_ / "Shot-20261223-040506.png");
    EXPECT_EQ(sheet_.captureScreen("Shot"), inFolder("Shot-20261223-040506-2.png").string());
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
}

TEST_F(DesktopShare, UnsafeNamesStayInsideTheFolder) {
    // Cleaning turns these into "______escape", "_abs_olute", "Zenvi_Puzzles", "a_______b" and
    // again "Zenvi_Puzzles". The second and fifth share a stem and a stamp, so the last one is
    // saved with "-2", and five files still result.
    for (const char* name : {"../../escape", "/abs/olute", "..", "a/../../b", "\n"}) {
        SCOPED_TRACE(name);
        const fs::path saved = sheet_.captureScreen(name);
        // An empty path is how a capture reports failure, and its parent would say nothing about
        // where a file went, so the loop stops here.
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved.parent_path(), fs::canonical(folder_));
    }
    EXPECT_EQ(filesInFolder(), 5u);
}

TEST_F(DesktopShare, NoFrameMeansNoFileAndOneErrorLine) {
    // A default-made Texture stands for a screen that could not be read. The sheet answers with an
    // empty path and writes no empty picture.
    DesktopShareSheet sheet = sheetWith([] { return Texture(); });
    EXPECT_EQ(sheet.captureScreen("Shot"), "");
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(DesktopShare, AFolderThatCannotBeMadeMeansNoFileAndOneErrorLine) {
    // A regular file named "Pictures" blocks creation of the directory with that name, which makes
    // the failure the same for whichever user runs the test.
    std::ofstream(dir_.path() / "Pictures") << "a regular file where the folder should go";
    EXPECT_EQ(sheet_.captureScreen("Shot"), "");
    EXPECT_EQ(errorLines(), 1u);
}

TEST_F(DesktopShare, SharingASavedPictureCopiesTheMessageAndSaysWhereItIs) {
    const std::string path = sheet_.captureScreen("Shot");
    // The path is the one the capture returned. The message goes to the clipboard, while the
    // dialog tells where the picture is, since the desktop sheet passes on the text and leaves the
    // file where it was saved.
    sheet_.shareImage(path, "#Zenvi_Puzzles https://x", "");
    EXPECT_EQ(clipboard_.text(), "#Zenvi_Puzzles https://x");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Поделиться");
    EXPECT_EQ(dialogs_.shown[0].message,
              "Картинка сохранена в файле " + path + ".\nСообщение к ней скопировано в буфер обмена.");
    EXPECT_EQ(dialogs_.shown[0].dismissLabel, "Хорошо");
}

// Sharing is refused unless the path, once resolved, names an existing picture inside the folder.
// A refusal leaves one error line and one fixed message and does not touch the clipboard.
TEST_F(DesktopShare, OnlyPicturesInsideTheFolderAreShared) {
    fs::create_directories(folder_);
    const fs::path outside = dir_.path() / "outside.png";
    std::ofstream(outside) << "not ours";
    fs::create_symlink(outside, folder_ / "link.png");
    // In order: a file plainly outside; the same file reached by climbing two levels up from the
    // folder; a link that lies inside but points outside; a file that does not exist; the folder
    // itself; and no path. Comparing the path's text alone would let the second and third through.
    const std::vector<std::string> refused = {
        outside.string(),
        (folder_ / ".." / ".." / "outside.png").string(),
        (folder_ / "link.png").string(),
        (folder_ / "missing.png").string(),
        folder_.string(),
        "",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Both records are emptied for each path, so the counts of one below belong to this path
        // alone.
        dialogs_.shown.clear();
        capture_.clear();
        sheet_.shareImage(path, "message", "");
        EXPECT_EQ(errorLines(), 1u);
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        EXPECT_EQ(dialogs_.shown[0], (DialogRequest{"Поделиться", "Не удалось поделиться картинкой.", "Хорошо"}));
    }
    // Checked after all six refusals: the text "message" must not have reached the clipboard from
    // any of them.
    EXPECT_EQ(clipboard_.text(), "");
}

// Each share replaces what the clipboard held before. Text and link get different wording in the
// dialog, and the subject given with the link appears in neither the clipboard nor the message.
TEST_F(DesktopShare, TextsAndLinksGoToTheClipboard) {
    sheet_.shareText("Здесь должен быть ваш текст!", "");
    EXPECT_EQ(clipboard_.text(), "Здесь должен быть ваш текст!");
    sheet_.shareLink("https://#", "subject");
    EXPECT_EQ(clipboard_.text(), "https://#");
    EXPECT_THAT(dialogs_.shown,
                ElementsAre(DialogRequest{"Поделиться", "Текст скопирован в буфер обмена: его можно вставить куда угодно.",
                                          "Хорошо"},
                            DialogRequest{"Поделиться", "Ссылка скопирована в буфер обмена: её можно вставить куда угодно.",
                                          "Хорошо"}));
}

// The sheet is made before the player's language is known, and the player may change it while playing:
// each message is told in the language spoken at the time.
TEST_F(DesktopShare, MessagesFollowTheLanguageSpokenWhenTheyAreShown) {
    // Starts with no language loaded, unlike the fixture's catalogue. The sheet must look texts up
    // in this object at the moment of each message; a copy taken at construction would stay empty.
    TextCatalog texts;
    DesktopShareSheet sheet(log_, texts, folder_, smallFrame, clipboard_, dialogs_, [] { return "20261223-040506"; },
                            [](const fs::path&) {});
    // Taken before any language is spoken, which works because a successful capture shows no text.
    const std::string path = sheet.captureScreen("Shot");
    text::speak(texts, text::Language::English);
    sheet.shareImage(path, "#Zenvi_Puzzles", "");
    sheet.shareLink("https://example.com", "");
    text::speak(texts, text::Language::Russian);
    sheet.shareText("Привет", "");
    ASSERT_EQ(dialogs_.shown.size(), 3u);
    // The expected request names the button but holds no action, whereas the one shown has an
    // action because this sheet was given an opener. Equality of requests thus covers the texts
    // and not the action.
    EXPECT_EQ(dialogs_.shown[0],
              (DialogRequest{"Share", "The picture is saved in the file " + path + ".\nIts message is copied to the clipboard.",
                             "OK", "Open folder"}));
    EXPECT_EQ(dialogs_.shown[1].message, "The link is copied to the clipboard: paste it anywhere you like.");
    EXPECT_EQ(dialogs_.shown[2].title, "Поделиться");
}

// The platform names its texts by ids of its own; the game's tables must give each one a text.
TEST(PlatformTexts, EveryIdThePlatformUsesHasATextInBothLanguages) {
    for (const text::Language language : {text::Language::Russian, text::Language::English}) {
        const TextCatalog texts = testing::catalogueIn(language);
        // The check goes through kPlatformTextIds, so a new text id must be added to that list to
        // be covered here.
        for (const std::string_view id : kPlatformTextIds) EXPECT_TRUE(texts.has(id)) << texts.language() << ": " << id;
    }
}

TEST_F(DesktopShare, TheAlertAfterAFailedCaptureSaysItFailed) {
    std::ofstream(dir_.path() / "Pictures") << "a regular file where the folder should go";
    EXPECT_EQ(sheet_.captureScreen("Shot"), "");
    // The game reports the capture with the path joined to its text, and after a failure that path
    // is empty. The sheet remembers the failed capture and puts its own message in place of this
    // one, both in the dialog and in the log, without a second error line.
    sheet_.showAlert("Alert", "A new screenshot was saved at ", "OK");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].message, "Не удалось сохранить снимок экрана.");
    EXPECT_FALSE(capture_.contains("saved at"));
    EXPECT_EQ(errorLines(), 1u);
    // Only the alert that follows the failure is replaced.
    sheet_.showAlert("Alert", "Please save a screenshot first.", "OK");
    // The remembered failure is used up by the first alert. Were it kept, this unrelated alert
    // would also claim that a screenshot failed.
    EXPECT_EQ(dialogs_.shown.back(), (DialogRequest{"Alert", "Please save a screenshot first.", "OK"}));
}

TEST_F(DesktopShare, AlertsArePresentedAsGivenAndLogged) {
    sheet_.showAlert("Alert", "Please save a screenshot first.", "OK");
    EXPECT_THAT(dialogs_.shown, ElementsAre(DialogRequest{"Alert", "Please save a screenshot first.", "OK"}));
    // The log line joins title and message with ": ", so what the player was told can be found in
    // the log afterwards.
    EXPECT_TRUE(capture_.contains("Alert: Please save a screenshot first."));
}

// The messages about a saved picture offer its folder, opened through the desktop's opener; others do not.
TEST_F(DesktopShare, MessagesAboutASavedPictureOfferToOpenItsFolder) {
    std::vector<fs::path> opened;
    // A sheet of its own, because the fixture's sheet_ has no opener. It notes the folder instead
    // of starting a file manager.
    DesktopShareSheet sheet(log_, texts_, folder_, smallFrame, clipboard_, dialogs_, [] { return "20261223-040506"; },
                            [&opened](const fs::path& folder) { opened.push_back(folder); });
    const std::string path = sheet.captureScreen("Zenvi_Puzzles");
    struct Case {
        const char* name;
        std::function<void()> show;
        bool offersFolder;
    };
    // The calls are stored and run later in the loop; they hold the sheet and the path by
    // reference, so both must outlive the table. The alert about the saved picture counts as one
    // about a picture because it names the path just saved.
    const std::vector<Case> cases = {
        {"the saved alert", [&] { sheet.showAlert("Alert", "A new screenshot was saved at " + path, "OK"); }, true},
        {"sharing the picture", [&] { sheet.shareImage(path, "#Zenvi_Puzzles", ""); }, true},
        {"an alert about something else", [&] { sheet.showAlert("Alert", "Please save a screenshot first.", "OK"); },
         false},
        {"a shared text", [&] { sheet.shareText("Здесь должен быть ваш текст!", ""); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.shown.clear();
        opened.clear();
        c.show();
        ASSERT_EQ(dialogs_.shown.size(), 1u);
        const DialogRequest& shown = dialogs_.shown[0];
        EXPECT_EQ(shown.actionLabel, c.offersFolder ? "Открыть папку" : "");
        // Label and action have to come together: a label without an action would be a dead
        // button, and an action without a label could not be reached.
        EXPECT_EQ(static_cast<bool>(shown.action), c.offersFolder);
        // Plays the part of the player pressing the second button. Before this call nothing may
        // have been opened, and afterwards the opener must have received the folder, not the
        // picture's path.
        if (shown.action) shown.action();
        EXPECT_EQ(opened, c.offersFolder ? std::vector<fs::path>{folder_} : std::vector<fs::path>{});
    }
    dialogs_.shown.clear();
    sheet_.captureScreen("Shot");
    // The stem "Shot" differs from the earlier "Zenvi_Puzzles" capture in the same folder, so this
    // file gets the plain name without a number.
    sheet_.showAlert("Alert", "A new screenshot was saved at " + inFolder("Shot-20261223-040506.png").string(), "OK");
    // Uses at(0) so that a missing dialog throws instead of reading past the end of the list.
    EXPECT_EQ(dialogs_.shown.at(0).actionLabel, "") << "without an opener there is nothing to offer";
}

}  // namespace
}  // namespace zenvi::platform::desktop
