// GameControlPos: the win shows its text and stops the tiles; the star is judged once, at the first win.
#include "puzzle/game_control_pos.h"

#include "platform/engine.h"
#include "puzzle/tilt_turn.h"
#include "puzzle/time_text.h"

namespace zenvi::puzzle {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

}  // namespace

void GameControlPos::onStart() {
    setShown(winText, false);
    youWin = false;
    startTime = engine().clock().time();
}

void GameControlPos::onFrame() {
    if (allTilesSet()) win();
    if (finnished) return;
    if (platform::Text* const clock = timerText.get()) clock->text = clockText(engine().clock().time() - startTime);
}

bool GameControlPos::allTilesSet() const {
    if (pictures.size() < kTiltTiles) return false;
    for (std::size_t i = 0; i < kTiltTiles; ++i) {
        const platform::SceneObject* const tile = pictures[i].get();
        if (tile == nullptr || !atWinningTilt(tile->transform().rotation())) return false;
    }
    return true;
}

// The win repeats while the tiles stay set; only the first one decides the star, by the time it took.
void GameControlPos::win() {
    setShown(winText, true);
    youWin = true;
    if (finnished) return;
    finnished = true;
    if (platform::Text* const clock = timerText.get()) clock->setColor(platform::Color::red());
    if (engine().clock().time() - startTime >= kStarSeconds) setShown(star, true);
}

void GameControlPos::visitFields(platform::FieldVisitor& v) {
    platform::visitList(v, "pictures", pictures);
    v.field("winText", winText);
    v.field("youWin", youWin);
    v.field("timerText", timerText);
    v.field("startTime", startTime);
    v.field("finnished", finnished);
    v.field("star", star);
}

}  // namespace zenvi::puzzle
