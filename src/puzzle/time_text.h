// The time texts of the game: whole minutes, ":", and the seconds of the minute, with no leading zeros.
#pragma once

#include <string>

namespace zenvi::puzzle {

// The running clock and the plain record display: "1:5" for 65.2 s. The seconds are rounded after
// the minutes are taken, so 59.7 s reads "0:60" and 119.6 s reads "1:60".
std::string clockText(float seconds);

// The first elapsed time after `seconds` at which clockText reads differently: the next half second, where
// the rounded seconds step, or the next whole minute, whichever comes first. A time that is negative or not a
// number gives itself back, as if it changed at once.
float nextClockTextChange(float seconds);

// The same with exactly one decimal: "1:23.5" for 83.47 s, "0:0.0" for 0.
std::string clockTextTenths(float seconds);

}  // namespace zenvi::puzzle
