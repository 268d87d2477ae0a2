// The grid cursors: the pure cursor decides, and the pointer's own paths do the work.
#include "puzzle/tile_cursor_keys.h"

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "puzzle/key_press.h"

namespace zenvi::puzzle {
namespace {

constexpr float kCarriedFrameScale = 1.12f;  // the frame grows with the lifted tile

bool shown(const platform::Ref<platform::SceneObject>& object) {
    const platform::SceneObject* const o = object.get();
    return o != nullptr && o->activeInHierarchy();
}

}  // namespace

void TileCursorKeys::press(CursorKey key) {
    used_ = true;
    act(pressKey(cursor_, key, rules()));
    placeFrame();
}

CursorRules TileCursorKeys::rules() const {
    const platform::SceneObject* const lock = lockCanvas.get();
    return {grid, carries_, lock != nullptr && !platform::PointerRayCaster::acceptsPointer(*lock)};
}

platform::Vec2 TileCursorKeys::pointOf(GridCell cell) const {
    const std::size_t index = static_cast<std::size_t>(cellIndex(cell, grid));
    const platform::SceneObject* const object = index < cells.size() ? cells[index].get() : nullptr;
    return object != nullptr ? screenPointOf(*object, engine()) : platform::Vec2{};
}

void TileCursorKeys::act(const CursorOutcome& outcome) {
    cursor_ = outcome.cursor;
    platform::Engine& engine = this->engine();
    switch (outcome.deed) {
        case CursorDeed::Move:
            if (LongPressDrag* const drag = carrier_.get()) drag->keyCarryTo(pointOf(outcome.cell));
            break;
        case CursorDeed::Turn:
            // Rotate tiles turn on a tap of their collider, swap tiles on a short press of their widget.
            if (carries_) {
                pressAndReleaseWidgetAt(engine, pointOf(outcome.cell));
            } else {
                engine.physics().tapAt(engine.scene(), pointOf(outcome.cell), engine.camera());
            }
            break;
        case CursorDeed::PickUp:
            pickUp(outcome.cell);
            break;
        case CursorDeed::Drop:
        case CursorDeed::PutBack:
            putDown(outcome.cell);
            break;
        case CursorDeed::Hint:
            if (platform::Button* const button = hint.get()) pressButtonAsPointer(engine, *button);
            break;
        case CursorDeed::Pause:
            if (platform::Button* const button = pause.get()) pressButtonAsPointer(engine, *button);
            break;
        case CursorDeed::Leave:
            if (platform::Button* const button = back.get()) pressButtonAsPointer(engine, *button);
            break;
        case CursorDeed::None:
            break;
    }
}

// The long press completes on the tile under the cursor; a press there that reaches no tile (the intro's
// lock, a panel in front) lifts nothing, as it would for a finger.
void TileCursorKeys::pickUp(GridCell cell) {
    const platform::Vec2 at = pointOf(cell);
    platform::SceneObject* const hit = widgetUnder(engine(), at);
    LongPressDrag* const drag = hit != nullptr ? hit->getComponent<LongPressDrag>() : nullptr;
    if (drag != nullptr && drag->isActiveAndEnabled() && drag->keyLongPress(at)) {
        carrier_ = drag;
    } else {
        cursor_ = carryRefused(cursor_);
    }
}

void TileCursorKeys::putDown(GridCell cell) {
    if (LongPressDrag* const drag = carrier_.get()) drag->keyRelease(pointOf(cell));
    carrier_.reset();
}

void TileCursorKeys::onFrame() {
    // A tile the pointer took, or one that went away, is no longer the keys' to hold.
    if (cursor_.liftedFrom) {
        const LongPressDrag* const drag = carrier_.get();
        if (drag == nullptr || !drag->dragging || !drag->keyPointer) {
            cursor_ = carryRefused(cursor_);
            carrier_.reset();
        }
    }
    // Keys that a menu in front (the pause card, the end menu) took are not the puzzle's.
    if (!engine().focus().keysTakenThisFrame()) {
        for (const platform::KeyPress& key : engine().input().keysPressedThisFrame())
            if (const std::optional<CursorKey> cursorKey = cursorKeyOf(key)) press(*cursorKey);
    }
    placeFrame();
}

double TileCursorKeys::nextChangeTime() const {
    return cursor_.liftedFrom ? platform::kChangesEveryFrame : platform::kNoChangeDue;
}

void TileCursorKeys::placeFrame() {
    platform::SceneObject* const shape = frame.get();
    if (shape == nullptr) return;
    const bool visible = used_ && shown(board) && (!playScreen.isSet() || shown(playScreen));
    if (shape->activeSelf() != visible) shape->setActive(visible);
    if (!visible) return;
    const platform::Vec2 at = pointOf(cursor_.at);
    shape->transform().setPosition({at.x, at.y, 0.0f});
    const float scale = cursor_.liftedFrom ? kCarriedFrameScale : 1.0f;
    shape->transform().setLocalScale({scale, scale, 1.0f});
}

void TileCursorKeys::visitFields(platform::FieldVisitor& v) {
    v.field("column", cursor_.at.column);
    v.field("row", cursor_.at.row);
    bool carrying = cursor_.liftedFrom.has_value();
    v.field("carrying", carrying);
    v.field("keysUsed", used_);
    v.field("frame", frame);
}

}  // namespace zenvi::puzzle
