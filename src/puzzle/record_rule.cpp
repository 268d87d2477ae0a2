// The best-time rule: a time only ever goes down once a first time is stored.
#include "puzzle/record_rule.h"

namespace zenvi::puzzle {

RecordDecision decideRecord(float record, std::int32_t recordFlag, float finishTime) {
    // No time on the clock: the puzzle was whole before its clock had counted anything.
    if (!(finishTime > 0.0f)) return {RecordOutcome::Nothing, record};
    if (recordFlag == 1 && record > finishTime) return {RecordOutcome::NewBest, finishTime};
    if (recordFlag == 0 && record < finishTime) return {RecordOutcome::FirstTime, finishTime};
    return {RecordOutcome::Nothing, record};
}

}  // namespace zenvi::puzzle
