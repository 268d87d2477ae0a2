/*
 * Follows an object to its scene and engine and takes the catalog from there at each call, so
 * builders need not hand one around; `textOf` copies the words into a string of its own.
 */
#include "scenes/scene_texts.h"

#include "platform/engine.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {

const platform::TextCatalog& textsOf(platform::Scene& scene) {
    return text::texts(scene.engine());
}

const platform::TextCatalog& textsOf(platform::SceneObject& object) {
    return textsOf(object.scene());
}

std::string textOf(platform::SceneObject& object, std::string_view id) {
    return std::string(textsOf(object).text(id));
}

std::string packNameOf(const platform::TextCatalog& texts, int pack) {
    return texts.format(text::PackName, {{"pack", std::to_string(pack)}});
}

}  // namespace zenvi::scenes
