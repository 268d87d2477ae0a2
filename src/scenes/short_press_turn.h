// Binds a tile's short press to its quarter turn: a press released before the long press completes turns
// the tile; a press that became a long press (a pick-up, or nothing under the pointer) never does.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/pointer.h"
#include "puzzle/long_press_drag.h"

namespace zenvi::scenes {

class ShortPressTurn final : public platform::ComponentOf<ShortPressTurn>,
                             public platform::PointerDownReceiver,
                             public platform::PointerUpReceiver {
  public:
    static constexpr std::string_view kClassName = "ShortPressTurn";
    using ComponentOf::ComponentOf;

    // The tile's long-press component, whose turn this calls; on the same object.
    platform::Ref<puzzle::LongPressDrag> tile;

    void onPointerDown(const platform::PointerEvent& event) override;
    void onPointerUp(const platform::PointerEvent& event) override;
    // Bound to the tile's long press: this press will not turn it.
    void longPressCompleted() { pressIsShort_ = false; }

  private:
    bool pressIsShort_ = false;
};

}  // namespace zenvi::scenes
