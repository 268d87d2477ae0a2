// Builds the crop screen: the waiting picture with the frame over it, the check's verdict, the frame's
// buttons, the grids and "Играть", which stores the cut picture and plays it.
#include "scenes/own_crop_scene.h"

#include <string>
#include <vector>

#include "core/ping_load.h"
#include "menu/screen_orientation.h"
#include "own/crop_copies.h"
#include "own/own_grid.h"
#include "own/own_pictures.h"
#include "own/picture_store.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "scenes/game_assets.h"
#include "scenes/menu_page.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/own_crop_control.h"
#include "scenes/own_scene_names.h"
#include "scenes/puzzle_scene_parts.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Canvas y grows upwards, so the rows below run down the screen as their values fall, from the
// picture at 1275 to the play button at 130. The scene gives CropView::fitted this centre and the
// box under it, and places the picture image on the same centre.
constexpr Vec2 kViewCentre{540.0f, 1275.0f};
constexpr Vec2 kViewBox{static_cast<float>(own::kCropViewWidth), static_cast<float>(own::kCropViewHeight)};
constexpr float kVerdictY = 790.0f;
constexpr float kFrameButtonsY = 610.0f;
constexpr float kRotateRowY = 455.0f;
constexpr float kSwapRowY = 315.0f;
constexpr float kPlayY = 130.0f;
constexpr Vec2 kGridButton{236.0f, 110.0f};
constexpr float kGridLabelSize = 34.0f;
constexpr float kNudge = 0.1f;       // of the frame's size, a press of an arrow
// Zooming out passes 1 / 1.15, about 0.87, so as factors one press each way cancels out.
constexpr float kZoomStep = 1.15f;   // a press of a zoom button
// A grid has one line fewer than it has tiles each way, so Rotate6x3 needs 5 + 2 while 8 × 4 needs
// 10. addOverlay makes its images once from these two counts, so a larger grid in kButtonOrder
// needs both raised.
constexpr int kMostLines = 7 + 3;    // 8 × 4
constexpr int kMostTiles = 8 * 4;

// Four buttons fill the upper row and the rest start the lower one. Index 5 gives 5 % 4 = 1, so x
// = 174 + 244 = 418 on the swap row. The split at four must match the order in kButtonOrder.
Vec2 gridButtonAt(int index) {
    const float x = 174.0f + static_cast<float>(index % 4) * 244.0f;
    return {x, index < 4 ? kRotateRowY : kSwapRowY};
}

// "Поворот 2×2", in the order the buttons stand: the rotate grids and the jigsaw, then the swap grids.
constexpr own::OwnGrid kButtonOrder[] = {own::OwnGrid::Rotate2x2, own::OwnGrid::Rotate3x3, own::OwnGrid::Rotate6x3,
                                         own::OwnGrid::Jigsaw5x3, own::OwnGrid::Swap3x3,   own::OwnGrid::Swap4x4,
                                         own::OwnGrid::Swap8x4};

// The rectangle starts hidden, one unit wide and high, until the control lays it out. It takes no
// pointer hits, because a press on the frame has to reach the picture underneath, whose object
// carries the control.
platform::Image& plainRect(SceneObject& parent, Style& style, std::string name, platform::Color color) {
    platform::Image& image = style.picture(parent, std::move(name), {0.0f, 0.0f}, {1.0f, 1.0f}, {});
    image.setColor(color);
    image.raycastTarget = false;
    image.sceneObject().setActive(false);
    return image;
}

CropOverlay addOverlay(SceneObject& parent, Style& style) {
    CropOverlay overlay;
    for (int i = 0; i < 4; ++i) overlay.dims.emplace_back(&plainRect(parent, style, "Dim" + std::to_string(i + 1), rgb(0x05070D, 0.6f)));
    for (int i = 0; i < kMostTiles; ++i)
        overlay.marks.emplace_back(&plainRect(parent, style, "Mark" + std::to_string(i + 1), rgb(0xE04E55, 0.5f)));
    for (int i = 0; i < kMostLines; ++i)
        overlay.lines.emplace_back(&plainRect(parent, style, "Line" + std::to_string(i + 1), rgb(0xFFFFFF, 0.7f)));
    for (int i = 0; i < 4; ++i) overlay.borders.emplace_back(&plainRect(parent, style, "Border" + std::to_string(i + 1), palette::textOnPrimary));
    return overlay;
}

