// The scenes of the start-up chain, loaded under fixed names.
#pragma once

#include <string_view>

namespace zenvi::core {

// The logo scene, loaded by the opening scene's countdown.
inline constexpr std::string_view kLogoScene = "LogoGame";
// The main menu scene, loaded at the end of the logo timeline.
inline constexpr std::string_view kMenuScene = "StartGame";

}  // namespace zenvi::core
