// The game's saved keys: every name the game reads or writes in the saved state, with its meaning.
// The statistics' keys ("Stat." …) are listed in core/stats_keys.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace zenvi::core::keys {

// int, absent = 0: the player's coin balance.
inline constexpr std::string_view kCoins = "coins";
// int, absent = 0: 1 = pack 1 is open. Every pack has such a key, see packKey().
inline constexpr std::string_view kPack1 = "Pack1";
// int, absent = 0: 1 = pack 2 is open.
inline constexpr std::string_view kPack2 = "Pack2";
// int, absent = 0: 1 = pack 8 is open.
inline constexpr std::string_view kPack8 = "Pack8";
// int, absent = 0: application starts, counted up to 99; 99 also means the rate prompt was shown.
inline constexpr std::string_view kRateIt = "RateIt";
// int, absent = 0: puzzle scenes started in this run.
inline constexpr std::string_view kRatePuzzle = "RatePuzzle";
// int: reset to 0 at every start; nothing reads it.
inline constexpr std::string_view kSysCall = "SysCall";

// int, absent = 0: 1 = the sound is switched off (the menus' sound switch).
inline constexpr std::string_view kSoundChoice = "Sound";
// int, absent = 0: 0 = the easy lists are chosen, 1 = the hard lists.
inline constexpr std::string_view kDifficultyChoice = "Difficulty";
// int, absent = 0: 0 = the menu opens on its main screen, 1 = on the pack selection; 0 again at quit.
inline constexpr std::string_view kMenuScreenChoice = "MenuScreen";

// int, absent = 0: 1 = texts are drawn larger where they fit (the settings panel).
inline constexpr std::string_view kLargerText = "LargerText";
// int, absent = what the system asks for: 1 = turns, spins, sweeps and slides are short fades or instant.
inline constexpr std::string_view kReducedMotion = "ReducedMotion";
// int, absent = 0: 1 = the keys' focus ring and the tile cursor in thick black and white.
inline constexpr std::string_view kHighContrast = "HighContrast";
// int, absent = the system's language: 1 = Russian, 2 = English. Where the platform keeps no settings file of
// its own (the browser); the desktop keeps the choice in settings.ini.
inline constexpr std::string_view kLanguage = "Language";

// int, absent = 0: the showcase picker's card the player last settled on, from 0; the picker opens on it.
inline constexpr std::string_view kShowcaseCard = "ShowcaseCard";

// int, absent = 0: 1 = the pack is open. "Pack" followed by the number in decimal: "Pack1" … "Pack14".
std::string packKey(int packNumber);

// int, absent = 0: 1 = the pack's collection was completed and its congratulation shown.
// The pack id in decimal without leading zeros: "1" … "14".
std::string collectionFlagKey(std::uint8_t packId);

// int, absent = 0: the fewest moves any finish of the puzzle took. "M" followed by the key the puzzle's best
// time is saved under: the puzzle key ("M3-5x2"), a showcase's record key ("MS1GameEasy"); where a puzzle
// keeps no time, its scene's name: the showcase with its own sounds ("M6GameEasy4x4") and the jigsaw
// ("MJigsaw"). Written at a finish, only when fewer.
std::string movesKey(std::string_view puzzleKey);
// int 1..3, absent = 0: the most stars any finish of the puzzle earned; "*" followed by the same key as
// movesKey's. Written at a finish, only when more.
std::string starsKey(std::string_view puzzleKey);

// float, absent = no record: the best time of the player's own picture of that id, "U" and the id ("U7").
// Every key of an own picture starts so, followed by a character that is not a digit ("U7#"), so that
// deleting the picture finds them all.
std::string ownRecordKey(int pictureId);
// int, absent = 0: 1 = the own picture's first finish was recorded: its record key and "#".
std::string ownRecordFlag(int pictureId);
// Whether the key belongs to the own picture of that id (see ownRecordKey).
bool isOwnPictureRecordKey(std::string_view key, int pictureId);

// int, absent = 0: the id the next own picture gets; ids are never given twice, so no record passes on.
inline constexpr std::string_view kOwnPictureNextId = "OwnPictureNext";
// An own picture's entry: "OwnPicture<id>" int, its grid's code (see own/own_grid); and the floats
// "OwnPicture<id>X", "…Y", "…W", "…H", its crop frame in the original's pixels. `part` is "" or a letter.
std::string ownPictureKey(int pictureId, std::string_view part = {});

// Flags are integers that count as set only when exactly 1.
bool isFlagSet(const platform::SavedState& state, std::string_view key);

}  // namespace zenvi::core::keys
