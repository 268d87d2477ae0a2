// The immediate scene change of a control.
#include "core/load_scene.h"

#include "platform/engine.h"

namespace zenvi::core {

void LoadScene::ScenLoad(std::string_view sceneName) { engine().loadScene(sceneName); }

}  // namespace zenvi::core
