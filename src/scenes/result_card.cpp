// The result card, laid out as widgets and read back from the frame, band by band where the screen is shorter.
#include "scenes/result_card.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene.h"
#include "puzzle/move_counter.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr int kCanvasOrder = 1000;  // above every screen of the scene while it is read back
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
    SceneObject& panel = style.panel(root, "Panel", {0.0f, -20.0f}, {1000.0f, 1250.0f}).sceneObject();
    style.label(panel, "GameName", {0.0f, 555.0f}, "Zenvi Puzzles", TextSize::Title, palette::primaryDark);
    if (request.picture) {
        const Vec2 size{static_cast<float>(request.picture->width()), static_cast<float>(request.picture->height())};
        style.picture(panel, "Picture", {0.0f, 160.0f}, fitted(size, kPictureBox),
                      platform::Sprite::of(request.picture));
    }
    style.label(panel, "Where", {0.0f, -230.0f}, request.where, TextSize::Body, palette::muted, {900.0f, 70.0f});
    auto& card = canvas.addComponent<ResultCard>();  // on the canvas, which stays active to run the routine
    card.time = &style.label(panel, "Time", {0.0f, -320.0f}, "", TextSize::Heading, palette::text, {900.0f, 95.0f});
    card.moves = &style.label(panel, "Moves", {0.0f, -410.0f}, "", TextSize::Body, palette::text, {900.0f, 70.0f});
    SceneObject& stars = panel.scene().createObject("Stars", &panel);
    stars.transform().setLocalPosition({0.0f, -515.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        const Vec2 place{static_cast<float>(i - 1) * kStarSize * 1.2f, 0.0f};
        platform::Image& outline =
            style.icon(stars, "Star" + std::to_string(i + 1), place, Icon::StarOutline, kStarSize, palette::muted);
        SceneObject& filled = style.icon(outline.sceneObject(), "Earned", {}, Icon::Star, kStarSize).sceneObject();
        filled.setActive(false);
        card.starsEarned.emplace_back(filled);
    }
    return card;
}

}  // namespace

void ResultCard::Share() {
    if (making_ || !card) return;
    making_ = true;
    startRoutine(makeAndShare());
}

void ResultCard::fillIn() {
    if (platform::Text* const shown = time.get())
        shown->text = "Время " + (finishTime ? finishTime->text : std::string("0:0"));
    const puzzle::MoveCounter* const counter = puzzle::moveCounterOf(sceneObject().scene());
    if (platform::Text* const line = moves.get())
        line->text = counter != nullptr ? puzzle::movesLine(counter->moves, counter->par) : std::string();
    const std::int32_t earned = counter != nullptr ? counter->stars : 0;
    for (std::size_t i = 0; i < starsEarned.size(); ++i)
        if (SceneObject* const star = starsEarned[i].get()) star->setActive(static_cast<std::int32_t>(i) < earned);
}

// Each pass shows the card with the rows it still needs on the screen, bottom first, and copies them once drawn.
platform::Routine ResultCard::makeAndShare() {
    fillIn();
    SceneObject& shown = *card;
    shown.setActive(true);
    const int screenWidth = engine().screen().width();
    const int rows = std::min(engine().screen().height(), kResultCardHeight);
    const int left = (screenWidth - kResultCardWidth) / 2;
    platform::Texture picture(kResultCardWidth, kResultCardHeight);
    for (int done = 0; done < kResultCardHeight;) {
        const int offset = std::min(done, kResultCardHeight - rows);  // the card row at the screen's foot
        shown.transform().setPosition({static_cast<float>(screenWidth) * 0.5f,
                                       kCardSize.y * 0.5f - static_cast<float>(offset), 0.0f});
        co_await platform::WaitEndOfFrame{};
        const platform::Texture band = engine().renderer().readPixels({left, 0, kResultCardWidth, rows});
        for (int y = 0; y < rows && y < band.height(); ++y)
            for (int x = 0; x < kResultCardWidth && x < band.width(); ++x) picture.set(x, y + offset, band.at(x, y));
        done = offset + rows;
    }
    shown.setActive(false);
    making_ = false;
    platform::ShareSheet& sheet = *engine().services().shareSheet;
    lastCardPath = sheet.savePicture(picture, fileName);
    if (lastCardPath.empty()) {
        engine().log().info("The result card could not be kept; nothing was shared");
        co_return;
    }
    sheet.shareImage(lastCardPath, message, "");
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
    root.transform().setPosition({request.screen.x * 0.5f, kCardSize.y * 0.5f, 0.0f});
    ResultCard& card = layOut(canvas, root, style, request);
    card.card = &root;
    card.finishTime = menu.time;
    root.setActive(false);
    if (platform::Button* const button = menu.shareResult.button) button->addListener([&card] { card.Share(); });
    return card;
}

std::string packPuzzleWords(int pack, bool hard, int level) {
    return "Набор " + std::to_string(pack) + " · " + (hard ? "сложные" : "лёгкие") + " · уровень " +
           std::to_string(level);
}

}  // namespace zenvi::scenes
