// UIDragger's frame: pick up on the press edge, follow the pointer, drop on the release edge.
#include "puzzle/ui_dragger.h"

#include "platform/engine.h"

namespace zenvi::puzzle {

void UIDragger::onFrame() {
    const platform::Input& input = engine().input();
    if (input.pointerDownThisFrame()) pickUpUnderPointer();
    if (dragging) carryToPointer();
    if (input.pointerUpThisFrame()) {
        dropCarried();
        dragging = false;
    }
}

void UIDragger::visitFields(platform::FieldVisitor& v) {
    visitHeadFields(v);
    visitTailFields(v);
}

}  // namespace zenvi::puzzle
