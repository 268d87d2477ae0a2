// Components with a tint that animations can read and write (sprites, images, texts).
#pragma once

#include "platform/math.h"

namespace zenvi::platform {

// A component whose drawing is tinted by one colour; the alpha is its opacity.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;

protected:
    ColorTarget() = default;
    ColorTarget(const ColorTarget&) = default;
    ColorTarget& operator=(const ColorTarget&) = default;
};

}  // namespace zenvi::platform
