// The dialog: a dimmed screen that takes every press, a panel with the title, the message and one button.
#include "scenes/dialog_overlay.h"

#include <algorithm>
#include <string>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "scenes/style.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kPanelWidthShare = 0.85f;  // of the screen's narrow side
constexpr float kPanelHeight = 620.0f;
constexpr float kTextInset = 70.0f;

SceneObject& buildDialog(platform::Scene& scene, Style& style, const platform::DialogRequest& request) {
    const platform::Screen& screen = scene.engine().screen();
    const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    const Vec2 centre{size.x * 0.5f, size.y * 0.5f};
    SceneObject& root = style.canvas(scene, std::string(kDialogObjectName), kDialogSortingOrder);
    style.overlay(root, "Dim", size);  // in the way of every press below it
    const float width = std::min(size.x, size.y) * kPanelWidthShare;
    SceneObject& panel = style.panel(root, "Panel", centre, {width, kPanelHeight}).sceneObject();
    const float textWidth = width - 2.0f * kTextInset;
    style.label(panel, "Title", {0.0f, kPanelHeight * 0.5f - 90.0f}, request.title, TextSize::Heading, palette::text,
                {textWidth, 90.0f});
    style.label(panel, "Message", {0.0f, 20.0f}, request.message, TextSize::Body, palette::muted, {textWidth, 260.0f});
    ButtonParts dismiss = style.button(panel, std::string(kDialogDismissName), {0.0f, -kPanelHeight * 0.5f + 100.0f},
                                       {metrics::buttonWidth, metrics::buttonHeight}, request.dismissLabel);
    dismiss.button->addListener([&root] { root.destroy(); });
    return root;
}

}  // namespace

void DialogOverlay::attach(platform::Engine& engine, GameAssets& assets) {
    engine_ = &engine;
    assets_ = &assets;
}

void DialogOverlay::present(const platform::DialogRequest& request) {
    if (engine_ == nullptr || assets_ == nullptr) return;
    if (SceneObject* const old = shown_.get()) old->destroy();
    shown_ = &buildDialog(engine_->scene(), assets_->style(), request);
}

}  // namespace zenvi::scenes
