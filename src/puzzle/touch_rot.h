// TouchRot: the tilt puzzle's tap, a 0.1 degree turn about the tile's own y axis until the puzzle is won.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::puzzle {

class TouchRot final : public platform::ComponentOf<TouchRot> {
  public:
    static constexpr std::string_view kClassName = "TouchRot";
    using ComponentOf::ComponentOf;

  protected:
    void onTap() override;
};

}  // namespace zenvi::puzzle
