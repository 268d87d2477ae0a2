// The crop frame's input, layout and check.
#include "scenes/own_crop_control.h"

#include <algorithm>
#include <memory>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/transform.h"
#include "scenes/own_scene_names.h"
#include "scenes/style.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

constexpr float kBorder = 6.0f;  // the frame's edge, in screen pixels
constexpr float kLine = 3.0f;    // the lines between tiles
// How long the frame must rest before it is checked: the check of a large photo takes a few frames, so a
// wheel turned notch after notch or a row of zoom presses is checked once, at its end.
constexpr float kRestSeconds = 0.25f;
// From the check's start to its verdict on screen: time enough for its thread (30–45 ms for a large photo).
constexpr float kVerdictSeconds = 0.1f;

void place(const platform::Ref<platform::Image>& ref, platform::Rect rect) {
    platform::Image* const image = ref.get();
    if (image == nullptr) return;
    const bool shown = rect.width > 0.5f && rect.height > 0.5f;
    image->sceneObject().setActive(shown);
    if (!shown) return;
    image->size = {rect.width, rect.height};
    image->sceneObject().transform().setPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f});
}

void hide(const platform::Ref<platform::Image>& ref) {
    if (platform::Image* const image = ref.get()) image->sceneObject().setActive(false);
}

void setText(const platform::Ref<platform::Text>& ref, std::string text) {
    if (platform::Text* const label = ref.get()) label->text = std::move(text);
}

// The verdict's two halves, so that a long one takes two lines: before and after its dash.
std::pair<std::string, std::string> splitVerdict(const std::string& verdict) {
    const std::string dash = " — ";
    const std::size_t at = verdict.find(dash);
    if (at == std::string::npos) return {verdict, ""};
    return {verdict.substr(0, at), verdict.substr(at + dash.size())};
}

}  // namespace

void OwnCropControl::onStart() { choose(grid_); }

void OwnCropControl::choose(own::OwnGrid grid) {
    grid_ = grid;
    if (const own::RgbaPicture* const picture = source())
        frame_ = own::largestCentredCrop(picture->width, picture->height, grid);
    changed();
}

void OwnCropControl::nudge(float shareX, float shareY) {
    if (source() == nullptr) return;
    frame_ = own::panCrop(frame_, shareX * frame_.width, shareY * frame_.height, view.sourceWidth, view.sourceHeight);
    changed();
}

void OwnCropControl::zoomBy(float factor) {
    if (source() == nullptr) return;
    frame_ = own::zoomCrop(frame_, factor, frame_.x + frame_.width * 0.5f, frame_.y + frame_.height * 0.5f,
                           view.sourceWidth, view.sourceHeight);
    changed();
}

void OwnCropControl::onPointerDown(const platform::PointerEvent& event) { dragFrom_ = event.position; }

void OwnCropControl::onFrame() {
    const platform::Input& input = engine().input();
    if (dragFrom_ && input.pointerHeld()) {
        const platform::Vec2 now = input.pointerPosition();
        const platform::Vec2 move = view.toSourceMove(now - *dragFrom_);
        dragFrom_ = now;
        if (move.x != 0.0f || move.y != 0.0f) {
            frame_ = own::panCrop(frame_, move.x, move.y, view.sourceWidth, view.sourceHeight);
            changed();
        }
    } else {
        dragFrom_.reset();
    }
    const float zoom = input.zoomThisFrame();
    if (zoom != 1.0f && source() != nullptr && view.pictureRect().contains(input.zoomCentre())) {
        const platform::Vec2 about = view.toSource(input.zoomCentre());
        frame_ = own::zoomCrop(frame_, zoom, about.x, about.y, view.sourceWidth, view.sourceHeight);
        changed();
    }
    // The check waits for the frame to rest: not while it is dragged, nor while it keeps changing.
    const float now = engine().clock().time();
    if (checkDue_ && !dragFrom_ && now - changedAt_ >= kRestSeconds) startCheck();
    if (running_ && now >= running_->dueAt) finishCheck();
}

double OwnCropControl::nextChangeTime() const {
    if (dragFrom_) return platform::kChangesEveryFrame;
    if (running_) return static_cast<double>(running_->dueAt);
    return checkDue_ ? static_cast<double>(changedAt_ + kRestSeconds) : platform::kNoChangeDue;
}

void OwnCropControl::changed() {
    running_.reset();  // its verdict would be of a frame that is gone; its thread finishes it unseen
    checkDue_ = true;
    changedAt_ = engine().clock().time();
    layOut();
}

own::RgbaPicture OwnCropControl::gridPicture() const {
    const own::RgbaPicture* const picture = source();
    return picture != nullptr ? own::cropAndScale(*picture, frame_, grid_) : own::RgbaPicture{};
}

const own::Suitability& OwnCropControl::suitability() {
    if (checkDue_) startCheck();
    if (running_) finishCheck();
    return check_;
}

