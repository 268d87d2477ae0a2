// The save notice's texts, and the menu builder wrapped to show it once.
#include "scenes/save_notice.h"

#include <memory>
#include <string>
#include <utility>

#include "core/scene_names.h"
#include "platform/scene.h"

namespace zenvi::scenes {
namespace {

constexpr const char* kTitle = "Сохранение";
constexpr const char* kDismiss = "Понятно";
constexpr const char* kNotSaved = " Прогресс этой игры не запишется.";

std::string setAsideText(const std::filesystem::path& kept) {
    if (kept.string().ends_with("-wal") || kept.string().ends_with("-journal"))
        return "Рядом с сохранением лежал чужой журнал. Игра его не тронула и отложила: " + kept.string() +
               ". Прогресс на месте.";
    return "Файл сохранения не читался, и игра начала новое сохранение. Прежний файл лежит рядом: " + kept.string() + ".";
}

}  // namespace

std::optional<platform::DialogRequest> saveNotice(const platform::SaveOutcome& outcome) {
    using Kind = platform::SaveOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Opened: return std::nullopt;
        case Kind::SetAside: return platform::DialogRequest{kTitle, setAsideText(outcome.kept), kDismiss};
        case Kind::ReadOnly:
            return platform::DialogRequest{kTitle, std::string("Файл сохранения или его папка открыты только для чтения.") + kNotSaved, kDismiss};
        case Kind::Busy:
            return platform::DialogRequest{kTitle, std::string("Сохранение занято другой копией игры, эта играет без него.") + kNotSaved,
                                           kDismiss};
        case Kind::NoFile:
            return platform::DialogRequest{kTitle, std::string("Файл сохранения открыть не удалось, игра идёт без него.") + kNotSaved,
                                           kDismiss};
    }
    return std::nullopt;
}

void showOnFirstMenu(platform::Engine& engine, platform::DialogPresenter& dialogs,
                     std::optional<platform::DialogRequest> notice) {
    if (!notice) return;
    platform::SceneRegistry& registry = engine.sceneRegistry();
    const std::string menu(core::kMenuScene);
    auto pending = std::make_shared<std::optional<platform::DialogRequest>>(std::move(notice));
    registry.add(menu, [build = registry.find(menu), pending, &engine, &dialogs](platform::Scene& scene) {
        build(scene);
        if (!*pending) return;
        // Presented at the start of the menu's first frame, once the scene it goes over is the engine's.
        engine.mainThread().post([&dialogs, request = std::move(**pending)] { dialogs.present(request); });
        pending->reset();
    });
}

}  // namespace zenvi::scenes
