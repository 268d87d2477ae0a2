// The keys on the jigsaw: which piece is next, and how far an arrow moves it. Pure values.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/input_keys.h"
#include "platform/math.h"
#include "puzzle/jigsaw_win.h"

namespace zenvi::puzzle {

// An arrow moves the held piece a tenth of a piece's side, fine enough to lay it home.
inline constexpr float kJigsawStepShare = 0.1f;

enum class JigsawKey { Next, Previous, Left, Right, Up, Down, Turn, Drop };

// Tab and the right shoulder step to the next piece, Shift+Tab and the left shoulder back; arrows and the
// d-pad move it; Space and A turn it; Enter and X put it down. Repeats only move. None for other keys.
std::optional<JigsawKey> jigsawKeyOf(const platform::KeyPress& press);

// A piece is done when it lies home and stands upright; the keys skip done pieces.
bool pieceDone(const JigsawPieceState& piece, float targetDistance);

// The next piece not done after `from` (or the first, from none), wrapping round; backwards steps down.
// None when every piece is done.
std::optional<std::size_t> nextPieceToPlace(std::span<const JigsawPieceState> pieces,
                                            std::optional<std::size_t> from, float targetDistance,
                                            bool backwards);

// Where an arrow takes a piece of `side` world units; other keys leave it.
platform::Vec3 nudged(platform::Vec3 position, JigsawKey key, float side);

}  // namespace zenvi::puzzle
