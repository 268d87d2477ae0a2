// The jigsaw's key rules: done pieces are skipped, and a step is a tenth of a piece.
#include "puzzle/jigsaw_cursor.h"

namespace zenvi::puzzle {

// Turns key presses into jigsaw actions and works out their effect from plain values. jigsawKeyOf
// maps a press to a JigsawKey, nextPieceToPlace uses pieceDone to search for a piece still to be
// placed, and nudged gives an arrow's new position. Nothing is remembered between calls, so the
// caller keeps the current index and position.
std::optional<JigsawKey> jigsawKeyOf(const platform::KeyPress& press) {
    using platform::KeyName;
    std::optional<JigsawKey> key;
    switch (press.key) {
        case KeyName::Tab:
            key = press.shift ? JigsawKey::Previous : JigsawKey::Next;
            break;
        case KeyName::RightShoulder:
            key = JigsawKey::Next;
            break;
        case KeyName::LeftShoulder:
            key = JigsawKey::Previous;
            break;
        case KeyName::Left:
        case KeyName::DpadLeft:
            key = JigsawKey::Left;
            break;
        case KeyName::Right:
        case KeyName::DpadRight:
            key = JigsawKey::Right;
            break;
        case KeyName::Up:
        case KeyName::DpadUp:
            key = JigsawKey::Up;
            break;
        case KeyName::Down:
        case KeyName::DpadDown:
            key = JigsawKey::Down;
            break;
        case KeyName::Space:
        case KeyName::ButtonA:
            key = JigsawKey::Turn;
            break;
        case KeyName::Enter:
        case KeyName::ButtonX:
            key = JigsawKey::Drop;
            break;
        default:
            // Leaving here means key is set whenever the code below reads it.
            return std::nullopt;
    }
    const bool moves = *key == JigsawKey::Left || *key == JigsawKey::Right || *key == JigsawKey::Up ||
                       *key == JigsawKey::Down;
    // A held arrow keeps moving the piece, but a held Space must not keep turning it, nor a held
    // Tab run through the pieces.
    if (press.repeat && !moves) return std::nullopt;
    return key;
}

bool pieceDone(const JigsawPieceState& piece, float targetDistance) {
    // A span of one piece makes the count 1 exactly when that piece is home.
    return piece.upright && piecesHome(std::span<const JigsawPieceState>(&piece, 1), targetDistance) == 1;
}

std::optional<std::size_t> nextPieceToPlace(std::span<const JigsawPieceState> pieces,
                                            std::optional<std::size_t> from, float targetDistance,
                                            bool backwards) {
    const std::size_t count = pieces.size();
    if (count == 0) return std::nullopt;
    // With no piece to start from, the first step lands on index 0 going forwards and on count - 1
    // going backwards.
    const std::size_t start = from ? *from : (backwards ? 0 : count - 1);
    // k runs up to count, so `from` itself is tested last and is returned when it is the only
    // piece left.
    for (std::size_t k = 1; k <= count; ++k) {
        // Adding count * k before taking k away keeps the unsigned sum from wrapping below zero:
        // with 6 pieces, start 0 and k 1, (0 + 6 - 1) % 6 gives 5.
        const std::size_t i = backwards ? (start + count * k - k) % count : (start + k) % count;
        if (!pieceDone(pieces[i], targetDistance)) return i;
    }
    return std::nullopt;
}

platform::Vec3 nudged(platform::Vec3 position, JigsawKey key, float side) {
    const float step = side * kJigsawStepShare;
    switch (key) {
        case JigsawKey::Left:
            position.x -= step;
            break;
        case JigsawKey::Right:
            position.x += step;
            break;
        case JigsawKey::Up:
            position.y += step;
            break;
        case JigsawKey::Down:
            position.y -= step;
            break;
        default:
            break;
    }
    return position;
}

}  // namespace zenvi::puzzle
