// Start, frame and finish steps of the showcase controllers; every scene object they touch may be missing.
#include "puzzle/showcase_controller.h"

#include "platform/box_collider.h"
#include "platform/engine.h"
#include "puzzle/long_press_drag.h"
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

// A finish timer that has reached its threshold starts again from 0, so its step recurs.
bool ranOut(float& timer, float threshold) {
    if (timer < threshold) return false;
    timer = 0.0f;
    return true;
}

}  // namespace

// ---- Shared steps --------------------------------------------------------------------------------------

void ShowcaseController::onStart() {
    setShown(winText, false);
    startTime = engine().clock().time();
    setShown(MenuEnd, false);
    startMember();
}

// The picture is tested before the finished flag, so the win step repeats for as long as it stays whole.
// A scramble still running never wins the puzzle by chance: a tile it leaves whole is turned away again.
void ShowcaseController::onFrame() {
    if (!finnished && pictureWhole() && scrambleRunning(pictures)) {
        turnFirstTileAway(pictures);
        boardTurnedAway(sceneObject().scene());
    }
    if (pictureWhole()) {
        atWin(engine().clock().deltaTime());
        finishMoves(sceneObject().scene());
    }
    if (finnished) return;
    runClock();
}

bool ShowcaseController::pictureWhole() const {
    return pictureIsWhole(pictures, tileCount(), [this](std::size_t i) { return tileAtHome(i); }, winTolerance.get());
}

void ShowcaseController::turnAwayIfWhole() {
    if (pictureWhole()) turnFirstTileAway(pictures);
}

void ShowcaseController::runClock() {
    const float elapsed = engine().clock().time() - startTime;
    keepClock(elapsed);
    const std::string text = clockText(elapsed);
    setText(timerText, text);
    setText(timerTextEnd, text);
}

void ShowcaseController::showClip() const {
    setShown(VideoClip, true);
    if (platform::Button* const held = button.get()) held->interactable = false;
}

void ShowcaseController::openEndMenu() const {
    setShown(VideoClip, false);
    setShown(MenuEnd, true);
    setShown(StartScreen, false);
}

void ShowcaseController::visitFields(platform::FieldVisitor& v) {
    platform::visitList(v, "pictures", pictures);
    visitTileFields(v);
    v.field("winText", winText);
    visitWinSignFields(v);
    v.field("timerText", timerText);
    v.field("timerTextEnd", timerTextEnd);
    v.field("startTime", startTime);
    v.field("finnished", finnished);
    v.field("MenuEnd", MenuEnd);
    v.field("StartScreen", StartScreen);
    v.field("VideoClip", VideoClip);
    v.field("button", button);
    v.field("Puzzle", Puzzle);
    visitMemberFields(v);
}

// ---- The members with a best time ------------------------------------------------------------------------

void RecordShowcaseController::startMember() {
    showLock(false);
    const ShowcaseClassRecord values = classRecord();
    values.endTime = 0.0f;  // this puzzle's clock, not the class's previous puzzle's, until its first frame
    values.record = engine().store().getFloat(keyName, 0.0f);
    values.Lockrecord = engine().store().getInt(keyNumber, 0);
}

void RecordShowcaseController::atWin(float dt) {
    setShown(winText, true);
    Finnish();
    StartP += dt;
    StartG += dt;
    showClip();
    OffCollder2D();
    if (ranOut(StartP, kShowcasePictureSeconds)) showPicture();
    if (ranOut(StartG, kShowcaseEndMenuSeconds)) showEndMenu();
}

void RecordShowcaseController::showPicture() {
    setShown(Puzzle, false);
    if (platform::Image* const picture = VideoImage.get()) picture->setEnabled(true);
    setShown(SoundEndGame, true);
    setShown(SoundGame, false);
}

void RecordShowcaseController::showEndMenu() {
    openEndMenu();
    setShown(SoundWin, true);
    atEndMenu();
}

