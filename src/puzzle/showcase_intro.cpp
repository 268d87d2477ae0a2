// The showcase intros' own steps on top of the shared intro; a scene may lack any object they name.
#include "puzzle/showcase_intro.h"

#include <cstdint>

#include "platform/engine.h"
#include "progress/count_plus.h"
#include "puzzle/shuffle_step.h"

namespace zenvi::puzzle {

// A showcase puzzle starts with a clean hint count, so no bonus reading it sees hints from another scene.
void SoundRampIntro::afterControllerHeld() {
    if (platform::SceneObject* const music = SoundGame.get()) music->setActive(true);
    progress::CountPlus::curCount = 0;
    if (platform::Animator* const picture = Help.get()) picture->setTrigger("AlphaOn");
    if (platform::Animator* const caption = Text.get()) caption->setTrigger("AlphaText");
    if (platform::AudioSource* const music = SGame.get()) music->setVolume(kShowcaseStartVolume);
}

// The source holds the volume at 1.0 once the ramp gets there.
void SoundRampIntro::everyFrame(float dt) {
    if (platform::AudioSource* const music = SGame.get())
        music->setVolume(music->volume() + dt / kShowcaseVolumeRiseSeconds);
}

// Destroying a start button that is already gone does nothing, so the request may repeat every frame.
void SoundRampIntro::everyPuzzleFrame() {
    shuffleTiles();
    if (platform::SceneObject* const start = StartButton.get()) start->destroy();
}

void SoundRampIntro::visitMemberFields(platform::FieldVisitor& v) {
    v.field("Help", Help);
    v.field("Text", Text);
    v.field("StartButton", StartButton);
    v.field("SoundGame", SoundGame);
    v.field("SGame", SGame);
    visitTileFields(v);
}

void ShufflingSoundRampIntro::shuffleTiles() {
    const auto picked = engine().random().range(0, static_cast<std::int32_t>(Qube.size()));
    shuffleStep(Qube, static_cast<std::size_t>(picked));
}

void HelpHiddenIntro::beforeHidingPuzzle() {
    if (platform::SceneObject* const help = ScreenHelp.get()) help->setActive(false);
}

}  // namespace zenvi::puzzle
