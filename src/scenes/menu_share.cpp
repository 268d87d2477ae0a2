/*
 * Lays out the main menu's row of sharing and store controls and its rate panel, and ties their
 * presses to menu components. In both builders the component is added to the object that holds the
 * buttons, and the listeners call it through a captured reference, so it has to last as long as
 * those buttons. The row's listeners only call a component; the panel's hide the panel's root, and
 * the rating one calls its component first.
 */
#include "scenes/menu_share.h"

#include <functional>
#include <string>
#include <utility>

#include "menu/rate_us.h"
#include "menu/share_puzzle.h"
#include "menu/url_open.h"
#include "platform/widgets.h"
#include "scenes/menu_panels.h"
#include "scenes/scene_texts.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Between neighbouring centres: the factors -1.5, -0.5, 0.5 and 1.5 put the four controls at x
// -345, -115, 115 and 345, symmetric about the row's centre.
constexpr float kRowSpacing = 230.0f;
constexpr float kCaptionBelow = 113.0f;  // clear of the control with the larger text too

// One round control with its caption; the press runs `action`.
void addRowControl(SceneObject& row, Style& style, std::string name, float x, Icon icon, std::string caption,
                   std::function<void()> action) {
    ButtonParts control = style.iconButton(row, name, {x, 0.0f}, icon, ButtonKind::Ghost);
    style.label(row, name + "Caption", {x, -kCaptionBelow}, std::move(caption), TextSize::Caption,
                palette::textOnPrimary);
    control.button->addListener(std::move(action));
}

}  // namespace

void addShareAndStoreRow(SceneObject& screen, Style& style, Vec2 centre) {
    SceneObject& row = screen.scene().createObject("ShareRow", &screen);
    // The controls and captions are placed relative to this point, so only the row knows `centre`.
    row.transform().setLocalPosition({centre.x, centre.y, 0.0f});
    auto& share = row.addComponent<menu::SharePuzzle>();
    auto& links = row.addComponent<menu::URLOpen>();
    addRowControl(row, style, "ShareText", -1.5f * kRowSpacing, Icon::Share,
                  textOf(row, text::MenuShareCaption), [&share] { share.ShareText(); });
    addRowControl(row, style, "ShareURL", -0.5f * kRowSpacing, Icon::Link, textOf(row, text::MenuLinkCaption),
                  [&share] { share.ShareURL(); });
    addRowControl(row, style, "Rate", 0.5f * kRowSpacing, Icon::Star, textOf(row, text::MenuRateCaption),
                  [&links] { links.Rateus(); });
    addRowControl(row, style, "MoreGames", 1.5f * kRowSpacing, Icon::Play,
                  textOf(row, text::MenuMoreGamesCaption), [&links] { links.PageDeveloper(); });
}

void addRatePrompt(platform::Scene& scene, SceneObject& panels, Style& style) {
    const ModalParts modal =
        addModal(panels, style, "RatePanel", {940.0f, 960.0f}, textOf(panels, text::MenuRateTitle));
    SceneObject& panel = *modal.panel;
    // A plain pointer for the listeners to copy: `modal` is a local and is gone by the time a
    // button is pressed.
    SceneObject* const root = modal.root;
    style.icon(panel, "Stars", {0.0f, 230.0f}, Icon::Star, 140.0f);
    style.label(panel, "Text", {0.0f, 90.0f}, textOf(panel, text::MenuRateText), TextSize::Body,
                palette::muted, {720.0f, 140.0f});
    auto& links = panel.addComponent<menu::URLOpen>();
    const Vec2 size{metrics::buttonWidth, metrics::buttonHeight};
    ButtonParts rate = style.button(panel, "RateNow", {0.0f, -80.0f}, size, textOf(panel, text::MenuRateNow));
    rate.button->addListener([&links, root] {
        links.Rateus();
        root->setActive(false);
    });
    ButtonParts later = style.button(panel, "Later", {0.0f, -240.0f}, {metrics::buttonWidth, 110.0f},
                                     textOf(panel, text::MenuRateLater), ButtonKind::Secondary);
    later.button->addListener([root] { root->setActive(false); });
    // The quietest choice: a glass button with ink of its own, since the glass's white ink vanishes on the panel.
    ButtonParts never = style.button(panel, "Never", {0.0f, -370.0f}, {metrics::buttonWidth, 90.0f},
                                     textOf(panel, text::MenuRateNever), ButtonKind::Ghost);
    never.label->setColor(palette::primaryDark);
    never.button->addListener([root] { root->setActive(false); });  // shown once is retired already
    modal.focus->startOn(*rate.button);
    // RateUs gets an object of its own, created without a parent, so the answers that switch the
    // root off do not switch off the component that shows it.
    scene.createObject("RateUs").addComponent<menu::RateUs>().RateUsObject = root;
}

}  // namespace zenvi::scenes
