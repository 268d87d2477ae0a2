// RewardTime: a best time in whole seconds, read when its scene object starts.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

class RewardTime final : public platform::ComponentOf<RewardTime> {
  public:
    static constexpr std::string_view kClassName = "RewardTime";
    using ComponentOf::ComponentOf;

    std::string keyName = "R";  // the scene sets the puzzle's record key
    platform::Ref<platform::Text> text;

    void visitFields(platform::FieldVisitor& v) override {
        v.field("keyName", keyName);
        v.field("text", text);
    }

  protected:
    void onStart() override;
};

}  // namespace zenvi::puzzle
