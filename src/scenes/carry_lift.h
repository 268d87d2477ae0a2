// Shows which tile is in hand: the tile a long press picked up is drawn a little larger until it is put down.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "puzzle/long_press_drag.h"

namespace zenvi::scenes {

inline constexpr float kLiftedScale = 1.12f;

class CarryLift final : public platform::ComponentOf<CarryLift> {
  public:
    static constexpr std::string_view kClassName = "CarryLift";
    using ComponentOf::ComponentOf;

    // The long press whose carried tile this shows; the carried tile need not be the pressed one.
    platform::Ref<puzzle::LongPressDrag> press;

    // Nothing is due while the lifted tile is the one carried (or none and none).
    double nextChangeTime() const override;

  protected:
    void onFrame() override;
    void onDisable() override { lift(nullptr); }

  private:
    void lift(platform::SceneObject* tile);
    platform::SceneObject* carried() const;

    platform::Ref<platform::SceneObject> lifted_;
};

}  // namespace zenvi::scenes
