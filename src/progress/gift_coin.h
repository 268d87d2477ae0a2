// GiftCoin: computes, shows and saves the coin award once the spin ends, plays the coin sound, drives the panel.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/widgets.h"
#include "sound/sound_manage.h"

namespace zenvi::progress {

// The panel trigger once the award has been shown a while; big puzzles have a wide panel of their own.
inline constexpr std::string_view kPanelTrigger = "Play";
inline constexpr std::string_view kWidePanelTrigger = "PlayHorizontal";
inline constexpr float kPanelDelay = 4.0f;

class GiftCoin final : public platform::ComponentOf<GiftCoin> {
  public:
    static constexpr std::string_view kClassName = "GiftCoin";
    using ComponentOf::ComponentOf;

    std::int32_t coinsGive = 0;
    std::int32_t coinsAlert = 0;  // cleared when a hint was used
    std::int32_t coinsTime = 0;   // cleared when the time limit was missed
    std::int32_t TimePuzzle = 0;  // seconds
    platform::Ref<platform::Text> coinsT;
    platform::Ref<platform::Text> WinCoins;
    platform::Ref<platform::Text> fineCount;
    platform::Ref<platform::Text> fineTime;
    platform::Ref<platform::Text> Summ;
    std::int32_t time = 0;
    std::int32_t alert = 0;
    // The scene's grid family: exactly one is set.
    bool Puzzle2x2 = false;
    bool Puzzle3x3 = false;
    bool Puzzle6x3 = false;
    bool Puzzle3x3H = false;
    bool Puzzle4x4H = false;
    bool Puzzle8x4H = false;
    float TimeReward = 0.0f;  // seconds since the award was enabled
    platform::Ref<platform::Animator> RewardPanel;
    platform::Ref<platform::Animator> ButNext;
    platform::Ref<platform::Animator> DontTouch;
    platform::Ref<sound::SoundManage> sn;

    void visitFields(platform::FieldVisitor& v) override;

    // The finishing times of the controller classes whose flags are set, in flag order.
    std::vector<float> finishTimesOfSetFlags() const;

  protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

  private:
    void payAward();
};

}  // namespace zenvi::progress
