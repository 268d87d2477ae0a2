// Displays that follow the saved state while their scene runs, so that what a purchase changes shows at once:
// the balance, a pack card's lock and caption, a level's lock sign. The menu's own checks read the save only
// when they are created or start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/unlock_lvl.h"

namespace zenvi::progress {

// Shows the saved coin balance in its text whenever the balance changes.
class BalanceFollow final : public platform::ComponentOf<BalanceFollow> {
  public:
    static constexpr std::string_view kClassName = "BalanceFollow";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Text> coinsT;

    void visitFields(platform::FieldVisitor& v) override { v.field("coinsT", coinsT); }
    // The save changes only in frames: nothing is due while the text shows the balance.
    double nextChangeTime() const override;

  protected:
    void onFrame() override;

  private:
    std::optional<std::int32_t> shown_;
};

// Once the pack key holds 1: shows the card's open face (its name and total) and hides its lock.
class PackCardFollow final : public platform::ComponentOf<PackCardFollow> {
  public:
    static constexpr std::string_view kClassName = "PackCardFollow";
    using ComponentOf::ComponentOf;

    std::string PackKey;
    platform::Ref<platform::SceneObject> Open;
    platform::Ref<platform::SceneObject> Lock;  // none for a pack that is never locked

    void visitFields(platform::FieldVisitor& v) override;
    double nextChangeTime() const override;

  protected:
    void onFrame() override;
};

// Once the level's unlock id holds 1: hides the level button's lock sign, as its lock display would at the
// next start of the scene. A big puzzle bought with coins opens a second level that hears no announcement.
class LevelLockFollow final : public platform::ComponentOf<LevelLockFollow> {
  public:
    static constexpr std::string_view kClassName = "LevelLockFollow";
    using ComponentOf::ComponentOf;

    platform::Ref<UnlockLVL> level;

    void visitFields(platform::FieldVisitor& v) override { v.field("level", level); }
    double nextChangeTime() const override;

  protected:
    void onFrame() override;
};

}  // namespace zenvi::progress
