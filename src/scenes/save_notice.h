// The player's notice that the save was set aside or that the game plays without one, shown once on the menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/save_outcome.h"
#include "platform/text_catalog.h"

namespace zenvi::scenes {

// What the notice says, as a text id and the file it names, until it is shown in the player's language.
struct SaveNotice {
    std::string_view message;
    std::string kept;  // the file set aside; empty when the game plays without a save
};

// The notice for what became of the save, or none when it is used as it is.
std::optional<SaveNotice> saveNotice(const platform::SaveOutcome& outcome);
// The notice as the dialog shows it.
platform::DialogRequest noticeDialog(const platform::TextCatalog& words, const SaveNotice& notice);

// Has the notice shown over the menu scene the first time it opens, and never again in this run. The
// engine, the presenter and the registry's menu builder must already exist.
void showOnFirstMenu(platform::Engine& engine, platform::DialogPresenter& dialogs,
                     std::optional<SaveNotice> notice);

}  // namespace zenvi::scenes
