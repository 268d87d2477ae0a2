// English: the same tone as the Russian (friendly, short, "you" to the player), in natural English.
#include "text/tables.h"

namespace zenvi::text {
namespace {

constexpr platform::TextEntry kEnglish[] = {
    // ---- The settings panel
    {SettingsTitle, "Settings"},
    {SettingsSound, "Sound"},
    {SettingsLargerText, "Larger text"},
    {SettingsReducedMotion, "Reduce motion"},
    {SettingsHighContrast, "High-contrast focus"},
    {SettingsOn, "On"},
    {SettingsOff, "Off"},
    {SettingsSpokenOn, "{name}: on"},
    {SettingsSpokenOff, "{name}: off"},
    {SettingsLanguage, "Язык / Language"},
    {LanguageRussian, "Русский"},
    {LanguageEnglish, "English"},
    {SettingsLanguageChosen, "Language: {language}"},
    {SettingsLanguageNotKept, "Language chosen, but not kept: the settings file can't be written"},

    // ---- The main menu

    // ---- Packs, level lists and offers

    // ---- Puzzles, their clock, moves and end menus

    // ---- The showcase and the jigsaw

    // ---- Statistics

    // ---- Own pictures: collection, browser, crop screen and their messages

    // ---- Sharing, links and the platform's messages
    {PlatformShareTitle, "Share"},
    {PlatformShareDismiss, "OK"},
    {PlatformShareOpenFolder, "Open folder"},
    {PlatformShareCaptureFailed, "Couldn't save the screenshot."},
    {PlatformShareTextCopied, "The text is copied to the clipboard: paste it anywhere you like."},
    {PlatformShareLinkCopied, "The link is copied to the clipboard: paste it anywhere you like."},
    {PlatformSharePictureFailed, "Couldn't share the picture."},
    {PlatformSharePictureSaved, "The picture is saved in the file {path}.\nIts message is copied to the clipboard."},
    {PlatformSharePictureDownloaded, "The picture is downloaded as {name}.\nIts message is copied to the clipboard."},
    {PlatformNotOpenedTitle, "Didn't open"},
    {PlatformLinkNotOpened, "The link didn't open. It's copied to the clipboard: paste it into your browser's address bar.\n{link}"},
    {PlatformFolderNotOpened, "The folder didn't open. It's here:\n{folder}"},
    {PlatformPictureRefusedTitle, "Picture not added"},
    {PlatformPictureRefusedDismiss, "Got it"},
    {PlatformPictureNotAPicture, "This isn't a picture"},
    {PlatformPictureNoPixels, "This picture has no pixels at all"},
    {PlatformPictureTooLarge, "The picture is too big: over 50 megapixels"},
    {PlatformPictureUnreadable, "This picture can't be read"},
    {PlatformPageCanvasLabel, "Zenvi Puzzles — a game"},
    {PlatformPageTurnHint, "↻ Turn your phone"},

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> englishTexts() { return kEnglish; }

}  // namespace zenvi::text