// The labels start empty and the control writes them. The highlight and gridButtons stay unset
// here; addGridButtons fills them in later.
CropReadout addReadout(SceneObject& canvas, Style& style) {
    CropReadout readout;
    style.panel(canvas, "VerdictPanel", {540.0f, kVerdictY}, {1000.0f, 190.0f}, tagLook()).raycastTarget = false;
    readout.verdict = &style.label(canvas, "Verdict", {540.0f, kVerdictY + 50.0f}, "", TextSize::Body, palette::success, {960.0f, 64.0f});
    readout.advice = &style.label(canvas, "Advice", {540.0f, kVerdictY - 10.0f}, "", TextSize::Caption, palette::textOnPrimary,
                                  {960.0f, 50.0f});
    readout.suggestion = &style.label(canvas, "Suggestion", {540.0f, kVerdictY - 62.0f}, "", TextSize::Caption, palette::accent,
                                      {960.0f, 50.0f});
    return readout;
}

// The frame's buttons, for a mouse without a wheel, and for keys and pads: arrows move it, − and + zoom.
struct FrameButtons {
    ButtonParts zoomOut;
    ButtonParts zoomIn;
};

FrameButtons addFrameButtons(SceneObject& canvas, Style& style, OwnCropControl& control) {
    struct Move {
        const char* name;
        const char* label;
        float x;
        void (*act)(OwnCropControl&);
    };
    // The table is static and its lambdas capture nothing, so each converts to a plain function
    // pointer. The nudge's y runs down the picture, opposite to the canvas: up is -kNudge. The
    // zoom buttons must stay first and last, since the return below picks them by position.
    static constexpr Move kMoves[] = {
        {"ZoomOut", "−", 120.0f, [](OwnCropControl& c) { c.zoomBy(1.0f / kZoomStep); }},
        {"Left", "←", 330.0f, [](OwnCropControl& c) { c.nudge(-kNudge, 0.0f); }},
        {"Up", "↑", 470.0f, [](OwnCropControl& c) { c.nudge(0.0f, -kNudge); }},
        {"Down", "↓", 610.0f, [](OwnCropControl& c) { c.nudge(0.0f, kNudge); }},
        {"Right", "→", 750.0f, [](OwnCropControl& c) { c.nudge(kNudge, 0.0f); }},
        {"ZoomIn", "+", 960.0f, [](OwnCropControl& c) { c.zoomBy(kZoomStep); }},
    };
    std::vector<ButtonParts> made;
    for (const Move& each : kMoves) {
        ButtonParts button = style.button(canvas, std::string("Frame") + each.name, {each.x, kFrameButtonsY}, {120.0f, 110.0f},
                                          each.label, ButtonKind::Secondary);
        // The function pointer is copied into the listener, but the control is held by reference,
        // so it has to live as long as the buttons do.
        button.button->addListener([&control, act = each.act] { act(control); });
        made.push_back(button);
    }
    return {made.front(), made.back()};
}

void addGridButtons(SceneObject& canvas, Style& style, OwnCropControl& control) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    // The highlight starts behind button 1, Rotate3x3, which is also the control's initial grid;
    // change one and the other must follow. It is 22 units larger each way than a button, so a rim
    // of 11 shows on every side.
    SceneObject& highlight =
        style.panel(canvas, "GridChosen", gridButtonAt(1), kGridButton + Vec2{22.0f, 22.0f}, buttonLook(ButtonKind::Primary))
            .sceneObject();
    highlight.getComponent<platform::Image>()->raycastTarget = false;
    control.readout.highlight = &highlight;
    for (int i = 0; i < static_cast<int>(std::size(kButtonOrder)); ++i) {
        const own::OwnGrid grid = kButtonOrder[i];
        ButtonParts button = style.button(canvas, "Grid" + std::string(own::gridInfo(grid).id), gridButtonAt(i), kGridButton,
                                          ownGridTitle(words, grid), ButtonKind::Secondary);
        button.label->fontSize = kGridLabelSize;
        button.button->addListener([&control, grid] { control.choose(grid); });
        // Pairing each grid with its button object lets the control find where the highlight
        // belongs without knowing the button order.
        control.readout.gridButtons.emplace_back(grid, button.object);
    }
}

// Stores the cut picture and plays it; a refusal (a full collection, a full disk) is said where the verdict was.
void play(OwnCropControl& control, own::OwnPictures& pictures, platform::Engine& engine, core::PingLoad& loader) {
    own::PictureStore store(engine.store(), pictures.shelf());
    // The picture, grid and frame are all read from the control at the press, so what is stored
    // matches the frame as it stands then, whatever the verdict says.
    const own::PictureStore::Added added =
        store.add(control.gridPicture(), control.grid(), control.frame(), pictures.inbox().sourceName(), text::texts(engine));
    // Without an id there is no puzzle scene to load, so the screen stays open and the reason
    // replaces the verdict. The advice is emptied because it belonged to the verdict just
    // overwritten.
    if (!added.id) {
        if (platform::Text* const verdict = control.readout.verdict.get()) {
            verdict->text = added.error;
            verdict->setColor(palette::danger);
        }
        if (platform::Text* const advice = control.readout.advice.get()) advice->text.clear();
        return;
    }
    loader.Activate(ownPuzzleScene(*added.id));
}

