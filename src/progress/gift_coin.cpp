// The award's steps: the balance shown on creation, the award paid once when it starts, the panel triggers.
#include "progress/gift_coin.h"

#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "progress/coin_award.h"
#include "progress/coinss.h"
#include "progress/count_plus.h"
#include "progress/finish_times.h"

namespace zenvi::progress {
namespace {

// A label the scene left unset is skipped, so an award is still paid and saved when some of its
// texts are missing.
void show(const platform::Ref<platform::Text>& label, std::int32_t value) {
    if (platform::Text* const target = label.get()) target->text = std::to_string(value);
}

void trigger(const platform::Ref<platform::Animator>& animator, std::string_view name) {
    if (platform::Animator* const target = animator.get()) target->setTrigger(name);
}

}  // namespace

// The balance shown here is the one from before the award; payAward replaces it once the component
// starts. The sound player is looked up in this component's own scene, and it may be absent, so
// payAward checks it before playing.
void GiftCoin::onCreate() {
    show(coinsT, engine().store().getInt(kCoinsKey, 0));
    sn = sound::findSoundManage(sceneObject().scene());
}

void GiftCoin::onStart() { payAward(); }

// Pairs each grid flag with the static finishing time of its controller class and keeps the times
// whose flag is set. With no flag set the list is empty, and payAward then leaves both coinsTime
// and the fineTime text alone.
std::vector<float> GiftCoin::finishTimesOfSetFlags() const {
    const std::pair<bool, float> families[] = {
        {Puzzle2x2, FinishTimes::gameControl},     {Puzzle3x3, FinishTimes::gameControlSR},
        {Puzzle6x3, FinishTimes::gameControlLR},   {Puzzle3x3H, FinishTimes::gameControlHard},
        {Puzzle4x4H, FinishTimes::srhGameControl}, {Puzzle8x4H, FinishTimes::lrhGameControl},
    };
    std::vector<float> times;
    for (const auto& [flagSet, finished] : families)
        if (flagSet) times.push_back(finished);
    return times;
}

void GiftCoin::payAward() {
    platform::SavedState& store = engine().store();
    const float limit = static_cast<float>(TimePuzzle);
    const std::vector<float> times = finishTimesOfSetFlags();
    // The balance comes from the save, not from the text, and coinsTime goes in at its full value
    // because the loop below may clear it afterwards.
    const Award award = computeAward(store.getInt(kCoinsKey, 0), {coinsGive, coinsAlert, coinsTime, limit},
                                     CountPlus::curCount, times);
    time = award.time;
    alert = award.alert;
    coinsAlert = award.alert;
    show(WinCoins, award.win);
    show(fineCount, award.alert);
    // A missed limit clears the panel's time bonus for good; with no family set the text stays as placed.
    for (const float finished : times)
        if (!(finished <= limit)) coinsTime = 0;
    // With TimePuzzle 60, a finish at 60.0 keeps coinsTime and one at 60.5 sets it to 0; written
    // as a negated comparison, the test also clears it for a time that is not a number.
    if (!times.empty()) show(fineTime, coinsTime);
    show(Summ, award.sum);
    store.setInt(kCoinsKey, award.newBalance);
    show(coinsT, award.newBalance);
    if (sound::SoundManage* const player = sn.get()) player->PlaySound(sound::kCoinSound);
    trigger(DontTouch, "Touch");
    trigger(ButNext, "Next");
}

void GiftCoin::onFrame() {
    TimeReward += engine().clock().deltaTime();
    if (TimeReward < kPanelDelay) return;
    // With frames of 0.5 seconds the eighth brings TimeReward to 4.0, which is no longer below
    // kPanelDelay, so the trigger is set in that frame. The || binds tighter than the ?:, so
    // either big-puzzle flag picks the wide panel.
    trigger(RewardPanel, Puzzle6x3 || Puzzle8x4H ? kWidePanelTrigger : kPanelTrigger);
}

void GiftCoin::visitFields(platform::FieldVisitor& v) {
    v.field("coinsGive", coinsGive);
    v.field("coinsAlert", coinsAlert);
    v.field("coinsTime", coinsTime);
    v.field("TimePuzzle", TimePuzzle);
    v.field("coinsT", coinsT);
    v.field("WinCoins", WinCoins);
    v.field("fineCount", fineCount);
    v.field("fineTime", fineTime);
    v.field("Summ", Summ);
    v.field("time", time);
    v.field("alert", alert);
    v.field("Puzzle2x2", Puzzle2x2);
    v.field("Puzzle3x3", Puzzle3x3);
    v.field("Puzzle6x3", Puzzle6x3);
    v.field("Puzzle3x3H", Puzzle3x3H);
    v.field("Puzzle4x4H", Puzzle4x4H);
    v.field("Puzzle8x4H", Puzzle8x4H);
    v.field("TimeReward", TimeReward);
    v.field("RewardPanel", RewardPanel);
    v.field("ButNext", ButNext);
    v.field("DontTouch", DontTouch);
    v.field("sn", sn);
}

}  // namespace zenvi::progress
