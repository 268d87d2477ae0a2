// PuzzleHard: the cut happens after drawing, so the pieces are copies of the picture exactly as it was shown.
#include "puzzle/jigsaw_generator.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>
#include <optional>

#include "platform/box_collider.h"
#include "platform/engine.h"
#include "platform/screen_rect.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/move_counter.h"
#include "puzzle/par.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {

namespace {

constexpr float kFirstCutDelay = 1.0f;

void setShown(platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

platform::SceneObject* objectOf(platform::SpriteRenderer* renderer) {
    return renderer != nullptr ? &renderer->sceneObject() : nullptr;
}

}  // namespace

void PuzzleHard::onStart() {
    isWinner = false;
    startRoutine(NewGameLater());
}

platform::Routine PuzzleHard::NewGameLater() {
    co_await platform::WaitSeconds{kFirstCutDelay};
    NewGame();
}

void PuzzleHard::NewGame() {
    // A replay starts with a clear view: the win screen would hide the new pieces, and the cut below reads
    // back what is drawn over the picture.
    setShown(WInn.get(), false);
    setShown(objectOf(original.get()), true);
    Clear();
    startRoutine(Generate());
}

void PuzzleHard::Clear() {
    isWinner = false;
    keysHold_ = false;
    puzzleCounter = 0;
    // Hidden at once as well, so a cut in this frame reads the bare picture and not old pieces over it.
    for (const auto& child : sceneObject().children()) {
        child->setActive(false);
        child->destroy();
    }
    _puzzle = {};
    _puzzlePos = {};
}

platform::Routine PuzzleHard::Generate() {
    platform::SpriteRenderer* const picture = original.get();
    if (picture == nullptr || columns < 1 || lines < 1) {
        engine().log().info("PuzzleHard: no picture to cut");
        co_return;
    }
    const platform::Camera& camera = engine().camera();
    const platform::Screen& screen = engine().screen();
    const platform::Bounds bounds = picture->bounds();
    const platform::Vec3 lowerLeft = camera.worldToScreen(bounds.min);
    const platform::Vec3 upperRight = camera.worldToScreen({bounds.max.x, bounds.max.y, bounds.min.z});
    const JigsawCut cut = jigsawCut({lowerLeft.x, lowerLeft.y}, {upperRight.x, upperRight.y}, screen.width(),
                                    screen.height(), columns, lines);
    co_await platform::WaitEndOfFrame{};
    cutPieces(cut);
    setOutPieces(cut);
    setShown(objectOf(original.get()), false);
    handOverMoves();
}

void PuzzleHard::cutPieces(const JigsawCut& cut) {
    // The whole grid is read back once: a renderer that keeps no frame paints what is read, and one area
    // costs far less than a paint per piece.
    const platform::PixelRect grid = gridRect(cut, columns, lines);
    const platform::Texture shown = engine().renderer().readPixels(grid);
    for (std::int32_t row = 0; row < lines; ++row)
        for (std::int32_t column = 0; column < columns; ++column) {
            const platform::PixelRect cell = cellRect(cut, row, column);
            makePiece(cut, row, column,
                      platform::copyPixels(shown, {cell.x - grid.x, cell.y - grid.y, cell.width, cell.height}));
        }
}

void PuzzleHard::makePiece(const JigsawCut& cut, std::int32_t row, std::int32_t column, platform::Texture pixels) {
    assert(puzzleCounter == pieceIndex(row, column, columns));
    platform::Engine& engine = this->engine();
    const platform::Vec2 centre = cellCentre(cut, row, column);
    const platform::Vec3 homePoint = engine.camera().screenToWorld({centre.x, centre.y, 0.0f});
    auto texture = std::make_shared<platform::Texture>(std::move(pixels));
    texture->markChanged();  // a fresh texture, so every backend uploads it

    platform::SceneObject& piece =
        sceneObject().scene().createObject(pieceName(puzzleCounter), &sceneObject());
    const platform::Vec3 home = homePosition(homePoint, puzzleCounter);
    piece.transform().setLocalPosition(home);
    piece.transform().setLocalRotation(quarterTurned(piece.transform().localRotation()));
    auto& sprite = piece.addComponent<platform::SpriteRenderer>();
    const float pixelsPerUnit =
        piecePixelsPerUnit(engine.screen().height(), engine.camera().orthographicSize());
    sprite.sprite = platform::Sprite::of(std::move(texture), pixelsPerUnit);
    sprite.sprite.name = piece.name();
    piece.addComponent<platform::BoxCollider2D>().size = sprite.sprite.worldSize();
    piece.addComponent<HardTouchrot>();
    piece.setTag(puzzleTag);

    _puzzlePos.push_back(home);
    _puzzle.emplace_back(sprite);
    ++puzzleCounter;
}

// Pieces wait in slots of their own around the picture, turned as they were cut, so that the first release
// never finds a whole picture; which piece waits where is shuffled. Should the screen hold too few slots, the
// pieces left over wait at home.
void PuzzleHard::setOutPieces(const JigsawCut& cut) {
    platform::Engine& engine = this->engine();
    const std::vector<platform::PixelRect> slots = waitingSlots(waitingRoom(cut), _puzzle.size());
    const std::vector<std::size_t> order = shuffledOrder(_puzzle.size(), engine.random());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const std::size_t i = order[k];
        platform::SpriteRenderer* const piece = _puzzle[i].get();
        if (piece == nullptr) continue;
        const platform::Vec2 centre = centreOf(slots[k]);
        const platform::Vec3 world = engine.camera().screenToWorld({centre.x, centre.y, 0.0f});
        piece->transform().setLocalPosition({world.x, world.y, _puzzlePos[i].z});
    }
}

