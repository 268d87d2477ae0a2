// The slot triggers' report: whichever trigger reports last in a step decides a tile's slot number.
#include "puzzle/slot_trigger.h"

#include "platform/scene_object.h"

namespace zenvi::puzzle {

template <class Traits>
void SlotTriggerOf<Traits>::onTriggerStay(platform::BoxCollider2D& other) {
    if (auto* const tile = other.sceneObject().getComponent<typename Traits::Tile>()) tile->number = numZero;
}

template class SlotTriggerOf<TriggerKlickTraits>;
template class SlotTriggerOf<TriggerPuzzleTraits>;

}  // namespace zenvi::puzzle
