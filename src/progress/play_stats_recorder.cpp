// PlayStatsRecorder: one write of the tallies per finished play, on the day the player's calendar gives.
#include "progress/play_stats_recorder.h"

#include <string>

#include "platform/engine.h"

namespace zenvi::progress {

void PlayStatsRecorder::onStart() {
    playStart_ = engine().clock().time();
}

void PlayStatsRecorder::onFrame() {
    if (!finished) return;
    const bool won = finished();
    if (!won) {
        if (recorded) playStart_ = engine().clock().time();  // a replay in the same scene starts a new play
        recorded = false;
        return;
    }
    if (recorded) return;
    recorded = true;
    const float time = seconds ? seconds() : engine().clock().time() - playStart_;
    platform::Engine& game = engine();
    recordFinish(game.store(), {grid, pack, time, hard, doneKey}, game.services().calendar->today());
}

void PlayStatsRecorder::visitFields(platform::FieldVisitor& v) {
    std::string gridName(statsGridKeyName(grid));  // shown in the dump; the scene sets the grid
    v.field("grid", gridName);
    v.field("pack", pack);
    v.field("hard", hard);
    v.field("doneKey", doneKey);
    v.field("recorded", recorded);
}

}  // namespace zenvi::progress
