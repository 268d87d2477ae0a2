// Start, frame and finish steps of the progression controllers; every scene object they touch may be missing.
#include "puzzle/progress_controller.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "puzzle/move_counter.h"
#include "puzzle/record_rule.h"
#include "puzzle/spoken_moves.h"
#include "puzzle/time_text.h"
#include "puzzle/whole_picture.h"
#include "text/language.h"

namespace zenvi::puzzle {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

void setText(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* const target = label.get()) target->text = text;
}

}  // namespace

void ProgressController::onStart() {
    platform::Engine& game = engine();
    startTime = game.clock().time();
    // This puzzle's clock reads 0 until its first running frame: a finish before that must not take
    // the time of the class's previous puzzle.
    classEndTime() = 0.0f;
    setShown(MenuEnd, false);
    record = game.store().getFloat(keyRecord, 0.0f);
    Lockrecord = game.store().getInt(Lockey, 0);
    UnlockTwo = UnlockID;
    if (const std::optional<NextLevelRule> rule = rules().nextLevel) UnlockTwo = nextUnlockId(UnlockID, *rule);
}

void ProgressController::onFrame() {
    // While the tiles are still being scrambled they may come out whole by chance: one is turned away
    // again, so that a puzzle is only ever finished by the player.
    if (!finnished && pictureWhole() && scrambleRunning(pictures)) {
        turnFirstTileAway(pictures);
        boardTurnedAway(sceneObject().scene());
    }
    if (pictureWhole()) Finnish();
    if (finnished) return;
    runClock();
}

bool ProgressController::pictureWhole() const {
    return pictureIsWhole(pictures, rules().tileCount, [this](std::size_t i) { return tileAtHome(i); },
                          winTolerance.get());
}

void ProgressController::turnAwayIfWhole() {
    if (pictureWhole()) turnFirstTileAway(pictures);
}

void ProgressController::runClock() {
    const float elapsed = engine().clock().time() - startTime;
    classEndTime() = elapsed;
    const std::string text = clockText(elapsed);
    setText(timerText, text);
    setText(timerTextEnd, text);
}

double ProgressController::nextChangeTime() const {
    if (pictureWhole()) return platform::kChangesEveryFrame;
    if (finnished) return platform::kNoChangeDue;
    const float change = nextClockTextChange(engine().clock().time() - startTime);
    if (!std::isfinite(change)) return platform::kChangesEveryFrame;
    // The first game time whose float reading, less the start, reaches the change: the clock reads floats.
    float at = startTime + change;
    while (at - startTime < change) at = std::nextafter(at, std::numeric_limits<float>::infinity());
    return static_cast<double>(at);
}

void ProgressController::Finnish() {
    const bool first = !finnished;
    finnished = true;
    if (platform::Text* const endClock = timerTextEnd.get()) endClock->setColor(platform::Color::white());
    setShown(MenuEnd, true);
    setShown(StartScreen, false);
    hideGrid();
    setShown(Coins, true);
    startTime = 0.0f;
    platform::SavedState& store = engine().store();
    // An empty id opens nothing: the player's own pictures are no level of a pack.
    if (!UnlockID.empty()) {
        store.setInt(UnlockID, 1);
        if (rules().nextLevel) store.setInt(UnlockTwo, 1);
    }
    const bool best = decideRecord(record, Lockrecord, classEndTime()).outcome != RecordOutcome::Nothing;
    keepRecord(classEndTime());
    finishMoves(sceneObject().scene());
    if (first) announce(sceneObject(), spokenFinish(text::texts(engine()), clockText(classEndTime()), best));
}

// Lockrecord stays as it was read at the start, so the repeats find record equal to the time and store nothing.
void ProgressController::keepRecord(float finishTime) {
    const RecordDecision decision = decideRecord(record, Lockrecord, finishTime);
    if (decision.outcome == RecordOutcome::Nothing) return;
    record = decision.record;
    engine().store().setFloat(keyRecord, finishTime);
    const bool first = decision.outcome == RecordOutcome::FirstTime;
    if (rules().logsSaves) engine().log().info(first ? "СОХРАНЕНО1" : "СОХРАНЕНО2");
    if (first) {
        engine().store().setInt(Lockey, 1);
    } else {
        setShown(NewRecords, true);
    }
}

void ProgressController::visitFields(platform::FieldVisitor& v) {
    platform::visitList(v, "pictures", pictures);
    visitTileFields(v);
    v.field("timerText", timerText);
    v.field("timerTextEnd", timerTextEnd);
    v.field("startTime", startTime);
    v.field("finnished", finnished);
    v.field("MenuEnd", MenuEnd);
    v.field("StartScreen", StartScreen);
    visitGridField(v);
    v.field("Coins", Coins);
    v.field("NewRecords", NewRecords);
    v.field("keyRecord", keyRecord);
    v.field("endTime", classEndTime());
    v.field("record", record);
    v.field("Lockrecord", Lockrecord);
    v.field("Lockey", Lockey);
    v.field("UnlockID", UnlockID);
    if (rules().nextLevel) v.field("UnlockTwo", UnlockTwo);
}

}  // namespace zenvi::puzzle
