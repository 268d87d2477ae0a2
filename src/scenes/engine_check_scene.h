// A small scene that exercises drawing, input and sound end to end: turned tiles, a hidden object,
// texts and buttons. Tools and tests aim at it by name.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio.h"
#include "platform/scene.h"

namespace zenvi::scenes {

class Style;

inline constexpr std::string_view kEngineCheckScene = "EngineCheck";

// Builds the scene; the press sound plays on every press of its counting button.
void buildEngineCheckScene(platform::Scene& scene, Style& style, std::shared_ptr<const platform::AudioClip> pressSound);

}  // namespace zenvi::scenes
