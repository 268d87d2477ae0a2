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
    {PuzzleRotateHowTo, "Tap a tile to turn it"},
    {PuzzleSwapHowTo, "Tap a tile to turn it, hold to drag it"},
    {PuzzlePauseTitle, "Paused"},
    {PuzzlePauseResume, "Continue"},
    {PuzzlePauseRestart, "Replay"},
    {PuzzlePauseToMenu, "Menu"},
    {PuzzleEndTitle, "Solved!"},
    {PuzzleEndBestLabel, "Best time"},
    {PuzzleEndNewBest, "New best!"},
    {PuzzleEndMoves, "Moves: {moves} · fewest {par}"},
    {PuzzleEndNext, "Next"},
    {PuzzleEndShareResult, "Share my result"},
    {PuzzleEndUnfold, "Results"},
    {PuzzleAwardWin, "Reward"},
    {PuzzleAwardNoHints, "No hints"},
    {PuzzleAwardQuick, "Quick"},
    {PuzzleAwardTotal, "Total"},
    {PuzzleCardTime, "Time {time}"},
    {PuzzleCardMessage, "My result in Zenvi Puzzles"},
    {PuzzleCardEasyLevel, "Pack {pack} · easy · level {level}"},
    {PuzzleCardHardLevel, "Pack {pack} · hard · level {level}"},
    {PuzzleCardOwnPicture, "My picture"},

    // ---- The showcase and the jigsaw
    {ShowcaseTitle, "Showcase"},
    {ShowcaseSwipeHint, "Swipe and pick a picture"},
    {ShowcasePlay, "Play"},
    {ShowcaseCardEasy, "Easy {number}"},
    {ShowcaseCardHard, "Hard {number}"},
    {ShowcaseRotateHowTo, "Put the picture together — tap a tile to turn it"},
    {ShowcaseStart, "Start"},
    {ShowcaseWin, "You did it!"},
    {ShowcasePictureWhole, "Picture complete!"},
    {ShowcaseCardWhere, "Showcase · {card}"},
    {JigsawHowTo, "Drag the pieces into place, tap one to turn it"},
    {JigsawBonusPack, "Pack 8 unlocked"},
    {JigsawAgain, "Replay"},

    // ---- Statistics

    // ---- Own pictures: collection, browser, crop screen and their messages

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
    {SpokenTileTurned, "Tile turned"},
    {SpokenTileNumberTurned, "Tile {tile} turned"},
    {SpokenSolved, "Solved!"},
    {SpokenSolvedBest, "Solved! New best"},
    {SpokenSolvedTime, "Solved! {time}"},
    {SpokenSolvedTimeBest, "Solved! {time}, new best"},
    {SpokenMainMenu, "Main menu"},
    {SpokenShowcase, "Showcase"},
    {SpokenJigsaw, "Jigsaw"},
    {SpokenPack, "Pack {pack}"},
    {SpokenPuzzle, "Puzzle {pack}-{level}, {grid}"},
    {SpokenShowcasePuzzle, "Showcase, puzzle {card}, {grid}"},
};

}  // namespace

std::span<const platform::TextEntry> englishTexts() { return kEnglish; }

}  // namespace zenvi::text
