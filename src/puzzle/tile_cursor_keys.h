// Keys on a puzzle grid: the cursor's frame over one cell, and every key made into the press a pointer would
// make there, so a puzzle solved by keys is solved by the same taps, carries and drops as by hand.
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/tile_cursor.h"

namespace zenvi::puzzle {

// The shared behaviour of the grid cursors; the named classes below say whether tiles can be carried.
class TileCursorKeys : public platform::Component {
  public:
    TileCursorKeys(platform::SceneObject& owner, bool carries) : Component(owner), carries_(carries) {}

    puzzle::GridSize grid{1, 1};
    // One object per cell in reading order, standing on the cell's centre: the rotate tiles, or the swap
    // slots.
    std::vector<platform::Ref<platform::SceneObject>> cells;
    platform::Ref<platform::SceneObject> frame;       // drawn over the cursor's cell once a key has been used
    platform::Ref<platform::SceneObject> board;       // the puzzle: the frame shows only while it does
    platform::Ref<platform::SceneObject> playScreen;  // the play bar: gone at the finish, the frame with it
    platform::Ref<platform::SceneObject>
        lockCanvas;  // the canvas the intro locks against the pointer, if any
    platform::Ref<platform::Button> hint;
    platform::Ref<platform::Button> pause;  // the pause card, once shown, takes the keys itself
    platform::Ref<platform::Button> back;   // the screen's way out, for Escape and B with nothing in hand

    // One key, as the scene's key reading hands it over.
    void press(CursorKey key);
    const TileCursor& cursor() const { return cursor_; }
    bool keysUsed() const { return used_; }

    void visitFields(platform::FieldVisitor& v) override;

    // Keys move it, and a frame follows any other change; only a carried tile keeps it stepping.
    double nextChangeTime() const override;

  protected:
    TileCursorKeys(const TileCursorKeys&) = default;
    void onFrame() override;

  private:
    CursorRules rules() const;
    platform::Vec2 pointOf(GridCell cell) const;
    void act(const CursorOutcome& outcome);
    void pickUp(GridCell cell);
    void putDown(GridCell cell);
    void placeFrame();

    bool carries_ = false;
    bool used_ = false;
    TileCursor cursor_;
    platform::Ref<LongPressDrag> carrier_;  // the drag component that holds the tile in hand
};

template <class Traits>
class TileCursorKeysOf final : public platform::ComponentOf<TileCursorKeysOf<Traits>, TileCursorKeys> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    explicit TileCursorKeysOf(platform::SceneObject& owner)
        : platform::ComponentOf<TileCursorKeysOf<Traits>, TileCursorKeys>(owner, Traits::kCarries) {}
};

struct RotateCursorTraits {
    static constexpr std::string_view kClassName = "TileCursor";
    static constexpr bool kCarries = false;
};
struct SwapCursorTraits {
    static constexpr std::string_view kClassName = "SwapCursor";
    static constexpr bool kCarries = true;
};
using RotateCursor = TileCursorKeysOf<RotateCursorTraits>;
using SwapCursor = TileCursorKeysOf<SwapCursorTraits>;

}  // namespace zenvi::puzzle