void addNothingWaiting(SceneObject& canvas, Style& style) {
    style.label(canvas, "Nothing", {540.0f, 1100.0f}, std::string(text::texts(canvas.scene().engine()).text(text::OwnNothingWaiting)),
                TextSize::Heading, palette::textOnPrimary);
}

}  // namespace

// The top bar, the back action and the focus scope are set up before the inbox is looked at, so a
// player who arrives with nothing waiting can still leave.
void buildOwnCropScene(platform::Scene& scene, GameAssets& assets) {
    const platform::TextCatalog& words = text::texts(scene.engine());
    const MenuPage page = addMenuPage(scene, assets, std::string(words.text(text::OwnCropTitle)));
    Style& style = assets.style();
    core::PingLoad& loader = page.loader;
    SceneObject& canvas = page.canvas;
    const TopBar& bar = page.bar;
    hideBalance(bar);  // nothing here pays
    own::OwnPictures& pictures = assets.ownPictures();
    // Going back drops the waiting picture before the own pictures scene loads, so it is not still
    // waiting there.
    bar.back.button->addListener([&loader, &pictures] {
        pictures.inbox().clear();
        loader.Activate(kOwnPicturesScene);
    });
    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.back = bar.back.button;
    // The inbox keeps ownership; this pointer is only borrowed. Null means nothing is waiting, and
    // the scene then ends early with a message and no control.
    const own::RgbaPicture* const picture = pictures.inbox().peek();
    if (picture == nullptr) {
        addNothingWaiting(canvas, style);
        return;
    }

    // A dropped picture, or one read in the game's browser, brings its copy and view, made on the thread that
    // decoded it; any other is scaled here.
    std::shared_ptr<const own::CheckCopy> checkCopy = pictures.inbox().checkCopy();
    if (checkCopy == nullptr) checkCopy = std::make_shared<const own::CheckCopy>(own::checkCopyOf(*picture));
    std::shared_ptr<const platform::Texture> shown = checkCopy->view;
    // The view is tested separately, because a check copy can come without one. It is then made
    // here, during the scene's load, and counted.
    if (shown == nullptr) {
        shown = own::cropViewOf(*picture, *checkCopy);
        pictures.countViewMadeOnLoad();
    }
    // The image takes its size from the same fitted view that the control receives, so positions
    // the control works out in the view match what is on screen.
    const own::CropView view = own::CropView::fitted(picture->width, picture->height, kViewCentre, kViewBox);
    const platform::Rect rect = view.pictureRect();
    platform::Image& image = style.picture(canvas, "Picture", kViewCentre, {rect.width, rect.height}, platform::Sprite::of(shown));
    // The control sits on the picture's own object, so presses on the picture come to it.
    auto& control = image.sceneObject().addComponent<OwnCropControl>();
    control.inbox = &pictures.inbox();
    control.view = view;
    // Moved only now, since the lines above still read the copy to get or make the view.
    control.checkCopy = std::move(checkCopy);
    // The shelf's preparing ahead stands for having threads; where it doesn't, 0 makes the check
    // run when its verdict is due.
    control.checkThreads = assets.shelf().preparesAhead() ? 1 : 0;
    SceneObject& frame = scene.createObject("Frame", &canvas);
    control.overlay = addOverlay(frame, style);
    // This assigns the whole readout, so it must come before addGridButtons, which adds the
    // highlight and the grid buttons to it. In the other order they would be wiped.
    control.readout = addReadout(canvas, style);
    const FrameButtons frameButtons = addFrameButtons(canvas, style, control);
    addGridButtons(canvas, style, control);
    platform::Engine& engine = scene.engine();
    const ButtonParts start = style.button(canvas, "Play", {540.0f, kPlayY}, {metrics::buttonWidth, metrics::buttonHeight},
                                         std::string(words.text(text::OwnPlay)));
    start.button->addListener([&control, &pictures, &engine, &loader] { play(control, pictures, engine, loader); });
    focus.startOn(*start.button);
    // The shoulder buttons press the on-screen zoom buttons, so pads zoom by the same step as a
    // click.
    focus.shortcuts = {{platform::NavigationMove::None, platform::KeyName::LeftShoulder, frameButtons.zoomOut.button},
                       {platform::NavigationMove::None, platform::KeyName::RightShoulder, frameButtons.zoomIn.button}};
}

}  // namespace zenvi::scenes
