// Spatial navigation between a screen's controls: which control a key's move goes to, by geometry alone.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/input_keys.h"
#include "platform/math.h"

namespace zenvi::platform {

// The controls' indices in reading order: rows from the top of the screen down, each row left to right.
// A control joins a row when its centre lies within the half height of the row's first control.
std::vector<std::size_t> readingOrder(std::span<const Rect> controls);

// Where a move from control `from` goes among `controls` (screen rectangles, y up).
// - Left, Right, Up, Down: among the controls whose centre lies that way, no farther to the side than
//   ahead, one in line with the focused control (overlapping it across the move) first, then the nearest
//   edge to edge. With none that way, the focus wraps round to the far end of its own row (or column);
//   alone there, it stays.
// - Next, Previous: the next or previous control in reading order, wrapping at the ends.
// - Anything else leaves the focus where it is. `from` must index `controls`.
std::size_t moveFocus(std::span<const Rect> controls, std::size_t from, NavigationMove move);

}  // namespace zenvi::platform
