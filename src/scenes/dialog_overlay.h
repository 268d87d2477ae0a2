// Modal messages in the game's own look (alerts, the desktop's share confirmations), shown over whatever
// scene is loaded, above its screens and fades.
#pragma once

#include <string_view>

#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "scenes/game_assets.h"

namespace zenvi::scenes {

// Above the rewarded-video clip too, since a message can arrive while one plays.
inline constexpr int kDialogSortingOrder = 1100;
// The name of the dialog's root object in the scene, and of its dismiss control below it.
inline constexpr std::string_view kDialogObjectName = "SystemDialog";
inline constexpr std::string_view kDialogDismissName = "Dismiss";
// The second control, there when the message offers something to do (open the folder of a picture).
inline constexpr std::string_view kDialogActionName = "Action";

// Needs the engine and the game's style: attach() them once both exist; until then a message is only logged.
// A new message replaces one still shown. The dialog goes with its scene.
class DialogOverlay final : public platform::DialogPresenter {
  public:
    void attach(platform::Engine& engine, GameAssets& assets);
    void present(const platform::DialogRequest& request) override;

  private:
    platform::Engine* engine_ = nullptr;
    GameAssets* assets_ = nullptr;
    platform::Ref<platform::SceneObject> shown_;
};

}  // namespace zenvi::scenes
