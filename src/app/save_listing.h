// The --print-save listing: one saved key a line, escaped so that a script can split and read it back.
#pragma once

#include <string>
#include <string_view>

#include "platform/store.h"

namespace zenvi::app {

// The key with backslash, tab, newline, carriage return as \\ \t \n \r and every other control byte,
// byte that is not UTF-8 or mark that reorders text as \xNN (per byte). Other UTF-8 passes through, so an
// ordinary key reads as itself and no key can forge a line or a column.
std::string escapedKey(std::string_view key);

// "KEY<TAB>int<TAB>VALUE" or "KEY<TAB>float<TAB>VALUE" and a newline for each entry, in the store's order;
// floats with nine significant digits, which read back as the same float.
std::string saveListing(const platform::SavedState& store);

}  // namespace zenvi::app
