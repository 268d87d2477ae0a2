// The slot triggers of the swap grids: each tells the tile resting over it which slot it is in.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/box_collider.h"
#include "platform/component.h"
#include "puzzle/long_press_drag.h"

namespace zenvi::puzzle {

// At every physics step, the overlapping tile's Tile component gets number := numZero; any other
// overlapping object is left alone. Traits gives kClassName and Tile.
template <class Traits>
class SlotTriggerOf final : public platform::ComponentOf<SlotTriggerOf<Traits>> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    using platform::ComponentOf<SlotTriggerOf<Traits>>::ComponentOf;

    std::int32_t numZero = 0;  // the slot number of this grid position, 1 to the number of tiles

    void visitFields(platform::FieldVisitor& v) override { v.field("numZero", numZero); }

  protected:
    void onTriggerStay(platform::BoxCollider2D& other) override;
};

struct TriggerKlickTraits {
    static constexpr std::string_view kClassName = "TriggerKlick";
    using Tile = LongKlick;
};
struct TriggerPuzzleTraits {
    static constexpr std::string_view kClassName = "TriggerPuzzle";
    using Tile = LongClick;
};
using TriggerKlick = SlotTriggerOf<TriggerKlickTraits>;
using TriggerPuzzle = SlotTriggerOf<TriggerPuzzleTraits>;
extern template class SlotTriggerOf<TriggerKlickTraits>;
extern template class SlotTriggerOf<TriggerPuzzleTraits>;

}  // namespace zenvi::puzzle
