// Where the jigsaw's pieces wait before play: square slots on an even grid over the screen, clear of each
// other, of the screen's edge, of the picture and of every control and text the scene names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/random.h"

namespace zenvi::puzzle {

// What the slots must fit around, in design screen pixels.
struct WaitingRoom {
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::int32_t side = 0;                   // a piece's longer side, so that it fits its slot turned either way
    platform::Vec2 gatherAt{};               // the slots nearest this point are taken first
    std::vector<platform::Rect> keepClear;  // the picture, its frame, the controls and the texts
};

// The least gap between two slots and between a slot and the screen's edge: an eighth of a slot, at least a
// pixel. Half of it, rounded up, is kept from everything in keepClear.
std::int32_t slotGap(std::int32_t side);

// Up to `count` slots of side × side whole pixels, nearest gatherAt first (among equals the lower, then the
// left one). Fewer when the room has no more.
std::vector<platform::PixelRect> waitingSlots(const WaitingRoom& room, std::size_t count);

// A pixel rectangle's centre, and the rectangle itself in floats.
platform::Vec2 centreOf(const platform::PixelRect& rect);
platform::Rect toRect(const platform::PixelRect& rect);

// The numbers 0 to count − 1 in a random order, every order equally likely.
std::vector<std::size_t> shuffledOrder(std::size_t count, platform::Random& random);

}  // namespace zenvi::puzzle
