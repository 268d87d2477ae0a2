// UnlockLVL: a level button, which shows the level's lock and on a press plays, offers or sends to the pack lock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/widgets.h"
#include "progress/level_price.h"
#include "progress/lvl_unlock.h"

namespace zenvi::progress {

class UnlockLVL final : public platform::ComponentOf<UnlockLVL> {
  public:
    static constexpr std::string_view kClassName = "UnlockLVL";
    using ComponentOf::ComponentOf;

    bool isBigPuzzle = false;
    std::string keyName = "LVL1";    // the level's unlock id
    std::string LoadName = "1-2x2";  // the puzzle key, which names the puzzle's scene
    platform::Ref<platform::Image> ImagePuzzle;  // the level's picture; its object carries a button too
    progress::Price price;
    platform::Ref<LVLUnlock> LVLUnlockButton;  // the panel this button offers its level on
    std::int32_t LockLVL = 0;                 // last read under keyName
    platform::Ref<platform::Button> image1;   // made interactable when the button starts
    platform::Ref<platform::Button> image2;   // not used
    platform::Ref<platform::SceneObject> LockIcon;  // may be absent
    platform::Ref<platform::Button> Activated;      // this object's own button, found when it starts

    // The press: pack lock panel while the pack is closed, the offer while the level is locked and not
    // free, else the puzzle.
    void CheckUnlock();
    // The panel's announcement: the level named by key has just been opened.
    void OnGamePurchased(const std::string& key);

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onStart() override;

  private:
    void listen();
    void stopListening();
    platform::Button* pictureButton() const;

    // The handler added to a panel; a copied button has added none of its own yet.
    struct Listening {
        platform::SubscriptionToken token;
        platform::Ref<LVLUnlock> panel;
        Listening() = default;
        Listening(const Listening&) {}
        Listening& operator=(const Listening&) = delete;
    };
    Listening listening_;
};

}  // namespace zenvi::progress
