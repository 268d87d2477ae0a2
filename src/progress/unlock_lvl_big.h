// UnlockLVLBig: opens a big puzzle for free once all 14 puzzles of its pack's list have been finished.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "progress/check_collection.h"
#include "progress/pack_catalogue.h"
#include "progress/unlock_lvl.h"

namespace zenvi::progress {

// Finished puzzles of the list a big puzzle needs before it opens.
inline constexpr int kBigPuzzleNeeds = 14;

class UnlockLVLBig final : public platform::ComponentOf<UnlockLVLBig> {
  public:
    static constexpr std::string_view kClassName = "UnlockLVLBig";
    using ComponentOf::ComponentOf;

    platform::Ref<CheckCollection> checkCollection;  // its Collection names the pack
    ModeGame GameMode = ModeGame::EasyGame;         // which of the pack's lists counts
    std::vector<std::string> idLvlPuzzle;           // that list's 14 puzzle keys
    platform::Ref<UnlockLVL> ULVL;                  // the big puzzle's level button, here or below

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    // Runs when created, before any lock display of the scene starts, so the button sees the result.
    void onCreate() override;
};

}  // namespace zenvi::progress
