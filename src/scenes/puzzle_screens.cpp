// The puzzle scenes' screens, built from the style; positions are design pixels of the scene's orientation.
#include "scenes/puzzle_screens.h"

#include <algorithm>
#include <string>
#include <utility>

#include "menu/share_puzzle.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "scenes/end_menu_motion.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::Vec2;

constexpr float kBarInset = 110.0f;  // from the top edge to the centre of the play bar's row

platform::SceneObject& child(platform::SceneObject& parent, std::string name, Vec2 position = {0.0f, 0.0f}) {
    platform::SceneObject& made = parent.scene().createObject(std::move(name), &parent);
    made.transform().setLocalPosition({position.x, position.y, 0.0f});
    return made;
}

// The text of an id in the player's language, as the widgets take it.
std::string words(const platform::SceneObject& anyObject, std::string_view id) {
    return std::string(text::texts(anyObject.scene().engine()).text(id));
}

// Where the end menu's parts sit, from the centre of its panel.
struct EndMenuLayout {
    Vec2 panelSize;
    Vec2 title;
    Vec2 time;
    Vec2 best;
    Vec2 newRecord;
    Vec2 moves;  // the moves against par
    Vec2 stars;  // the middle of the three stars
    Vec2 award;
    Vec2 next;
    Vec2 replay;
    Vec2 menu;
    Vec2 share;          // the centre of the row of share controls under the award
    Vec2 shareResult;    // the result card's button
    Vec2 shareResultAlone;  // the same without the award, above the share row in Next's place
    Vec2 thumbnail;     // the centre of the picture shown instead of the award
    float thumbnailBox;  // the side of the square that picture fits in
    Vec2 fold;           // the panel's top right corner
};

constexpr EndMenuLayout kPortraitMenu{{980, 1860}, {0, 800},    {0, 660},     {0, 405},    {0, 335},    {0, 560},
                                      {0, 480},    {0, 65},     {0, -615},    {-170, -800}, {170, -800}, {0, -272},
                                      {0, -442},   {0, -435},   {0, -40},     500,          {380, 800}};
constexpr EndMenuLayout kLandscapeMenu{{1560, 1040}, {0, 430},    {-400, 300},  {-400, 62},   {-400, 2},    {-400, 212},
                                       {-400, 134},  {330, 100},  {-400, -120}, {-570, -405}, {-230, -405}, {330, -240},
                                       {330, -410},  {330, -410}, {330, 80},    520,          {680, 430}};
constexpr Vec2 kShareResultSize{760.0f, 120.0f};
constexpr float kShareResultFont = 44.0f;  // the long label on one line, in the landscape column too
constexpr float kStarSize = 76.0f;

constexpr float kShareSpacing = 170.0f;
constexpr float kNoteStrip = 100.0f;  // the height a note under the thumbnail takes  // between the centres of the share controls

// Save, send the saved one, share now: the row's controls from left to right, bound to the menu's SharePuzzle.
menu::SharePuzzle& addShareRow(EndMenuParts& parts, platform::SceneObject& panel, Style& style, Vec2 centre) {
    platform::SceneObject& row = child(panel, "Share", centre);
    parts.saveShot = style.iconButton(row, "SaveScreenshot", {-kShareSpacing, 0.0f}, Icon::Save);
    parts.sendShot = style.iconButton(row, "ShareScreenshot", {0.0f, 0.0f}, Icon::Next);
    parts.shareShot = style.iconButton(row, "OneStepSharing", {kShareSpacing, 0.0f}, Icon::Share);
    auto& share = row.addComponent<menu::SharePuzzle>();
    parts.saveShot.button->addListener([&share] { share.SaveScreenshot(); });
    parts.sendShot.button->addListener([&share] { share.ShareScreenshot(); });
    parts.shareShot.button->addListener([&share] { share.OneStepSharing(); });
    return share;
}

constexpr Vec2 kUnfoldSize{340.0f, 130.0f};