WaitingRoom PuzzleHard::waitingRoom(const JigsawCut& cut) {
    platform::Engine& engine = this->engine();
    const platform::PixelRect grid = gridRect(cut, columns, lines);
    WaitingRoom room{engine.screen().width(), engine.screen().height(), std::max(cut.w_cell, cut.h_cell),
                     centreOf(grid), {toRect(grid)}};
    for (const auto& object : keepClear) {
        const platform::SceneObject* const clear = object.get();
        if (clear == nullptr || !clear->activeInHierarchy()) continue;
        if (const std::optional<platform::Rect> rect = platform::screenRectOf(*clear, engine.camera()))
            room.keepClear.push_back(*rect);
    }
    return room;
}

std::int32_t PuzzleHard::CheckPuzzle(float distance) const {
    return piecesHome(pieceStates(), distance);
}

void PuzzleHard::onFrame() {
    if (isWinner) {
        glideHome();
        return;
    }
    const platform::Input& input = engine().input();
    if (input.pointerDownThisFrame()) {
        if (keysHold_) keyDrop();
        GetPuzzle();
    } else if (input.pointerUpThisFrame() && current && !keysHold_) {
        releaseCarried();
    }
    if (!keysHold_) carry();
}

void PuzzleHard::glideHome() {
    if (CheckPuzzle(kJigsawHomeSnap) == static_cast<std::int32_t>(_puzzle.size())) {
        Clear();
        setShown(objectOf(original.get()), true);
        return;
    }
    const float frameSeconds = engine().clock().deltaTime();
    for (std::size_t i = 0; i < _puzzle.size(); ++i) {
        if (platform::SpriteRenderer* const piece = _puzzle[i].get()) {
            platform::Transform& t = piece->transform();
            t.setPosition(glideStep(t.position(), _puzzlePos[i], smooth, frameSeconds));
        }
    }
}

void PuzzleHard::GetPuzzle() {
    platform::Engine& engine = this->engine();
    const platform::Vec2 pressedAt = engine.input().pointerPosition();
    // The same rule as a tap's: a button or panel in front takes the press, and nothing behind it is lifted.
    platform::BoxCollider2D* const hit = engine.physics().pressTarget(engine.scene(), pressedAt, engine.camera());
    if (hit == nullptr) return;
    platform::SceneObject& piece = hit->sceneObject();
    if (!piece.compareTag(puzzleTag)) return;
    const platform::Vec3 pointer = pointerWorld();
    offset = piece.transform().position() - pointer;
    current = &piece;
    pressedAt_ = pressedAt;
    liftedFrom_ = piece.transform().position();
    pressIsTap_ = true;
    if (auto* const sprite = piece.getComponent<platform::SpriteRenderer>()) {
        sortingOrder = sprite->sortingOrder;
        sprite->sortingOrder = liftedSortingOrder(puzzleCounter);
    }
}

// A tap puts the piece back where it lay, a quarter turn on, before the win test looks: the tap that stands
// the last piece upright wins.
void PuzzleHard::releaseCarried() {
    platform::SceneObject& piece = *current;
    if (auto* const sprite = piece.getComponent<platform::SpriteRenderer>()) sprite->sortingOrder = sortingOrder;
    if (pressIsTap_ && staysATap(pressedAt_, engine().input().pointerPosition())) {
        piece.transform().setPosition(liftedFrom_);
        if (auto* const turn = piece.getComponent<HardTouchrot>()) turn->Turn();
    } else if (piece.transform().position() != liftedFrom_) {
        countMove(sceneObject().scene());  // a placement: the piece lies somewhere new
    }
    current.reset();
    pressIsTap_ = false;
    if (jigsawWhole(pieceStates(), targetDistance, picturesUpright())) {
        isWinner = true;
        setShown(WInn.get(), true);
        finishMoves(sceneObject().scene());
    }
}

// The cut is the hand-over: par counts the pieces away from home and the turns each needs.
void PuzzleHard::handOverMoves() const {
    MoveCounter* const counter = moveCounterOf(sceneObject().scene());
    if (counter == nullptr) return;
    const std::vector<JigsawPieceState> states = pieceStates();
    const auto away = static_cast<std::int32_t>(states.size()) - piecesHome(states, targetDistance);
    std::vector<std::int32_t> turns;
    for (const auto& piece : _puzzle)
        turns.push_back(piece.get() != nullptr ? turnsToUpright(piece->transform().rotation()) : 0);
    counter->handOver(jigsawPar(away, turns));
}

