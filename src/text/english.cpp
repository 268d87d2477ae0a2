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
    {StatsTitle, "Statistics"},
    {StatsTotalsTab, "Totals"},
    {StatsChartsTab, "Charts"},
    {StatsSolvedPictures, "Pictures solved"},
    {StatsStars, "Stars"},
    {StatsPlayTime, "Time played"},
    {StatsStreak, "Days in a row"},
    {StatsStreakValue, "{current} · best {longest}"},
    {StatsOutOf, "{solved} of {total}"},
    {StatsHeadPuzzles, "Puzzles"},
    {StatsHeadSolved, "Solved"},
    {StatsHeadAverage, "Average"},
    {StatsHeadBest, "Best"},
    {StatsGridEasy, "{grid} easy"},
    {StatsGridHard, "{grid} hard"},
    {StatsGridShowcase, "Showcase"},
    {StatsGridJigsaw, "Jigsaw"},
    {StatsByPack, "By pack"},
    {StatsPack, "Pack {pack}"},
    {StatsWelcome, "Solve a picture to see your progress here"},
    {StatsBestChartEasy, "Best times: Pack {pack}, easy"},
    {StatsBestChartHard, "Best times: Pack {pack}, hard"},
    {StatsUnitMinutes, "minutes"},
    {StatsUnitSeconds, "seconds"},
    {StatsBestChartEmpty, "Your best times will show up here"},
    {StatsPerDayTitle, "Solved in the last 30 days"},
    {StatsPerDayUnit, "pictures"},
    {StatsPerDayEmpty, "Nothing yet — start today!"},
    {StatsDayLabel, "{month}/{day}"},
    {StatsDurationHours, "{hours} h {minutes} min"},
    {StatsDurationMinutes, "{minutes} min"},
    {StatsDurationSeconds, "{seconds} s"},
    {StatsTickFraction, "{whole}.{tenth}"},

    // ---- Own pictures: collection, browser, crop screen and their messages
    {OwnTitle, "My pictures"},
    {OwnAdd, "Add"},
    {OwnStatus, "Pictures: {count} of {most}"},
    {OwnStatusPaged, "Pictures: {count} of {most} · page {page} of {pages}"},
    {OwnCollectionFull, "You already have {most} pictures — delete one to add a new one."},
    {OwnDismiss, "Got it"},
    {OwnEmptyTitle, "Nothing here yet"},
    {OwnEmptyHint, "Add a photo, and the game will tell you"},
    {OwnEmptyHint2, "which grid suits it"},
    {OwnDeleteTitle, "Delete picture?"},
    {OwnDeleteText, "Its best time goes with it"},
    {OwnDelete, "Delete"},
    {OwnKeep, "Keep"},
    {OwnCardUnreadable, "Can't read this picture"},
    {OwnCardNotSolved, "Not solved yet"},
    {OwnCardSolved, "Solved"},
    {OwnCardBest, "Best time {time}"},
    {OwnGridRotate, "Rotate {grid}"},
    {OwnGridSwap, "Swap {grid}"},
    {OwnGridJigsaw, "Jigsaw {grid}"},
    {OwnNoCoins, "Your own pictures earn no coins"},
    {OwnPictureGone, "This picture is gone"},
    {OwnBackToList, "My pictures"},
    {OwnCropTitle, "Frame"},
    {OwnPlay, "Play"},
    {OwnNothingWaiting, "No picture chosen"},
    {OwnSuggestion, "Tip: {grid}"},
    {OwnFitGood, "Good fit"},
    {OwnFitFlat, "{n} tile is nearly one colour|{n} tiles are nearly one colour"},
    {OwnFitTurns, "{n} tile looks the same turned|{n} tiles look the same turned"},
    {OwnFitAlike, "{n} tile looks like another|{n} tiles look like others"},
    {OwnFitAdvice, "{problems} — pick a bigger grid or another frame"},
    {OwnFitNotReady, "The picture isn't ready for this grid"},
    {OwnStoreNotPrepared, "The picture isn't prepared for this grid."},
    {OwnStoreNoIds, "Couldn't save the picture: out of picture numbers."},
    {OwnStoreNoRoom, "Couldn't save the picture: the disk is full or can't be written to."},
    {OwnStoreMissing, "This picture isn't in your collection."},
    {OwnStoreFileGone, "The picture's file is gone — you can only delete it."},
    {OwnStoreFileBroken, "The picture's file is damaged — you can only delete it."},
    {OwnFolderNoAccess, "Can't open this folder: no access"},
    {OwnFolderMissing, "There's no such folder"},
    {OwnFolderNotFolder, "That's not a folder"},
    {OwnFolderUnreadable, "Can't read this folder"},
    {OwnPlacePictures, "Pictures"},
    {OwnPlaceHome, "Home"},
    {OwnDecodeEmpty, "The file is empty — there's no picture in it."},
    {OwnDecodeNotPicture, "That's not a picture: PNG, JPEG and WebP files work."},
    {OwnDecodeOtherFormat, "The game can't read this kind of picture: PNG, JPEG and WebP work."},
    {OwnDecodeZeroSize, "The picture has zero size — there's nothing to put together."},
    {OwnDecodeCutShort, "The picture file is cut short — it probably wasn't copied in full."},
    {OwnDecodeDamaged, "The picture file is damaged — it can't be read."},
    {OwnDecodeAnimated, "That's an animation — a puzzle needs a still picture."},
    {OwnDecodeTooBig, "The picture is too big: 50 megapixels at most."},
    {OwnDecodeTooBigSized, "The picture is too big ({width}×{height}): 50 megapixels at most."},
    {OwnDecodeNoMemory, "There isn't enough memory for this picture."},
    {OwnDecodeNotFound, "File not found: {name}."},
    {OwnDecodeFolder, "That's a folder, not a picture."},
    {OwnDecodeFileTooBig, "The file is too big for a picture: over 256 MB."},
    {OwnDecodeNotFile, "That's not a picture file."},
    {OwnDecodeNoAccess, "The file won't open: no access to it."},
    {OwnOfferRefused, "“{name}”: {reason}"},
    {OwnOfferNotPicture, "that's not a picture."},
    {OwnRefusedTitle, "Couldn't open"},
    {OwnWaitingTitle, "Picture waiting"},
    {OwnWaitingText, "Finish this one — the picture opens when you're back at the menu"},
    {OwnBrowserTitle, "Choose a picture"},
    {OwnPathTitle, "Path to a picture"},
    {OwnPathHint, "A folder or a PNG, JPEG, WebP file"},
    {OwnPathOpen, "Open"},
    {OwnUp, "Up"},
    {OwnTypePath, "Type a path"},
    {OwnFolderMark, "Folder"},
    {OwnFolderEmpty, "No folders or pictures here"},
    {OwnPageFirst, "{page} · first {kept}"},

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> englishTexts() { return kEnglish; }

}  // namespace zenvi::text