// The row that stands in for the folded panel, where the play bar was: the way back to the panel on the left,
// and saving and sharing on the right, so that the screenshot shows the picture rather than the panel.
void addFoldedRow(EndMenuParts& parts, Style& style, Vec2 screen, menu::SharePuzzle& share) {
    const float row = screen.y - kBarInset;
    parts.folded = &child(*parts.root, "Folded");
    parts.unfold =
        style.button(*parts.folded, "UnfoldButton", {metrics::margin + kUnfoldSize.x * 0.5f, row},
                     kUnfoldSize, words(*parts.root, text::PuzzleEndUnfold), ButtonKind::Secondary);
    const ButtonParts save =
        style.iconButton(*parts.folded, "FoldedSave", {screen.x - kBarInset - 180.0f, row}, Icon::Save);
    const ButtonParts shareNow = style.iconButton(*parts.folded, "FoldedShare", {screen.x - kBarInset, row}, Icon::Share);
    save.button->addListener([&share] { share.SaveScreenshot(); });
    shareNow.button->addListener([&share] { share.OneStepSharing(); });
    parts.folded->setActive(false);
}

// Folding hides the panel and its dim layer together and shows the row instead; unfolding undoes it.
void wireFolding(const EndMenuParts& parts, platform::SceneObject& panel, platform::SceneObject& dim) {
    platform::SceneObject* const row = parts.folded;
    const auto show = [&panel, &dim, row](bool open) {
        panel.setActive(open);
        dim.setActive(open);
        row->setActive(!open);
    };
    parts.fold.button->addListener([show] { show(false); });
    parts.unfold.button->addListener([show] { show(true); });
}

// One award row: what it is for on the left, the number on the right.
platform::Text* awardRow(platform::SceneObject& parent, Style& style, std::string name, float y,
                         std::string_view what) {
    style.label(parent, name + "Label", {-200.0f, y}, words(parent, what), TextSize::Body, palette::muted);
    return &style.label(parent, std::move(name), {220.0f, y}, "0", TextSize::Heading, palette::text);
}

AwardParts addAward(platform::SceneObject& panel, Style& style, Vec2 centre, bool widePanel) {
    AwardParts parts;
    parts.root = &child(panel, "Coins", centre);
    // A heading's line is 95 pixels high, so rows 96 apart never touch.
    parts.win = awardRow(*parts.root, style, "WinCoins", 180.0f, text::PuzzleAwardWin);
    parts.noHint = awardRow(*parts.root, style, "FineCount", 84.0f, text::PuzzleAwardNoHints);
    parts.quick = awardRow(*parts.root, style, "FineTime", -12.0f, text::PuzzleAwardQuick);
    parts.sum = awardRow(*parts.root, style, "Summ", -108.0f, text::PuzzleAwardTotal);
    style.icon(*parts.root, "CoinIcon", {-80.0f, -212.0f}, Icon::Coin, metrics::iconSize);
    parts.balance = &style.label(*parts.root, "CoinsT", {60.0f, -212.0f}, "0", TextSize::Heading, palette::text);
    parts.motion = &addRewardPanelMotion(*parts.root, widePanel);
    parts.root->setActive(false);
    return parts;
}

}  // namespace

MovesParts addMovesAndStars(platform::SceneObject& parent, Style& style, Vec2 line, Vec2 stars, Vec2 lineBox,
                            TextSize size, float starSize) {
    MovesParts parts;
    parts.line = &style.label(parent, "MovesLine", line, "", size, palette::text, lineBox);
    platform::SceneObject& row = child(parent, "MovesStars", stars);
    if (starSize <= 0.0f) starSize = size == TextSize::Body ? kStarSize : kStarSize * 0.8f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 place{static_cast<float>(i - 1) * starSize * 1.2f, 0.0f};
        platform::Image& outline =
            style.icon(row, "Star" + std::to_string(i + 1), place, Icon::StarOutline, starSize, palette::muted);
        platform::SceneObject& filled = style.icon(outline.sceneObject(), "Earned", {}, Icon::Star, starSize).sceneObject();
        filled.setActive(false);
        parts.starsEarned.push_back(&filled);
    }
    return parts;
}

platform::SceneObject& addHelpScreen(platform::SceneObject& canvas, Style& style, const PictureSpot& spot,
                                     std::string howToPlay) {
    platform::Image& whole =
        style.picture(canvas, "ScreenHelp", spot.centre, spot.size, platform::Sprite::of(spot.picture));
    platform::SceneObject& help = whole.sceneObject();
    // Up to two lines under the picture, as wide as the picture or the portrait screen's margins allow. Where
    // the picture fills the screen's height (the big landscape puzzles), they lie on a dim band over its foot.
    const platform::Vec2 box{std::max(spot.size.x, 960.0f), fontSize(TextSize::Body) * 2.6f};
    const float foot = -spot.size.y * 0.5f;
    const bool roomBelow = spot.centre.y + foot >= box.y + 60.0f;
    const float textY = roomBelow ? foot - 40.0f - box.y * 0.5f : foot + box.y * 0.5f + 10.0f;
    if (!roomBelow) {
        platform::Image& band = style.picture(help, "HowToPlayBand", {0.0f, textY}, {spot.size.x, box.y + 20.0f}, {});
        band.setColor(palette::overlay);
        band.raycastTarget = false;
    }
    style.label(help, "HowToPlay", {0.0f, textY}, std::move(howToPlay), TextSize::Body, palette::textOnPrimary, box);
    return help;
}

