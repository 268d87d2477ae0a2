// The jigsaw's keys drive the generator; the frame follows whatever piece they hold.
#include "puzzle/jigsaw_keys.h"

#include <vector>

#include "platform/engine.h"
#include "puzzle/key_press.h"

namespace zenvi::puzzle {

// Presses are handled before the frame is placed, so it shows where the held piece lies after this
// frame's keys.
void JigsawKeys::onFrame() {
    // Keys that a menu in front (the pause card, the end menu) took are not the puzzle's.
    if (!engine().focus().keysTakenThisFrame()) {
        for (const platform::KeyPress& key : engine().input().keysPressedThisFrame())
            if (const std::optional<JigsawKey> jigsawKey = jigsawKeyOf(key)) press(*jigsawKey);
    }
    // Runs even when a menu took the keys: a pointer press can put the held piece down, and the
    // frame must then hide without any key.
    placeFrame();
}

void JigsawKeys::press(JigsawKey key) {
    PuzzleHard* const puzzle = jigsaw.get();
    // This test also covers step(), which dereferences jigsaw without checking it.
    if (puzzle == nullptr || PuzzleHard::isWinner) return;
    switch (key) {
        case JigsawKey::Next:
            step(false);
            break;
        case JigsawKey::Previous:
            step(true);
            break;
        case JigsawKey::Turn:
            puzzle->keyTurn();
            break;
        case JigsawKey::Drop:
            puzzle->keyDrop();
            break;
        default: {
            // An arrow with nothing in hand takes the first piece still to lay.
            if (puzzle->keyHeld() == nullptr) {
                // This press only picks a piece; moving it starts with the next arrow.
                step(false);
                break;
            }
            const std::optional<std::size_t> held = heldIndex();
            const platform::SpriteRenderer* const sprite = held ? puzzle->_puzzle[*held].get() : nullptr;
            // Without a match in _puzzle nothing moves, but the switch still ends in placeFrame().
            if (sprite == nullptr) break;
            const platform::Vec3 at = sprite->transform().position();
            puzzle->keyMove(nudged(at, key, sprite->sprite.worldSize().x));
        }
    }
    placeFrame();
}

// Matches by object address, since the puzzle hands out the held object and not its number. Null
// entries are skipped but still counted, so the index fits _puzzle directly. Empty when nothing is
// held or nothing matches.
std::optional<std::size_t> JigsawKeys::heldIndex() const {
    const PuzzleHard* const puzzle = jigsaw.get();
    const platform::SceneObject* const held = puzzle != nullptr ? puzzle->keyHeld() : nullptr;
    if (held == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < puzzle->_puzzle.size(); ++i)
        if (const auto* sprite = puzzle->_puzzle[i].get();
            sprite != nullptr && &sprite->sceneObject() == held)
            return i;
    return std::nullopt;
}

void JigsawKeys::step(bool backwards) {
    PuzzleHard& puzzle = *jigsaw;
    const std::vector<JigsawPieceState> pieces = puzzle.pieceStates();
    // An empty heldIndex() means the search starts with no piece in hand. If it finds none,
    // keyLift is not called and whatever is held stays held.
    if (const std::optional<std::size_t> next =
            nextPieceToPlace(pieces, heldIndex(), puzzle.targetDistance, backwards))
        puzzle.keyLift(*next);
}

void JigsawKeys::placeFrame() {
    platform::SceneObject* const shape = frame.get();
    if (shape == nullptr) return;
    const PuzzleHard* const puzzle = jigsaw.get();
    const platform::SceneObject* const held = puzzle != nullptr ? puzzle->keyHeld() : nullptr;
    const bool visible = held != nullptr && !PuzzleHard::isWinner;
    // Switches the object only on a change, so a steady frame costs no repeated setActive.
    if (shape->activeSelf() != visible) shape->setActive(visible);
    if (!visible) return;
    // The piece lives in the world and the frame on the screen, so the position is converted anew
    // each time.
    const platform::Vec2 at = screenPointOf(*held, engine());
    shape->transform().setPosition({at.x, at.y, 0.0f});
}

void JigsawKeys::visitFields(platform::FieldVisitor& v) {
    v.field("jigsaw", jigsaw);
    v.field("frame", frame);
}

}  // namespace zenvi::puzzle