bool PuzzleHard::keyLift(std::size_t index) {
    if (isWinner || index >= _puzzle.size()) return false;
    if (current) keysHold_ ? keyDrop() : releaseCarried();
    platform::SpriteRenderer* const sprite = _puzzle[index].get();
    if (sprite == nullptr) return false;
    platform::SceneObject& piece = sprite->sceneObject();
    current = &piece;
    offset = {};
    liftedFrom_ = piece.transform().position();
    pressIsTap_ = false;
    keysHold_ = true;
    sortingOrder = sprite->sortingOrder;
    sprite->sortingOrder = liftedSortingOrder(puzzleCounter);
    return true;
}

void PuzzleHard::keyMove(platform::Vec3 position) {
    if (platform::SceneObject* const piece = keyHeld()) piece->transform().setPosition(position);
}

// A tap: the piece turns where it lies and the win test looks; the keys keep hold of it unless it won.
void PuzzleHard::keyTurn() {
    platform::SceneObject* const piece = keyHeld();
    if (piece == nullptr) return;
    // Carried somewhere new and turned there: it was laid down there first, as a finger would.
    if (piece->transform().position() != liftedFrom_) countMove(sceneObject().scene());
    pressIsTap_ = true;
    pressedAt_ = engine().input().pointerPosition();  // the release's tap test then passes: keys never slide
    liftedFrom_ = piece->transform().position();
    keysHold_ = false;
    releaseCarried();
    if (!isWinner) {
        for (std::size_t i = 0; i < _puzzle.size(); ++i)
            if (_puzzle[i].get() != nullptr && &_puzzle[i]->sceneObject() == piece) keyLift(i);
    }
}

void PuzzleHard::keyDrop() {
    if (keyHeld() == nullptr) return;
    keysHold_ = false;
    pressIsTap_ = false;
    releaseCarried();
}

void PuzzleHard::carry() {
    platform::SceneObject* const piece = current.get();
    if (piece == nullptr) return;
    // Once the pointer has strayed, the press is a drag for good, even if it comes back.
    if (pressIsTap_ && !staysATap(pressedAt_, engine().input().pointerPosition())) pressIsTap_ = false;
    platform::Transform& t = piece->transform();
    t.setPosition(carriedPosition(pointerWorld(), offset, t.position().z));
}

std::vector<JigsawPieceState> PuzzleHard::pieceStates() const {
    // A piece removed by someone else lies nowhere: never home, never upright.
    constexpr float kNowhere = std::numeric_limits<float>::infinity();
    std::vector<JigsawPieceState> states;
    states.reserve(_puzzle.size());
    for (std::size_t i = 0; i < _puzzle.size(); ++i) {
        const platform::SpriteRenderer* const piece = _puzzle[i].get();
        const platform::Vec3 home = i < _puzzlePos.size() ? _puzzlePos[i] : platform::Vec3{};
        if (piece == nullptr) {
            states.push_back({{kNowhere, kNowhere, kNowhere}, home, false});
        } else {
            const platform::Transform& t = piece->transform();
            states.push_back({t.position(), home, countsUpright(winTolerance.get(), i, t.rotation())});
        }
    }
    return states;
}

// Fewer than four pictures, or one of them gone, and the scene cannot be won.
bool PuzzleHard::picturesUpright() const {
    if (pictures.size() < kJigsawUprightPictures) return false;
    for (std::size_t i = 0; i < kJigsawUprightPictures; ++i) {
        const platform::SceneObject* const picture = pictures[i].get();
        if (picture == nullptr || !isUpright(picture->transform().rotation())) return false;
    }
    return true;
}

platform::Vec3 PuzzleHard::pointerWorld() const {
    const platform::Vec2 pointer = engine().input().pointerPosition();
    return engine().camera().screenToWorld({pointer.x, pointer.y, 0.0f});
}

void PuzzleHard::visitFields(platform::FieldVisitor& v) {
    v.field("original", original);
    v.field("targetDistance", targetDistance);
    v.field("puzzleTag", puzzleTag);
    v.field("columns", columns);
    v.field("lines", lines);
    v.field("smooth", smooth);
    v.field("WInn", WInn);
    platform::visitList(v, "pictures", pictures);
    v.field("puzzleCounter", puzzleCounter);
    v.field("sortingOrder", sortingOrder);
    platform::visitList(v, "_puzzle", _puzzle);
    platform::visitList(v, "_puzzlePos", _puzzlePos);
    v.field("current", current);
    v.field("offset", offset);
    v.field("isWinner", isWinner);
    platform::visitList(v, "keepClear", keepClear);
}

}  // namespace zenvi::puzzle
