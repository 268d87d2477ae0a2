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
    {MenuSoundOn, "Sound on"},
    {MenuSoundOff, "Sound off"},
    {MenuSubtitle, "Build the picture from tiles"},
    {MenuPlay, "Play"},
    {MenuShowcase, "Showcase"},
    {MenuJigsaw, "Jigsaw"},
    {MenuOwnPictures, "My pictures"},
    {MenuStatistics, "Statistics"},
    {MenuNoInternet, "No connection: reward videos are unavailable"},
    {MenuResetOpen, "Reset progress"},
    {MenuResetTitle, "Start over?"},
    {MenuResetWarning, "Coins, unlocked levels and best times will be deleted"},
    {MenuResetConfirm, "Delete all"},
    {MenuResetCancel, "Cancel"},
    {MenuShareCaption, "Share"},
    {MenuLinkCaption, "Link"},
    {MenuRateCaption, "Rate"},
    {MenuMoreGamesCaption, "More games"},
    {MenuRateTitle, "Like the game?"},
    {MenuRateText, "Rate it in the store — that's how others find it"},
    {MenuRateNow, "Rate it"},
    {MenuRateLater, "Later"},
    {MenuRateNever, "Don't ask again"},
    {MenuSharedText, "Your text goes here!"},
    {MenuShareAlertTitle, "Screenshot"},
    {MenuShareAlertDismiss, "OK"},
    {MenuScreenshotSaved, "A new screenshot was saved at {path}"},
    {MenuSaveScreenshotFirst, "Please save a screenshot first."},
    {MenuMakerPresents, "presents"},
    {MenuTagline, "Picture puzzles"},
    {MenuSkipHint, "Tap the screen to skip"},
    {MenuSaveTitle, "Your save"},
    {MenuSaveDismiss, "Got it"},
    {MenuSaveStrayLog, "A stray journal file was beside your save. The game set it aside untouched: {path}. Your progress is safe."},
    {MenuSaveUnreadable, "The save file couldn't be read, so the game started a new one. The old file is beside it: {path}."},
    {MenuSaveReadOnly, "The save file or its folder is read-only. This game's progress won't be saved."},
    {MenuSaveBusy, "Another copy of the game is using the save, so this one plays without it. This game's progress won't be saved."},
    {MenuSaveNoFile, "The save file couldn't be opened, so the game plays without it. This game's progress won't be saved."},
    {EngineCheckTitle, "Engine check"},
    {EngineCheckPressed, "Pressed: {presses}"},
    {EngineCheckDisabled, "Disabled"},
    // The round buttons' names, said by screen readers
    {IconSound, "Sound"},
    {IconHint, "Hint"},
    {IconPause, "Pause"},
    {IconPlay, "Play"},
    {IconBack, "Back"},
    {IconNext, "Next"},
    {IconReplay, "Replay"},
    {IconMenu, "Menu"},
    {IconShare, "Share"},
    {IconClose, "Close"},
    {IconSave, "Save"},
    {IconLink, "Link"},
    {IconRate, "Rate"},
    {IconSettings, "Settings"},
    // What the keys do on the puzzle screens: the legend and the how-to-play line
    {KeysRotateLegend, "Arrows — choose, Space — rotate, H — hint, P — pause"},
    {KeysRotateLegendPad, "D-pad — choose, A — rotate, Y — hint, Start — pause"},
    {KeysRotateNoHintLegend, "Arrows — choose, Space — rotate, P — pause"},
    {KeysRotateNoHintLegendPad, "D-pad — choose, A — rotate, Start — pause"},
    {KeysSwapLegend, "Space — rotate, Enter — pick up / put down, Esc — back"},
    {KeysSwapLegendPad, "A — rotate, X — pick up / put down, B — back"},
    {KeysJigsawLegend, "Tab — piece, arrows — move, Space — rotate, Enter — place"},
    {KeysJigsawLegendPad, "LB / RB — piece, D-pad — move, A — rotate, X — place"},
    {KeysRotateHowTo, "Arrows — choose a tile, Space — it rotates"},
    {KeysRotateHowToPad, "D-pad — choose a tile, A — it rotates"},
    {KeysSwapHowTo, "Space — the tile rotates, Enter — pick it up and put it on another"},
    {KeysSwapHowToPad, "A — the tile rotates, X — pick it up and put it on another"},
    {KeysJigsawHowTo, "Tab — choose a piece, arrows — move it home"},
    {KeysJigsawHowToPad, "LB / RB — choose a piece, D-pad — move it home"},

    // ---- Packs, level lists and offers
    {PacksTitle, "Packs"},
    {PackName, "Pack {pack}"},
    {PackModeEasy, "Tiles only rotate"},
    {PackModeHard, "Tiles also swap places"},
    {PackEasyLists, "In each pack: 2×2, 3×3 and big 6×3"},
    {PackHardLists, "In each pack: 3×3, 4×4 and big 8×4"},
    {PackDifficultyEasy, "Easy"},
    {PackDifficultyHard, "Hard"},
    {PackLockedTitle, "Pack locked"},
    {PackOfferJigsaw, "Unlock it with coins or finish the jigsaw in the main menu"},
    {PackOfferBigPuzzles, "Unlock it with coins or finish the previous pack's big puzzles"},
    {PackUnlock, "Unlock"},
    {PackCompleteTitle, "Congratulations!"},
    {PackCompleteText, "Pack {pack} is complete: all 32 puzzles"},
    {OfferPrice, "Price"},
    {OfferBalance, "You have"},
    {OfferNoCoinsTitle, "Not enough coins"},
    {OfferNoCoinsHint, "Solve puzzles — each one earns you coins"},
    {LevelUnlockTitle, "Unlock level"},
    {LevelBigTitle, "Big puzzle"},
    {LevelVideoPrice, "Watch to unlock"},
    {LevelUnlock, "Unlock"},
    {LevelWatchVideo, "Watch video"},
    {LevelPriceVideo, "video"},
    {VideoTitle, "Ad"},
    {VideoCountdown, "Reward in {seconds}"},

    // ---- Puzzles, their clock, moves and end menus

    // ---- The showcase and the jigsaw

    // ---- Statistics

    // ---- Own pictures: collection, browser, crop screen and their messages

    // ---- Sharing, links and the platform's messages

    // ---- Spoken only (screen readers)
};

}  // namespace

std::span<const platform::TextEntry> englishTexts() { return kEnglish; }

}  // namespace zenvi::text