PlayBarParts addPlayBar(platform::SceneObject& canvas, Style& style, Vec2 screen) {
    PlayBarParts parts;
    parts.root = &child(canvas, "PlayScreen");
    const float row = screen.y - kBarInset;
    parts.back = style.iconButton(*parts.root, "BackButton", {kBarInset, row}, Icon::Back, ButtonKind::Ghost);
    parts.clock = &style.label(*parts.root, "Timer", {screen.x * 0.5f, row}, "0:0", TextSize::Heading,
                               palette::textOnPrimary);
    parts.hint = style.iconButton(*parts.root, "PodskazkaOn", {screen.x - kBarInset - 180.0f, row}, Icon::Hint,
                                  ButtonKind::Primary);
    parts.hintCount = &style.label(*parts.hint.object, "HintCount", {56.0f, -56.0f}, "0", TextSize::Caption,
                                   palette::textOnPrimary, {48.0f, 44.0f});  // the badge's own room
    parts.pause = style.iconButton(*parts.root, "PauseButton", {screen.x - kBarInset, row}, Icon::Pause,
                                   ButtonKind::Secondary);
    return parts;
}

PauseCardParts addPauseCard(platform::SceneObject& canvas, Style& style, Vec2 screen) {
    PauseCardParts parts;
    parts.root = &child(canvas, "PauseMenu");
    style.overlay(*parts.root, "Dim", screen);
    platform::SceneObject& panel =
        style.panel(*parts.root, "Panel", {screen.x * 0.5f, screen.y * 0.5f}, {740.0f, 760.0f}).sceneObject();
    style.label(panel, "Title", {0.0f, 270.0f}, words(panel, text::PuzzlePauseTitle), TextSize::Title,
                palette::text);
    // Slimmer than the usual button, so that three fit on a card that stays clear of the landscape clock.
    const Vec2 size{metrics::buttonWidth, 130.0f};
    parts.resume =
        style.button(panel, "ResumeButton", {0.0f, 95.0f}, size, words(panel, text::PuzzlePauseResume));
    parts.restart = style.button(panel, "RestartButton", {0.0f, -85.0f}, size,
                                 words(panel, text::PuzzlePauseRestart), ButtonKind::Secondary);
    parts.toList = style.button(panel, "ToListButton", {0.0f, -265.0f}, size,
                                words(panel, text::PuzzlePauseToMenu), ButtonKind::Secondary);
    // Keys: the card opens on Resume; Escape, B, P and Start resume too.
    auto& focus = parts.root->addComponent<platform::FocusScope>();
    focus.startOn(*parts.resume.button);
    focus.back = parts.resume.button;
    focus.shortcuts = {{platform::NavigationMove::None, platform::KeyName::P, parts.resume.button},
                       {platform::NavigationMove::None, platform::KeyName::ButtonStart, parts.resume.button}};
    parts.root->setActive(false);
    return parts;
}

