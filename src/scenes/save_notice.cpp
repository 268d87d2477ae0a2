// The save notice's texts, and the menu builder wrapped to show it once.
#include "scenes/save_notice.h"

#include <memory>
#include <string>
#include <utility>

#include "core/scene_names.h"
#include "platform/scene.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {

std::optional<SaveNotice> saveNotice(const platform::SaveOutcome& outcome) {
    using Kind = platform::SaveOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Opened: return std::nullopt;
        case Kind::SetAside: {
            const std::string kept = outcome.kept.string();
            const bool strayLog = kept.ends_with("-wal") || kept.ends_with("-journal");
            return SaveNotice{strayLog ? text::MenuSaveStrayLog : text::MenuSaveUnreadable, kept};
        }
        case Kind::ReadOnly:
            return SaveNotice{text::MenuSaveReadOnly, {}};
        case Kind::Busy:
            return SaveNotice{text::MenuSaveBusy, {}};
        case Kind::NoFile:
            return SaveNotice{text::MenuSaveNoFile, {}};
    }
    return std::nullopt;
}

platform::DialogRequest noticeDialog(const platform::TextCatalog& words, const SaveNotice& notice) {
    return {std::string(words.text(text::MenuSaveTitle)),
            words.format(notice.message, {{"path", notice.kept}}),
            std::string(words.text(text::MenuSaveDismiss))};
}

void showOnFirstMenu(platform::Engine& engine, platform::DialogPresenter& dialogs,
                     std::optional<SaveNotice> notice) {
    if (!notice) return;
    platform::SceneRegistry& registry = engine.sceneRegistry();
    const std::string menu(core::kMenuScene);
    auto pending = std::make_shared<std::optional<SaveNotice>>(std::move(notice));
    registry.add(menu, [build = registry.find(menu), pending, &engine, &dialogs](platform::Scene& scene) {
        build(scene);
        if (!*pending) return;
        // Worded now, in the language the save chose; presented at the start of the menu's first frame, once
        // the scene it goes over is the engine's.
        engine.mainThread().post(
            [&dialogs, request = noticeDialog(text::texts(engine), **pending)] { dialogs.present(request); });
        pending->reset();
    });
}

}  // namespace zenvi::scenes
