// Canvases: screen-space layers for widgets, and the pointer ray caster that lets a canvas receive presses.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::platform {

// Objects under a canvas are widgets placed in screen pixels (the canvas sits at the origin) and are
// drawn above the world; a higher sorting order draws above other canvases.
class Canvas final : public ComponentOf<Canvas> {
public:
    static constexpr std::string_view kClassName = "Canvas";
    using ComponentOf::ComponentOf;

    int sortingOrder = 0;

    // The nearest canvas on the object or above it, or none for a world object.
    static Canvas* enclosing(const SceneObject& object);

    void visitFields(FieldVisitor& v) override { v.field("sortingOrder", sortingOrder); }
};

// On a canvas object: while enabled, pointer ray casts see the canvas's widgets, and presses reach them
// and the colliders under the canvas. Disabling it locks the canvas against pointer input.
class PointerRayCaster final : public ComponentOf<PointerRayCaster> {
public:
    static constexpr std::string_view kClassName = "PointerRayCaster";
    using ComponentOf::ComponentOf;

    // True when the object's canvas accepts the pointer: it has a ray caster and that is enabled.
    static bool acceptsPointer(const SceneObject& object);
};

}  // namespace zenvi::platform
