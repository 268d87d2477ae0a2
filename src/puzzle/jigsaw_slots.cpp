// The jigsaw's waiting slots: one even grid for the whole screen, so the slots line up on every side of the
// picture, and whatever is in the way simply takes its cells out.
#include "puzzle/jigsaw_slots.h"

#include <algorithm>
#include <numeric>

namespace zenvi::puzzle {

namespace {

// Where slots of `side` start along a line of `length`: as many as fit with `gap` around each, the room left
// over spread evenly between them and at both ends.
std::vector<std::int32_t> gridStarts(std::int32_t length, std::int32_t side, std::int32_t gap) {
    std::vector<std::int32_t> starts;
    if (side < 1 || length < side + 2 * gap) return starts;
    const std::int32_t count = (length - gap) / (side + gap);
    const std::int32_t room = length - count * side;
    const std::int32_t spacing = room / (count + 1);
    const std::int32_t first = spacing + (room - spacing * (count + 1)) / 2;
    for (std::int32_t i = 0; i < count; ++i) starts.push_back(first + i * (side + spacing));
    return starts;
}

// The slot grown by `clearance` on every side shares no area with the rectangle.
bool clearOf(const platform::PixelRect& slot, const platform::Rect& other, std::int32_t clearance) {
    const auto left = static_cast<float>(slot.x - clearance);
    const auto bottom = static_cast<float>(slot.y - clearance);
    const auto right = static_cast<float>(slot.x + slot.width + clearance);
    const auto top = static_cast<float>(slot.y + slot.height + clearance);
    return right <= other.x || other.x + other.width <= left || top <= other.y || other.y + other.height <= bottom;
}

float distanceSquared(const platform::PixelRect& slot, platform::Vec2 to) {
    const platform::Vec2 centre = centreOf(slot);
    const float dx = centre.x - to.x;
    const float dy = centre.y - to.y;
    return dx * dx + dy * dy;
}

std::vector<platform::PixelRect> freeSlots(const WaitingRoom& room) {
    const std::int32_t gap = slotGap(room.side);
    const std::int32_t clearance = (gap + 1) / 2;
    std::vector<platform::PixelRect> slots;
    for (const std::int32_t y : gridStarts(room.screenHeight, room.side, gap))
        for (const std::int32_t x : gridStarts(room.screenWidth, room.side, gap)) {
            const platform::PixelRect slot{x, y, room.side, room.side};
            if (std::all_of(room.keepClear.begin(), room.keepClear.end(),
                            [&](const platform::Rect& other) { return clearOf(slot, other, clearance); }))
                slots.push_back(slot);
        }
    return slots;
}

}  // namespace

std::int32_t slotGap(std::int32_t side) { return std::max(1, side / 8); }

platform::Vec2 centreOf(const platform::PixelRect& rect) {
    return {static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f,
            static_cast<float>(rect.y) + static_cast<float>(rect.height) * 0.5f};
}

platform::Rect toRect(const platform::PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

std::vector<platform::PixelRect> waitingSlots(const WaitingRoom& room, std::size_t count) {
    std::vector<platform::PixelRect> slots = freeSlots(room);
    // The grid runs row by row from the bottom left, so a stable sort leaves equals lower, then left, first.
    std::stable_sort(slots.begin(), slots.end(), [&](const platform::PixelRect& a, const platform::PixelRect& b) {
        return distanceSquared(a, room.gatherAt) < distanceSquared(b, room.gatherAt);
    });
    if (slots.size() > count) slots.resize(count);
    return slots;
}

std::vector<std::size_t> shuffledOrder(std::size_t count, platform::Random& random) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Fisher–Yates from the back: each place takes one of the numbers not yet placed.
    for (std::size_t i = count; i > 1; --i) {
        const auto pick = static_cast<std::size_t>(random.range(0, static_cast<std::int32_t>(i)));
        std::swap(order[i - 1], order[pick]);
    }
    return order;
}

}  // namespace zenvi::puzzle
