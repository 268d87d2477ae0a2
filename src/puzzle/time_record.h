// TimeRecord: the end menu's best time, in tenths, read when its scene object starts.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

class TimeRecord final : public platform::ComponentOf<TimeRecord> {
  public:
    static constexpr std::string_view kClassName = "TimeRecord";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Text> timerTextEnd;
    std::string keyName = "R";  // the scene sets the puzzle's record key

    void visitFields(platform::FieldVisitor& v) override {
        v.field("timerTextEnd", timerTextEnd);
        v.field("keyName", keyName);
    }

  protected:
    void onStart() override;
};

}  // namespace zenvi::puzzle