// The flag is not touched here, so a repeat finds the record equal to the time and stores nothing.
void RecordShowcaseController::Finnish() {
    const bool first = !finnished;
    finnished = true;
    if (platform::Text* const endClock = timerTextEnd.get()) endClock->setColor(platform::Color::white());
    const ShowcaseClassRecord values = classRecord();
    const RecordDecision decision = decideRecord(values.record, values.Lockrecord, values.endTime);
    if (first)
        announce(sceneObject(), spokenFinish(text::texts(engine()), clockText(values.endTime),
                                             decision.outcome != RecordOutcome::Nothing));
    if (decision.outcome == RecordOutcome::Nothing) return;
    values.record = decision.record;
    platform::SavedState& store = engine().store();
    store.setFloat(keyName, values.record);
    if (decision.outcome == RecordOutcome::NewBest) {
        engine().log().info("СОХРАНЕНО2");
        return;
    }
    engine().log().info("СОХРАНЕНО1");
    store.setInt(keyNumber, 1);
}

void RecordShowcaseController::OffCollder2D() {
    for (const platform::Ref<platform::SceneObject>& tile : tileObjects())
        if (const platform::SceneObject* const object = tile.get())
            if (platform::BoxCollider2D* const collider = object->getComponent<platform::BoxCollider2D>())
                collider->setEnabled(false);
    showLock(true);
}

void RecordShowcaseController::visitMemberFields(platform::FieldVisitor& v) {
    const ShowcaseClassRecord values = classRecord();
    v.field("VideoImage", VideoImage);
    visitLockFields(v);
    v.field("keyName", keyName);
    v.field("endTime", values.endTime);
    v.field("record", values.record);
    v.field("Lockrecord", values.Lockrecord);
    v.field("keyNumber", keyNumber);
    v.field("StartG", StartG);
    v.field("StartP", StartP);
    v.field("SoundGame", SoundGame);
    v.field("SoundEndGame", SoundEndGame);
    v.field("SoundWin", SoundWin);
}

// Slot numbers run from 1: the tile at index i is home in slot i + 1. A tile without its LongClick never is.
bool HardShowcaseController::tileAtHome(std::size_t index) const {
    if (index >= pick.size()) return false;
    const platform::SceneObject* const tile = pick[index].get();
    if (tile == nullptr) return false;
    const LongClick* const slot = tile->getComponent<LongClick>();
    return slot != nullptr && slot->number >= 1 &&
           countsHome(winTolerance.get(), index, static_cast<std::size_t>(slot->number - 1));
}

void HardShowcaseController::showLock(bool shown) {
    setShown(LockPuzzle, shown);
}

void HardShowcaseController::atEndMenu() {
    setShown(OffCanvasPuzzle, false);
}

void HardShowcaseController::visitLockFields(platform::FieldVisitor& v) {
    v.field("LockPuzzle", LockPuzzle);
    v.field("OffCanvasPuzzle", OffCanvasPuzzle);
}

// ---- The member with its own sounds
// ------------------------------------------------------------------------

void GCHardSoundM::Finnish() {
    if (!finnished) {
        const platform::Text* const endClock = timerTextEnd.get();
        announce(sceneObject(),
                 spokenFinish(text::texts(engine()), endClock ? endClock->text : std::string(), false));
    }
    finnished = true;
    if (platform::Text* const endClock = timerTextEnd.get()) endClock->setColor(platform::Color::red());
    if (platform::SceneObject* const mark = stoppedMark.get()) mark->setActive(true);
}

// The tiles stay tappable: turning one away stops this step until the picture is whole again.
void GCHardSoundM::atWin(float dt) {
    setShown(winText, true);
    youWin = true;
    Finnish();
    StartG += dt;
    setShown(Sound4, true);
    showClip();
    setShown(Puzzle, false);
    setShown(Sound2, false);
    if (!ranOut(StartG, kSoundShowcaseEndMenuSeconds)) return;
    openEndMenu();
    setShown(Sound3, true);
}

void GCHardSoundM::visitMemberFields(platform::FieldVisitor& v) {
    v.field("Sound2", Sound2);
    v.field("Sound3", Sound3);
    v.field("Sound4", Sound4);
    v.field("StartG", StartG);
}

}  // namespace zenvi::puzzle
