// CheckInternet: shows the no-network notice when the device has no network as the component is created.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::core {

class CheckInternet final : public platform::ComponentOf<CheckInternet> {
  public:
    static constexpr std::string_view kClassName = "CheckInternet";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> NoInternet;  // hidden as the scene is saved

    void visitFields(platform::FieldVisitor& v) override { v.field("NoInternet", NoInternet); }

  protected:
    // Checked once: nothing hides the notice again, even if the network comes back.
    void onCreate() override;
};

}  // namespace zenvi::core
