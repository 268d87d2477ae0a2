// The result card, laid out as widgets and drawn offscreen, so the player never sees it over the end menu.
#include "scenes/result_card.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/offscreen_capture.h"
#include "platform/scene.h"
#include "puzzle/move_counter.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr int kCanvasOrder = 1000;  // above every screen of the scene, were it ever shown
// Float copies of the integer size, so the layout and the area captured in Share() cannot drift
// apart.
constexpr Vec2 kCardSize{static_cast<float>(kResultCardWidth), static_cast<float>(kResultCardHeight)};
constexpr Vec2 kPictureBox{920.0f, 640.0f};
constexpr float kStarSize = 120.0f;

Vec2 fitted(Vec2 size, Vec2 box) {
    if (size.x <= 0.0f || size.y <= 0.0f) return box;
    const float scale = std::min(box.x / size.x, box.y / size.y);
    return {size.x * scale, size.y * scale};
}

// The card's parts around its centre: the name on top, the picture, then the words and the stars.
ResultCard& layOut(SceneObject& canvas, SceneObject& root, Style& style, const ResultCardRequest& request) {
    platform::Image& ground = style.picture(root, "Ground", {}, kCardSize, {});
    ground.setColor(palette::backgroundDeep);
    ground.raycastTarget = false;
    // Set 20 below the card's centre, the panel leaves 70 pixels of ground above it, 30 below and
    // 40 at either side.
    SceneObject& panel = style.panel(root, "Panel", {0.0f, -20.0f}, {1000.0f, 1250.0f}).sceneObject();
    style.label(panel, "GameName", {0.0f, 555.0f}, "Zenvi Puzzles", TextSize::Title, palette::primaryDark);
    // The other parts have fixed places, so a card without a picture keeps its layout with a gap
    // here.
    if (request.picture) {
        const Vec2 size{static_cast<float>(request.picture->width()), static_cast<float>(request.picture->height())};
        style.picture(panel, "Picture", {0.0f, 160.0f}, fitted(size, kPictureBox),
                      platform::Sprite::of(request.picture));
    }
    style.label(panel, "Where", {0.0f, -230.0f}, request.where, TextSize::Body, palette::muted, {900.0f, 70.0f});
    auto& card = canvas.addComponent<ResultCard>();  // on the canvas, which stays active to run the routine
    // Left empty here: fillIn() writes the words at each share, once there is a finish to tell of.
    card.time = &style.label(panel, "Time", {0.0f, -320.0f}, "", TextSize::Heading, palette::text, {900.0f, 95.0f});
    const MovesParts moves =
        addMovesAndStars(panel, style, {0.0f, -410.0f}, {0.0f, -515.0f}, {900.0f, 70.0f}, TextSize::Body, kStarSize);
    card.moves = moves.line;
    // Kept in the order given, since fillIn() lights them by index from the first.
    for (SceneObject* const star : moves.starsEarned) card.starsEarned.emplace_back(star);
    return card;
}

}  // namespace

// The card is drawn where it is laid out (centred across the screen, its foot on the screen's foot) into a
// frame of its own size, so it needs no showing and no frame passes before it is shared.
void ResultCard::Share() {
    SceneObject* const drawn = card.get();
    if (drawn == nullptr) return;
    // Must come before the capture, or the card would show the words and stars of the previous
    // share.
    fillIn();
    const platform::Vec3 centre = drawn->transform().position();
    // The area follows from the root's position: on a screen 1920 wide the centre is (960, 675),
    // so the area starts at (420, 0). A screen narrower than the card gives a negative left edge.
    const platform::PixelRect area{static_cast<int>(std::lround(centre.x - kCardSize.x * 0.5f)),
                                   static_cast<int>(std::lround(centre.y - kCardSize.y * 0.5f)), kResultCardWidth,
                                   kResultCardHeight};
    const platform::Texture picture = platform::captureSubtree(engine(), *drawn, area);
    platform::ShareSheet& sheet = *engine().services().shareSheet;
    // Overwritten at each share, so a failed save also clears the path of an earlier card.
    lastCardPath = sheet.savePicture(picture, fileName);
    if (lastCardPath.empty()) {
        engine().log().info("The result card could not be kept; nothing was shared");
        return;
    }
    sheet.shareImage(lastCardPath, message, "");
}

void ResultCard::fillIn() {
    const platform::TextCatalog& words = text::texts(engine());
    if (platform::Text* const shown = time.get())
        shown->text = words.format(text::PuzzleCardTime,
                                   {{"time", finishTime ? finishTime->text : std::string("0:0")}});
    // Looked up afresh at each share. A scene without a counter gets an empty moves line and no
    // stars.
    const puzzle::MoveCounter* const counter = puzzle::moveCounterOf(sceneObject().scene());
    if (platform::Text* const line = moves.get())
        line->text =
            counter != nullptr ? puzzle::movesLine(words, counter->moves, counter->par) : std::string();
    const std::int32_t earned = counter != nullptr ? counter->stars : 0;
    // Sets every star either way, so a replay that earns fewer hides the extra ones: with 2
    // earned, indexes 0 and 1 show and 2 is hidden.
    for (std::size_t i = 0; i < starsEarned.size(); ++i)
        if (SceneObject* const star = starsEarned[i].get()) star->setActive(static_cast<std::int32_t>(i) < earned);
}

void ResultCard::visitFields(platform::FieldVisitor& v) {
    v.field("card", card);
    v.field("finishTime", finishTime);
    v.field("time", time);
    v.field("moves", moves);
    platform::visitList(v, "starsEarned", starsEarned);
    v.field("fileName", fileName);
    v.field("message", message);
    v.field("lastCardPath", lastCardPath);
}

ResultCard& addResultCard(platform::Scene& scene, Style& style, const ResultCardRequest& request,
                          const EndMenuParts& menu) {
    SceneObject& canvas = style.canvas(scene, "ResultCardCanvas", kCanvasOrder);
    SceneObject& root = scene.createObject("ResultCard", &canvas);
    // Half the card's height puts its foot at y = 0, whatever the screen's height.
    root.transform().setPosition({request.screen.x * 0.5f, kCardSize.y * 0.5f, 0.0f});
    ResultCard& card = layOut(canvas, root, style, request);
    card.card = &root;
    card.finishTime = menu.time;
    // Read once here, while fillIn() looks its words up at each share.
    card.message = std::string(text::texts(scene.engine()).text(text::PuzzleCardMessage));
    // Only the root is hidden, not the canvas that carries the component.
    root.setActive(false);
    // The listener holds the card by reference, so the card has to live as long as the button can
    // be pressed.
    if (platform::Button* const button = menu.shareResult.button) button->addListener([&card] { card.Share(); });
    return card;
}

// The difficulty picks a whole phrase instead of filling in a word, so each translation can order
// its words freely. Both numbers are printed as given, with no offset added.
std::string packPuzzleWords(const platform::TextCatalog& texts, int pack, bool hard, int level) {
    return texts.format(hard ? text::PuzzleCardHardLevel : text::PuzzleCardEasyLevel,
                        {{"pack", std::to_string(pack)}, {"level", std::to_string(level)}});
}

}  // namespace zenvi::scenes
