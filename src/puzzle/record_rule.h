// The best-time rule at a puzzle's finish, as a pure function of what the controller read at its start.
#pragma once

#include <cstdint>

namespace zenvi::puzzle {

enum class RecordOutcome { Nothing, FirstTime, NewBest };

struct RecordDecision {
    RecordOutcome outcome = RecordOutcome::Nothing;
    float record = 0.0f;  // the best time after the finish
};

// With the flag at 1 only a strictly lower time counts; with the flag at 0 the first time is kept when
// it is above what the key holds (0.0 when it is missing); any other flag value keeps nothing. Nor does
// a time of 0 or less: the picture was whole before the clock had counted anything.
RecordDecision decideRecord(float record, std::int32_t recordFlag, float finishTime);

}  // namespace zenvi::puzzle
