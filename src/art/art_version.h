// The version of everything the art code makes: raise it with any change that alters a painted pixel or a
// synthesised sample, so that pictures and sounds kept from an older build are made afresh.
#pragma once

namespace zenvi::art {

inline constexpr int kArtVersion = 2;  // 2: sounds kept as 16-bit samples

}  // namespace zenvi::art
