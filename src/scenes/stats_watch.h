// Puts the statistics' recorder in a puzzle's scene ("PlayStats"), reading the controller's finish and time
// the way each kind of controller keeps them.
#pragma once

#include <string_view>

#include "progress/play_stats_recorder.h"
#include "puzzle/jigsaw_generator.h"
#include "puzzle/progress_controller.h"
#include "puzzle/puzzle_key.h"
#include "puzzle/showcase_controller.h"

namespace zenvi::scenes {

progress::StatsGrid statsGridOf(puzzle::GridFamily family);

// A pack puzzle: its controller's finish and the time its clock kept.
progress::PlayStatsRecorder& watchFinish(puzzle::ProgressController& control, puzzle::PuzzleKey key);
// A showcase puzzle that keeps a best time: the finish and its clock.
progress::PlayStatsRecorder& watchFinish(puzzle::RecordShowcaseController& control);
// The showcase with its own sounds keeps no time: the recorder times it and flags the scene solved.
progress::PlayStatsRecorder& watchFinish(puzzle::GCHardSoundM& control, std::string_view sceneName);
// The jigsaw: every win, again after each new cut; the recorder times each play.
progress::PlayStatsRecorder& watchFinish(puzzle::PuzzleHard& jigsaw);

}  // namespace zenvi::scenes
