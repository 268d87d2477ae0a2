// The player's notice that the save was set aside or that the game plays without one, shown once on the menu.
#pragma once

#include <optional>

#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/save_outcome.h"

namespace zenvi::scenes {

// The notice for what became of the save, or none when it is used as it is.
std::optional<platform::DialogRequest> saveNotice(const platform::SaveOutcome& outcome);

// Has the notice shown over the menu scene the first time it opens, and never again in this run. The
// engine, the presenter and the registry's menu builder must already exist.
void showOnFirstMenu(platform::Engine& engine, platform::DialogPresenter& dialogs,
                     std::optional<platform::DialogRequest> notice);

}  // namespace zenvi::scenes
