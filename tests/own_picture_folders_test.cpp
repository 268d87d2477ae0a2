// Where the picture browser looks: the pictures folder as xdg-user-dirs names it, the home folder, and
// what a folder lists (folders first, pictures by name, hidden and other files left out).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "own/picture_folders.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

namespace fs = std::filesystem;
using own::EntryKind;

// The line may have spaces round its parts and a Windows line end, a backslash keeps the next
// character as it is, and when the setting appears twice the last one wins. $HOME counts only as a
// whole first part: "$HOME/Bilder" becomes "/home/ann/Bilder", but "$HOMEBilder" gives nothing.
TEST(PictureFoldersTest, ReadsThePicturesFolderAsXdgUserDirsWritesIt) {
    const struct {
        const char* text;
        std::optional<fs::path> folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", fs::path("/home/ann/Bilder")},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"/srv/photos\"\r\n",
         fs::path("/srv/photos")},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" \\$Shots\"", fs::path("/home/ann/My \"Best\" $Shots")},
        {"XDG_PICTURES_DIR=\"$HOME\"", fs::path("/home/ann")},
        {"XDG_PICTURES_DIR=\"$HOME/Фото\"\nXDG_PICTURES_DIR=\"$HOME/Later\"", fs::path("/home/ann/Later")},
        // Forms xdg-user-dirs never writes are passed over.
        {"XDG_PICTURES_DIR=$HOME/Bilder", std::nullopt},
        {"XDG_PICTURES_DIR=\"Bilder\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEBilder\"", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/x\"", std::nullopt},
        {"#XDG_PICTURES_DIR=\"/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"/unclosed", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(own::picturesDirFromUserDirs(c.text, "/home/ann"), c.folder) << c.text;
    // Without a home, $HOME means nothing.
    EXPECT_EQ(own::picturesDirFromUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"", ""), std::nullopt);
}

TEST(PictureFoldersTest, OffersThePicturesFolderThenHome) {
    // Turns each place into "label=folder", so that one comparison checks the labels, the folders,
    // their order and their number.
    const auto folders = [](const own::FolderInputs& inputs, std::optional<std::string_view> userDirs) {
        std::vector<std::string> out;
        for (const own::StartPlace& place : own::startPlaces(inputs, userDirs)) out.push_back(place.label + "=" + place.folder.string());
        return out;
    };
    // In the inputs below, the first value is the pictures folder set directly, the second the
    // configuration folder and the third home. The first wins over this file's text if it is an
    // absolute path.
    const std::string userDirs = "XDG_PICTURES_DIR=\"$HOME/Bilder\"";
    using V = std::vector<std::string>;
    EXPECT_EQ(folders({std::nullopt, std::nullopt, "/home/ann"}, userDirs), (V{"Картинки=/home/ann/Bilder", "Домой=/home/ann"}));
    EXPECT_EQ(folders({"/mnt/pics", std::nullopt, "/home/ann"}, userDirs), (V{"Картинки=/mnt/pics", "Домой=/home/ann"}));
    // A relative XDG_PICTURES_DIR is invalid and ignored; so is an empty one.
    EXPECT_EQ(folders({"pics", std::nullopt, "/home/ann"}, std::nullopt), (V{"Картинки=/home/ann/Pictures", "Домой=/home/ann"}));
    EXPECT_EQ(folders({"", std::nullopt, "/home/ann"}, userDirs), (V{"Картинки=/home/ann/Bilder", "Домой=/home/ann"}));
    // xdg-user-dirs sets a missing folder to home itself: one button then.
    EXPECT_EQ(folders({std::nullopt, std::nullopt, "/home/ann"}, "XDG_PICTURES_DIR=\"$HOME/\""), (V{"Картинки=/home/ann"}));
    // With no home and nothing set there is no place to offer, and the list is empty instead of
    // holding a guess.
    EXPECT_EQ(folders({std::nullopt, std::nullopt, std::nullopt}, std::nullopt), V{});

    // An absolute configuration folder is used as given, and a relative one is passed over for
    // .config under home. Without either there is no file to look for.
    EXPECT_EQ(own::userDirsFile({std::nullopt, "/cfg", "/home/ann"}), fs::path("/cfg/user-dirs.dirs"));
    EXPECT_EQ(own::userDirsFile({std::nullopt, "relative", "/home/ann"}), fs::path("/home/ann/.config/user-dirs.dirs"));
    EXPECT_EQ(own::userDirsFile({std::nullopt, std::nullopt, std::nullopt}), std::nullopt);
}

// The stream closes as the function returns, so the file exists for the next line. One byte is
// enough, as listing goes by name and the contents are no picture.
void touch(const fs::path& file) { std::ofstream(file) << "x"; }

