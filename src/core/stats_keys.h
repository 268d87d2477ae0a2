// The statistics' saved keys: all begin with "Stat.", so none can meet a puzzle key, an unlock id or a flag.
// They are written only when a play finishes, never at start-up, and their number is bounded (about 220).
#pragma once

#include <string>
#include <string_view>

namespace zenvi::core::keys::stats {

// int, absent = 0: plays finished, of every kind.
inline constexpr std::string_view kFinishes = "Stat.finishes";
// float, absent = 0.0: seconds of the finished plays that kept a time, added.
inline constexpr std::string_view kPlaySeconds = "Stat.seconds";
// int: the day number (days since 1970-01-01, local calendar) of the last day with a finish.
inline constexpr std::string_view kLastDay = "Stat.lastDay";
// int, absent = 0: days in a row with a finish, up to the last day played.
inline constexpr std::string_view kStreak = "Stat.streak";
// int, absent = 0: the longest such run.
inline constexpr std::string_view kLongestStreak = "Stat.longestStreak";

// Per grid, the grid named "x2" … "x8H", "showcase" or "jigsaw":
// int "Stat.n.<grid>": finishes; int "Stat.c.<grid>": the timed ones; float "Stat.t.<grid>": their seconds
// added; float "Stat.b.<grid>": the lowest of them.
std::string gridFinishesKey(std::string_view grid);
std::string gridTimedKey(std::string_view grid);
std::string gridSecondsKey(std::string_view grid);
std::string gridBestKey(std::string_view grid);

// int "Stat.p.<pack>", absent = 0: finishes of the pack's puzzles, pack 1 … 14 in decimal.
std::string packFinishesKey(int pack);

// int "Stat.done.<name>", absent = 0: 1 once the puzzle that keeps no best time ("Jigsaw", "6GameEasy4x4")
// has been finished; such a puzzle has no record key to tell it.
std::string doneKey(std::string_view puzzleName);

// int "Stat.lastPack": the pack of the last pack puzzle finished, whose times the chart shows; int
// "Stat.lastHard": 1 when that puzzle was of the pack's hard list.
inline constexpr std::string_view kLastPack = "Stat.lastPack";
inline constexpr std::string_view kLastHard = "Stat.lastHard";

// One slot per day number modulo 90, slot 0 … 89 in decimal: int "Stat.d.<slot>" the day it holds, int
// "Stat.s.<slot>" that day's finishes. A new day takes over its slot, so older days drop out.
std::string daySlotKey(int slot);
std::string dayFinishesKey(int slot);

}  // namespace zenvi::core::keys::stats