EndMenuParts addEndMenu(platform::SceneObject& canvas, Style& style, Vec2 screen, const EndMenuRequest& request) {
    const PictureSpot* const wholePicture = request.wholePicture;
    const PictureSpot* const thumbnail = request.thumbnail;
    const bool withAward = request.withAward;
    const bool landscape = screen.x > screen.y;
    const EndMenuLayout& at = landscape ? kLandscapeMenu : kPortraitMenu;
    EndMenuParts parts;
    parts.root = &child(canvas, "MenuEnd");
    if (wholePicture != nullptr)
        style.picture(*parts.root, "WholePicture", wholePicture->centre, wholePicture->size,
                      platform::Sprite::of(wholePicture->picture));
    platform::SceneObject& dim = style.overlay(*parts.root, "Dim", screen).sceneObject();
    platform::SceneObject& panel =
        style.panel(*parts.root, "Panel", {screen.x * 0.5f, screen.y * 0.5f}, at.panelSize).sceneObject();
    // A box just wider than the word, so that the fold button beside it stays clear.
    style.label(panel, "Title", at.title, words(panel, text::PuzzleEndTitle), TextSize::Title, palette::text,
                {580.0f, 146.0f});
    parts.fold = style.iconButton(panel, "FoldButton", at.fold, Icon::Close);
    // The finish turns the time white, so it sits on a teal badge.
    platform::SceneObject& badge =
        style.panel(panel, "TimeBadge", at.time, {360.0f, 110.0f}, buttonLook(ButtonKind::Primary)).sceneObject();
    parts.time = &style.label(badge, "TimerEnd", {0.0f, 0.0f}, "0:0", TextSize::Heading, palette::textOnPrimary);
    if (request.withRecord) {
        style.label(panel, "RecordLabel", {at.best.x - 130.0f, at.best.y},
                    words(panel, text::PuzzleEndBestLabel), TextSize::Body, palette::muted);
        parts.best = &style.label(panel, "Record", {at.best.x + 130.0f, at.best.y}, "", TextSize::Body, palette::text,
                                  {240.0f, 70.0f});
    }
    platform::Text& newRecord = style.label(panel, "NewRecord", at.newRecord, words(panel, text::PuzzleEndNewBest),
                                            TextSize::Body, palette::primaryDark);
    parts.newRecord = &newRecord.sceneObject();
    parts.newRecord->setActive(false);
    // In landscape the line keeps to its column, clear of the award's labels, even with three-digit counts.
    parts.moves = addMovesAndStars(panel, style, at.moves, at.stars, {landscape ? 500.0f : 760.0f, 70.0f},
                                   landscape ? TextSize::Caption : TextSize::Body);
    parts.replay = style.iconButton(panel, "ReplayButton", at.replay, Icon::Replay);
    parts.menu = style.iconButton(panel, "MenuButton", at.menu, Icon::Menu);
    if (thumbnail != nullptr) {
        // A note takes a strip off the bottom of the thumbnail's square.
        const float noteStrip = request.note.empty() ? 0.0f : kNoteStrip;
        const float box = at.thumbnailBox - noteStrip;
        const Vec2 centre{at.thumbnail.x, at.thumbnail.y + noteStrip * 0.5f};
        const float fit = std::min(box / thumbnail->size.x, box / thumbnail->size.y);
        style.picture(panel, "Thumbnail", centre, Vec2{thumbnail->size.x * fit, thumbnail->size.y * fit},
                      platform::Sprite::of(thumbnail->picture));
        if (!request.note.empty())
            style.label(panel, "Note", {at.thumbnail.x, at.thumbnail.y - at.thumbnailBox * 0.5f + noteStrip * 0.5f},
                        request.note, TextSize::Caption, palette::muted, {at.thumbnailBox + 200.0f, noteStrip});
    }
    if (withAward) {
        parts.award = addAward(panel, style, at.award, landscape);
        parts.next = style.button(panel, "NextButton", at.next, {metrics::buttonWidth, metrics::buttonHeight},
                                  words(panel, text::PuzzleEndNext));
        parts.nextMotion = &addNextButtonMotion(*parts.next.object);
    }
    // Without the award its Next place is free for the share row.
    menu::SharePuzzle& share = addShareRow(parts, panel, style, withAward ? at.share : at.next);
    parts.shareResult =
        style.button(panel, "ShareResult", withAward ? at.shareResult : at.shareResultAlone, kShareResultSize,
                     words(panel, text::PuzzleEndShareResult), ButtonKind::Secondary);
    if (parts.shareResult.label != nullptr) parts.shareResult.label->fontSize = kShareResultFont;
    addFoldedRow(parts, style, screen, share);
    wireFolding(parts, panel, dim);
    parts.touchGuard = &addEndMenuEntrance(*parts.root, style, screen, {screen.x * 0.5f, screen.y * 0.5f}, withAward);
    // Keys start on Next (once it shows), else Replay; Escape goes to the menu, as the menu button does.
    auto& focus = parts.root->addComponent<platform::FocusScope>();
    if (withAward) focus.startOn(*parts.next.button);
    focus.startOn(*parts.replay.button).startOn(*parts.unfold.button);
    focus.back = parts.menu.button;
    parts.root->setActive(false);
    return parts;
}

}  // namespace zenvi::scenes