TEST(PictureFoldersTest, ListsFoldersThenPicturesByNameLeavingOutHiddenAndOtherFiles) {
    TempDir dir;
    for (const char* folder : {"b-trip", "A-summer", ".cache"}) fs::create_directory(dir.path() / folder);
    // zebra.PNG shows that the ending is matched in either case. The file called just "png" has no
    // ending at all and must not be taken for a picture.
    for (const char* file : {"zebra.PNG", "apple.jpg", "Mango.jpeg", "kiwi.webp", "notes.txt", ".secret.png", "png", "gif.gif"})
        touch(dir.path() / file);
    // A link is followed to see what it leads to but is listed under its own name. The dangling
    // one leads nowhere and is left out, in spite of its .jpg ending.
    fs::create_symlink(dir.path() / "apple.jpg", dir.path() / "link.jpg");
    fs::create_symlink(dir.path() / "missing.jpg", dir.path() / "dangling.jpg");

    const own::FolderListing listing = own::listFolder(dir.path());
    EXPECT_TRUE(listing.problem.empty());
    EXPECT_FALSE(listing.cutShort);
    std::vector<std::string> names;
    for (const auto& entry : listing.entries)
        names.push_back((entry.kind == EntryKind::Folder ? "dir:" : "pic:") + entry.name);
    // Names are ordered without regard to case. By plain byte order "Mango.jpeg" would come before
    // "apple.jpg".
    EXPECT_EQ(names, (std::vector<std::string>{"dir:A-summer", "dir:b-trip", "pic:apple.jpg", "pic:kiwi.webp",
                                               "pic:link.jpg", "pic:Mango.jpeg", "pic:zebra.PNG"}));
    EXPECT_EQ(listing.entries[2].path, dir.path() / "apple.jpg");

    // Seven entries would fit the rules, so a limit of 3 cuts the list and has to say so.
    const own::FolderListing cut = own::listFolder(dir.path(), 3);
    EXPECT_TRUE(cut.cutShort);
    EXPECT_EQ(cut.entries.size(), 3u);
}

TEST(PictureFoldersTest, AFolderThatCannotBeReadSaysWhy) {
    TempDir dir;
    touch(dir.path() / "file.png");
    EXPECT_EQ(own::listFolder(dir.path() / "gone").problem, "Такой папки нет");
    EXPECT_EQ(own::listFolder(dir.path() / "file.png").problem, "Это не папка");
    // The effective user is what the system checks for access; for root the folder would open and
    // the refusal below could not happen.
    if (geteuid() != 0) {  // root reads every folder
        const fs::path locked = dir.path() / "locked";
        fs::create_directory(locked);
        chmod(locked.c_str(), 0);
        const own::FolderListing listing = own::listFolder(locked);
        // Access is given back before the checks, so that whatever clears the temporary folder
        // later can open this one, even if a check fails.
        chmod(locked.c_str(), 0700);
        EXPECT_EQ(listing.problem, "Эту папку не открыть: нет доступа");
        EXPECT_TRUE(listing.entries.empty());
    }
}

TEST(PictureFoldersTest, ReadsTypedPathsAndFindsTheFolderAbove) {
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"/srv/a.png", "/srv/a.png"},      {"  ~/Pictures/a.jpg \n", "/home/ann/Pictures/a.jpg"},
        {"~", "/home/ann"},                {"Pictures/../x.png", "/home/ann/x.png"},
        {"\"/srv/my pics/a.png\"", "/srv/my pics/a.png"}, {"'/srv/b.png'", "/srv/b.png"},
        {"file:///srv/my%20pics/%D0%AF.png", "/srv/my pics/Я.png"}, {"~ann/x", "/home/ann/~ann/x"},
    };
    // Spaces at the ends and paired quotes are taken off, and a relative path starts from home and
    // is tidied: "Pictures/../x.png" becomes "/home/ann/x.png". In a file address %D0%AF is the
    // two UTF-8 bytes of "Я". Only a bare "~" or "~/" means home, so "~ann" stays an ordinary
    // name.
    for (const auto& c : cases) EXPECT_EQ(own::typedPath(c.typed, "/home/ann"), fs::path(c.path)) << c.typed;

    EXPECT_EQ(own::parentFolder("/home/ann/Pictures"), fs::path("/home/ann"));
    // A slash at the end must not count as a level. The standard library's parent_path would only
    // drop the slash here, and Up would seem to do nothing.
    EXPECT_EQ(own::parentFolder("/home/ann/Pictures/"), fs::path("/home/ann"));
    EXPECT_EQ(own::parentFolder("/home"), fs::path("/"));
    // The root has nothing above it. parent_path would give the root again, so the empty result is
    // what tells the caller to stop.
    EXPECT_EQ(own::parentFolder("/"), std::nullopt);
}

}  // namespace
}  // namespace zenvi::testing
