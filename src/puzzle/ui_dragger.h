// UIDragger: one per scene, it picks up whatever draggable tile the primary pointer goes down on, at once.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "puzzle/drag_carry.h"

namespace zenvi::puzzle {

// No hold time and no slot number: the press picks up, the release drops, each with one ray cast.
class UIDragger final : public platform::ComponentOf<UIDragger, DragCarrier> {
  public:
    static constexpr std::string_view kClassName = "UIDragger";
    explicit UIDragger(platform::SceneObject& owner) : ComponentOf(owner) {}

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onFrame() override;
};

}  // namespace zenvi::puzzle
