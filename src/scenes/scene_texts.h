// The player's texts as the scene builders reach them: through any object of the scene, in the engine's
// language.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_catalog.h"

namespace zenvi::scenes {

const platform::TextCatalog& textsOf(platform::Scene& scene);
const platform::TextCatalog& textsOf(platform::SceneObject& object);
// The text of an id, as a label takes it.
std::string textOf(platform::SceneObject& object, std::string_view id);
// A pack's name ("Набор 5"), on its card, its page and its win panel alike.
std::string packNameOf(const platform::TextCatalog& texts, int pack);

}  // namespace zenvi::scenes
