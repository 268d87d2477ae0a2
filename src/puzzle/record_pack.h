// RecordPack: the sum of a pack's 32 best times, easy list then hard list, read when its scene object starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

class RecordPack final : public platform::ComponentOf<RecordPack> {
  public:
    static constexpr std::string_view kClassName = "RecordPack";
    using ComponentOf::ComponentOf;

    // The record keys of the pack's 16 easy-mode puzzles (PZ1 … PZ16) and 16 hard-mode ones (PZ1H … PZ16H).
    std::array<std::string, 16> PZ;
    std::array<std::string, 16> PZH;
    platform::Ref<platform::Text> FullTime;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
};

}  // namespace zenvi::puzzle