void OwnCropControl::startCheck() {
    checkDue_ = false;
    const std::shared_ptr<const own::RgbaPicture> photo = inbox != nullptr ? inbox->share() : nullptr;
    if (photo == nullptr) return;
    if (pool_ == nullptr) pool_ = std::make_shared<platform::WorkerPool>(checkThreads);
    auto result = std::make_shared<own::Suitability>();
    // Everything the job reads is its own: the photo and its copy shared, the frame, grid and words copied.
    auto job = [result, photo, copy = checkCopy, frame = frame_, grid = grid_, words = text::texts(engine())] {
        *result = own::checkSuitability(own::cutForCheck(*photo, *copy, frame, grid), grid, words);
    };
    running_ = RunningCheck{pool_->submit(std::move(job)), std::move(result), engine().clock().time() + kVerdictSeconds};
}

void OwnCropControl::finishCheck() {
    pool_->wait(running_->job);  // done long before on a thread; run here where there is none
    check_ = std::move(*running_->result);
    running_.reset();
    layOut();
    showReadout();
}

void OwnCropControl::layOut() {
    if (source() == nullptr) return;
    const platform::Rect picture = view.pictureRect();
    const platform::Rect frame = view.frameRect(frame_);
    const float frameTop = frame.y + frame.height;
    const float pictureTop = picture.y + picture.height;
    if (overlay.dims.size() == 4) {
        place(overlay.dims[0], {picture.x, frameTop, picture.width, pictureTop - frameTop});  // above
        place(overlay.dims[1], {picture.x, picture.y, picture.width, frame.y - picture.y});  // below
        place(overlay.dims[2], {picture.x, frame.y, frame.x - picture.x, frame.height});     // left
        place(overlay.dims[3], {frame.x + frame.width, frame.y, picture.x + picture.width - frame.x - frame.width, frame.height});
    }
    if (overlay.borders.size() == 4) {
        place(overlay.borders[0], {frame.x - kBorder, frameTop, frame.width + 2 * kBorder, kBorder});
        place(overlay.borders[1], {frame.x - kBorder, frame.y - kBorder, frame.width + 2 * kBorder, kBorder});
        place(overlay.borders[2], {frame.x - kBorder, frame.y, kBorder, frame.height});
        place(overlay.borders[3], {frame.x + frame.width, frame.y, kBorder, frame.height});
    }
    const own::OwnGridInfo& info = own::gridInfo(grid_);
    const float tileWidth = frame.width / static_cast<float>(info.columns);
    const float tileHeight = frame.height / static_cast<float>(info.rows);
    std::size_t line = 0;
    for (int c = 1; c < info.columns && line < overlay.lines.size(); ++c, ++line)
        place(overlay.lines[line], {frame.x + tileWidth * static_cast<float>(c) - kLine * 0.5f, frame.y, kLine, frame.height});
    for (int r = 1; r < info.rows && line < overlay.lines.size(); ++r, ++line)
        place(overlay.lines[line], {frame.x, frame.y + tileHeight * static_cast<float>(r) - kLine * 0.5f, frame.width, kLine});
    for (; line < overlay.lines.size(); ++line) hide(overlay.lines[line]);
    // The marks belong to the frame that was checked; a moved frame shows none until it is checked again.
    for (std::size_t i = 0; i < overlay.marks.size(); ++i) {
        const bool marked = !checkDue_ && i < check_.tiles.size() && check_.tiles[i].marked;
        if (!marked) {
            hide(overlay.marks[i]);
            continue;
        }
        const int column = static_cast<int>(i) % info.columns;
        const int row = static_cast<int>(i) / info.columns;
        place(overlay.marks[i], {frame.x + tileWidth * static_cast<float>(column),
                                 frameTop - tileHeight * static_cast<float>(row + 1), tileWidth, tileHeight});
    }
}

void OwnCropControl::showReadout() {
    const auto [verdict, advice] = splitVerdict(check_.verdict);
    setText(readout.verdict, verdict);
    if (platform::Text* const label = readout.verdict.get())
        label->setColor(check_.suitable ? palette::success : palette::accent);
    setText(readout.advice, advice);
    const platform::TextCatalog& words = text::texts(engine());
    setText(readout.suggestion, check_.suggested && *check_.suggested != grid_
                                    ? words.format(text::OwnSuggestion, {{"grid", ownGridTitle(words, *check_.suggested)}})
                                    : "");
    for (const auto& [grid, button] : readout.gridButtons) {
        platform::SceneObject* const target = button.get();
        platform::SceneObject* const highlight = readout.highlight.get();
        if (grid == grid_ && target != nullptr && highlight != nullptr)
            highlight->transform().setPosition(target->transform().position());
    }
}

void OwnCropControl::visitFields(platform::FieldVisitor& v) {
    v.field("frameX", frame_.x);
    v.field("frameY", frame_.y);
    v.field("frameWidth", frame_.width);
    v.field("frameHeight", frame_.height);
    v.field("suitable", check_.suitable);
    v.field("verdict", check_.verdict);
    v.field("markedCount", check_.markedCount);
}

}  // namespace zenvi::scenes
