// The dialog: a dimmed screen that takes every press, a panel with the title, the message and one button.
#include "scenes/dialog_overlay.h"

#include <algorithm>
#include <string>

#include "platform/focus_scope.h"
#include "platform/path_wrap.h"
#include "platform/scene.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "scenes/style.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kPanelWidthShare = 0.85f;  // of the screen's narrow side in portrait, of its width in landscape
constexpr float kWidestPanel = 1400.0f;    // a landscape screen's panel, for fewer lines on a short screen
constexpr float kButtonGap = 56.0f;        // between two buttons, clear of their lips and shadows
constexpr float kNarrowestButton = 500.0f;  // still holds "Открыть папку" with room on both sides
constexpr float kMinPanelHeight = 620.0f;
constexpr float kTextInset = 70.0f;
constexpr float kTitleBand = 150.0f;      // from the panel's top edge to the message
constexpr float kButtonsBand = 56.0f;     // below the lowest button
constexpr float kMessageGap = 48.0f;      // between the message and the buttons
constexpr float kLineHeight = 1.25f;      // of the font size, for one line of the message
// The dialog is built before the font draws it, so widths are estimated on the generous side, in three
// classes of character (of the font size): no line the wrap makes comes out wider than planned.
constexpr float kNarrowWidth = 0.42f;   // i l j t f r and thin punctuation
constexpr float kWideWidth = 1.15f;     // m w M W and the widest Cyrillic letters
constexpr float kCharacterWidth = 0.66f;  // everything else, digits and capitals included
constexpr std::string_view kNarrow = "iljtfr.,:;'!|/-()[] ";
constexpr std::u32string_view kWide = U"mwMWмшщжюыфМШЩЖЮЫФ@%";

float characterWidth(char32_t c) {
    if (c < 0x80 && kNarrow.find(static_cast<char>(c)) != std::string_view::npos) return kNarrowWidth;
    return kWide.find(c) != std::u32string_view::npos ? kWideWidth : kCharacterWidth;
}

int estimatedWidth(std::string_view text, float fontPixels) {
    float ems = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Step step = platform::decodeUtf8(text, at);
        ems += characterWidth(step.codePoint);
        at += step.length;
    }
    return static_cast<int>(ems * fontPixels + 0.5f);
}

std::size_t lineCount(std::string_view text) { return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Where the buttons go: one centred; two side by side where the panel is wide enough, else stacked with
// the action above.
struct ButtonLayout {
    bool twoButtons = false;
    bool sideBySide = false;
    float buttonWidth = metrics::buttonWidth;
    float height = metrics::buttonHeight;  // of the buttons' band
};

ButtonLayout buttonLayout(bool withAction, float textWidth) {
    ButtonLayout layout;
    layout.twoButtons = withAction;
    if (!withAction) return layout;
    const float halfWidth = (textWidth - kButtonGap) * 0.5f;
    layout.sideBySide = halfWidth >= kNarrowestButton;
    layout.buttonWidth = layout.sideBySide ? std::min(metrics::buttonWidth, halfWidth) : metrics::buttonWidth;
    layout.height = layout.sideBySide ? metrics::buttonHeight : 2.0f * metrics::buttonHeight + kButtonGap;
    return layout;
}

// The dismiss button, and the action's beside or above it; both close the dialog. Keys start on the action,
// and Escape dismisses.
void addButtons(SceneObject& root, SceneObject& panel, Style& style, const platform::DialogRequest& request,
                const ButtonLayout& layout, float bottom) {
    auto& focus = root.addComponent<platform::FocusScope>();
    const Vec2 buttonSize{layout.buttonWidth, metrics::buttonHeight};
    const float rowY = bottom + kButtonsBand + metrics::buttonHeight * 0.5f;
    const float sideX = layout.sideBySide ? (layout.buttonWidth + kButtonGap) * 0.5f : 0.0f;
    ButtonParts dismiss = style.button(panel, std::string(kDialogDismissName), {-sideX, rowY}, buttonSize,
                                       request.dismissLabel,
                                       layout.twoButtons ? ButtonKind::Secondary : ButtonKind::Primary);
    dismiss.button->addListener([&root] { root.destroy(); });
    focus.back = dismiss.button;
    if (!layout.twoButtons) {
        focus.startOn(*dismiss.button);
        return;
    }
    const Vec2 at = layout.sideBySide ? Vec2{sideX, rowY} : Vec2{0.0f, rowY + metrics::buttonHeight + kButtonGap};
    ButtonParts action = style.button(panel, std::string(kDialogActionName), at, buttonSize, request.actionLabel);
    action.button->addListener([&root, run = request.action] {
        if (run) run();
        root.destroy();
    });
    focus.startOn(*action.button);
}

// The message broken into lines that fit the width, paths broken after their slashes.
std::string wrappedMessage(const std::string& message, float textWidth) {
    const float bodyPixels = fontSize(TextSize::Body);
    return platform::wrapKeepingPaths(message, textWidth,
                                      [bodyPixels](std::string_view text) { return estimatedWidth(text, bodyPixels); });
}

// The title, the message below it and the buttons at the bottom, the panel as tall as they need.
SceneObject& buildDialog(platform::Scene& scene, Style& style, const platform::DialogRequest& request) {
    const platform::Screen& screen = scene.engine().screen();
    const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    SceneObject& root = style.canvas(scene, std::string(kDialogObjectName), kDialogSortingOrder);
    style.overlay(root, "Dim", size);  // in the way of every press below it
    const float width =
        std::min(size.x * kPanelWidthShare, std::max(std::min(size.x, size.y) * kPanelWidthShare, kWidestPanel));
    const float textWidth = width - 2.0f * kTextInset;
    const std::string message = wrappedMessage(request.message, textWidth);
    const float messageHeight = static_cast<float>(lineCount(message)) * fontSize(TextSize::Body) * kLineHeight;
    const ButtonLayout buttons = buttonLayout(!request.actionLabel.empty(), textWidth);
    const float height =
        std::max(kMinPanelHeight, kTitleBand + messageHeight + kMessageGap + buttons.height + kButtonsBand);
    SceneObject& panel = style.panel(root, "Panel", {size.x * 0.5f, size.y * 0.5f}, {width, height}).sceneObject();
    const float top = height * 0.5f;
    style.label(panel, "Title", {0.0f, top - 90.0f}, request.title, TextSize::Heading, palette::text, {textWidth, 90.0f});
    style.label(panel, "Message", {0.0f, top - kTitleBand - messageHeight * 0.5f}, message, TextSize::Body,
                palette::muted, {textWidth, messageHeight});
    addButtons(root, panel, style, request, buttons, -top);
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
