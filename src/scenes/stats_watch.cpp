// The recorders' views of the controllers, through references that a removed controller leaves empty.
#include "scenes/stats_watch.h"

#include "core/stats_keys.h"
#include "platform/scene.h"
#include "scenes/jigsaw_scene.h"

namespace zenvi::scenes {
namespace {

// On an object of its own, so the controller's object keeps exactly the components it always had.
progress::PlayStatsRecorder& addRecorder(platform::SceneObject& beside, progress::StatsGrid grid, int pack) {
    // Callers get the recorder with only its grid and pack set; each watchFinish overload then
    // fills in the callbacks and keys that suit its controller.
    auto& recorder = beside.scene().createObject("PlayStats").addComponent<progress::PlayStatsRecorder>();
    recorder.grid = grid;
    recorder.pack = pack;
    return recorder;
}

}  // namespace

// A value outside the enumeration falls out of the switch and counts as X2. With no default label,
// a compiler that warns of unhandled enumerators can point here when a family is added.
progress::StatsGrid statsGridOf(puzzle::GridFamily family) {
    switch (family) {
        case puzzle::GridFamily::X2:
            return progress::StatsGrid::X2;
        case puzzle::GridFamily::X3:
            return progress::StatsGrid::X3;
        case puzzle::GridFamily::X6:
            return progress::StatsGrid::X6;
        case puzzle::GridFamily::X3H:
            return progress::StatsGrid::X3H;
        case puzzle::GridFamily::X4H:
            return progress::StatsGrid::X4H;
        case puzzle::GridFamily::X8H:
            return progress::StatsGrid::X8H;
    }
    return progress::StatsGrid::X2;
}

progress::PlayStatsRecorder& watchFinish(puzzle::ProgressController& control, puzzle::PuzzleKey key) {
    auto& recorder = addRecorder(control.sceneObject(), statsGridOf(key.family), key.pack);
    recorder.hard = puzzle::isHard(key.family);
    // The recorder sits on another object and may outlast the controller, so the lambdas hold a
    // Ref and test it at each call: once it is empty, finished gives false and seconds gives 0.
    // They read the live fields, so a finish after this call is still seen.
    const platform::Ref<puzzle::ProgressController> watched(control);
    recorder.finished = [watched] { return watched && watched->finnished; };
    recorder.seconds = [watched] { return watched ? watched->classEndTime() : 0.0f; };
    return recorder;
}

progress::PlayStatsRecorder& watchFinish(puzzle::RecordShowcaseController& control) {
    // There is no PuzzleKey to take a pack from, so the pack is 0 and hard keeps its default.
    auto& recorder = addRecorder(control.sceneObject(), progress::StatsGrid::Showcase, 0);
    const platform::Ref<puzzle::RecordShowcaseController> watched(control);
    recorder.finished = [watched] { return watched && watched->finnished; };
    recorder.seconds = [watched] { return watched ? watched->classRecord().endTime : 0.0f; };
    return recorder;
}

progress::PlayStatsRecorder& watchFinish(puzzle::GCHardSoundM& control, std::string_view sceneName) {
    auto& recorder = addRecorder(control.sceneObject(), progress::StatsGrid::Showcase, 0);
    // The key follows the name passed in, so a scene must keep passing the same one to find its
    // earlier flag. The seconds callback stays unset.
    recorder.doneKey = core::keys::stats::doneKey(sceneName);
    const platform::Ref<puzzle::GCHardSoundM> watched(control);
    recorder.finished = [watched] { return watched && watched->finnished; };
    return recorder;
}

progress::PlayStatsRecorder& watchFinish(puzzle::PuzzleHard& jigsaw) {
    auto& recorder = addRecorder(jigsaw.sceneObject(), progress::StatsGrid::Jigsaw, 0);
    recorder.doneKey = core::keys::stats::doneKey(kJigsawScene);
    // The flag is static, so the lambda captures nothing and needs no Ref; the jigsaw argument
    // serves only to find the scene.
    recorder.finished = [] { return puzzle::PuzzleHard::isWinner; };
    return recorder;
}

}  // namespace zenvi::scenes
