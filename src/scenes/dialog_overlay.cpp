// The dialog: a dimmed screen that takes every press, a panel with the title, the message and one button.
#include "scenes/dialog_overlay.h"

#include <algorithm>
#include <string>

#include "platform/path_wrap.h"
#include "platform/scene.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "scenes/style.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kPanelWidthShare = 0.85f;  // of the screen's narrow side
constexpr float kMinPanelHeight = 620.0f;
constexpr float kTextInset = 70.0f;
constexpr float kTitleBand = 150.0f;      // from the panel's top edge to the message
constexpr float kButtonsBand = 56.0f;     // below the lowest button
constexpr float kMessageGap = 48.0f;      // between the message and the buttons
constexpr float kLineHeight = 1.25f;      // of the font size, for one line of the message
// The dialog is built before the font draws it: a character is taken to be this wide (of the font size),
// more than the widest digits and letters of a path, so that no line the wrap makes is wider than planned.
constexpr float kCharacterWidth = 0.64f;

int estimatedWidth(std::string_view text, float fontPixels) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += platform::decodeUtf8(text, at).length) ++characters;
    return static_cast<int>(static_cast<float>(characters) * fontPixels * kCharacterWidth + 0.5f);
}

std::size_t lineCount(std::string_view text) { return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// The message, the title above it and one or two buttons below, the panel as tall as they need.
SceneObject& buildDialog(platform::Scene& scene, Style& style, const platform::DialogRequest& request) {
    const platform::Screen& screen = scene.engine().screen();
    const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    const Vec2 centre{size.x * 0.5f, size.y * 0.5f};
    SceneObject& root = style.canvas(scene, std::string(kDialogObjectName), kDialogSortingOrder);
    style.overlay(root, "Dim", size);  // in the way of every press below it
    const float width = std::min(size.x, size.y) * kPanelWidthShare;
    const float textWidth = width - 2.0f * kTextInset;
    const float bodyPixels = fontSize(TextSize::Body);
    const std::string message = platform::wrapKeepingPaths(
        request.message, textWidth, [bodyPixels](std::string_view text) { return estimatedWidth(text, bodyPixels); });
    const float messageHeight = static_cast<float>(lineCount(message)) * bodyPixels * kLineHeight;
    const bool withAction = !request.actionLabel.empty();
    const float buttonsHeight = metrics::buttonHeight * (withAction ? 2.0f : 1.0f) + (withAction ? metrics::spacing : 0.0f);
    const float height =
        std::max(kMinPanelHeight, kTitleBand + messageHeight + kMessageGap + buttonsHeight + kButtonsBand);
    SceneObject& panel = style.panel(root, "Panel", centre, {width, height}).sceneObject();
    const float top = height * 0.5f;
    style.label(panel, "Title", {0.0f, top - 90.0f}, request.title, TextSize::Heading, palette::text, {textWidth, 90.0f});
    const float messageTop = top - kTitleBand;
    style.label(panel, "Message", {0.0f, messageTop - messageHeight * 0.5f}, message, TextSize::Body, palette::muted,
                {textWidth, messageHeight});
    float buttonY = -top + kButtonsBand + metrics::buttonHeight * 0.5f;
    ButtonParts dismiss = style.button(panel, std::string(kDialogDismissName), {0.0f, buttonY},
                                       {metrics::buttonWidth, metrics::buttonHeight}, request.dismissLabel,
                                       withAction ? ButtonKind::Secondary : ButtonKind::Primary);
    dismiss.button->addListener([&root] { root.destroy(); });
    if (withAction) {
        buttonY += metrics::buttonHeight + metrics::spacing;
        ButtonParts action = style.button(panel, std::string(kDialogActionName), {0.0f, buttonY},
                                          {metrics::buttonWidth, metrics::buttonHeight}, request.actionLabel);
        action.button->addListener([&root, run = request.action] {
            if (run) run();
            root.destroy();
        });
    }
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
