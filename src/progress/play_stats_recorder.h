// PlayStatsRecorder: watches one puzzle's finish and adds it to the statistics once per play.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "progress/play_stats.h"

namespace zenvi::progress {

// The scene tells it how to see the finish: `finished` says whether the play is won now, `seconds` the time
// the puzzle's own clock kept (none: the recorder times the play itself, from its start or the last replay).
// It writes when `finished` first turns true, and again only after it has turned false (a replay in place).
// It runs after the controllers, so it sees a finish in the frame it happens, and never wakes a resting
// scene.
class PlayStatsRecorder final : public platform::ComponentOf<PlayStatsRecorder> {
  public:
    static constexpr std::string_view kClassName = "PlayStatsRecorder";
    static constexpr int kExecutionOrder = 1000;
    using ComponentOf::ComponentOf;

    StatsGrid grid = StatsGrid::X2;
    std::int32_t pack = 0;
    bool hard = false;
    std::string doneKey;  // the solved flag of a puzzle that keeps no best time
    std::function<bool()> finished;
    std::function<float()> seconds;
    bool recorded = false;  // this play's finish is counted

    void visitFields(platform::FieldVisitor& v) override;
    double nextChangeTime() const override { return platform::kNoChangeDue; }

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    float playStart_ = 0.0f;
};

}  // namespace zenvi::progress
