// The intros of the rotate-only progression scenes, one per grid family (2×2, 3×3, 6×3).
#pragma once

#include <string_view>

#include "puzzle/intro_screen.h"

namespace zenvi::puzzle {

// The controller is named by a string literal, so renaming its class raises no compile error here;
// both must change together.
struct StartGameTraits {
    static constexpr std::string_view kClassName = "StartGame";
    static constexpr std::string_view kControllerClass = "GameControl";
};
// A separate traits type per grid makes each intro a class of its own, though all three use the
// default base of IntroScreenOf.
struct StartGameSRTraits {
    static constexpr std::string_view kClassName = "StartGameSR";
    static constexpr std::string_view kControllerClass = "GameControlSR";
};
struct StartGameLRTraits {
    static constexpr std::string_view kClassName = "StartGameLR";
    static constexpr std::string_view kControllerClass = "GameControlLR";
};

using StartGame = IntroScreenOf<StartGameTraits>;
using StartGameSR = IntroScreenOf<StartGameSRTraits>;
using StartGameLR = IntroScreenOf<StartGameLRTraits>;

}  // namespace zenvi::puzzle
