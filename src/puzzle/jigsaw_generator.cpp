// PuzzleHard: the cut happens after drawing, so the pieces are copies of the picture exactly as it was shown.
#include "puzzle/jigsaw_generator.h"

#include <cassert>
#include <limits>
#include <memory>

#include "platform/box_collider.h"
#include "platform/engine.h"
#include "puzzle/jigsaw_piece.h"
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
    setShown(objectOf(original.get()), true);
    Clear();
    startRoutine(Generate());
}

void PuzzleHard::Clear() {
    isWinner = false;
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
    scatterPieces(cut);
    setShown(objectOf(original.get()), false);
}

void PuzzleHard::cutPieces(const JigsawCut& cut) {
    for (std::int32_t row = 0; row < lines; ++row)
        for (std::int32_t column = 0; column < columns; ++column) makePiece(cut, row, column);
}

void PuzzleHard::makePiece(const JigsawCut& cut, std::int32_t row, std::int32_t column) {
    assert(puzzleCounter == pieceIndex(row, column, columns));
    platform::Engine& engine = this->engine();
    const platform::Vec2 centre = cellCentre(cut, row, column);
    const platform::Vec3 homePoint = engine.camera().screenToWorld({centre.x, centre.y, 0.0f});
    auto texture =
        std::make_shared<platform::Texture>(engine.renderer().readPixels(cellRect(cut, row, column)));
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

// Pieces start away from home, turned as they were cut, so that the first release never finds a whole
// picture.
void PuzzleHard::scatterPieces(const JigsawCut& cut) {
    platform::Engine& engine = this->engine();
    const platform::Camera& camera = engine.camera();
    const platform::PixelRect area =
        scatterArea(cut, columns, lines, engine.screen().width(), engine.screen().height());
    const platform::PixelRect keepOut = pictureKeepOut(cut, columns, lines);
    // One pixel more, since homes are cut to two decimals off the cells' centres.
    const float awayPixels = targetDistance * camera.pixelsPerUnit() + 1.0f;
    for (std::size_t i = 0; i < _puzzle.size(); ++i) {
        platform::SpriteRenderer* const piece = _puzzle[i].get();
        if (piece == nullptr) continue;
        const auto index = static_cast<std::int32_t>(i);
        const platform::Vec2 homePixel = cellCentre(cut, index / columns, index % columns);
        const platform::Vec2 place = scatterPlace(area, keepOut, homePixel, awayPixels, engine.random());
        const platform::Vec3 world = camera.screenToWorld({place.x, place.y, 0.0f});
        piece->transform().setLocalPosition({world.x, world.y, _puzzlePos[i].z});
    }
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
        GetPuzzle();
    } else if (input.pointerUpThisFrame() && current) {
        releaseCarried();
    }
    carry();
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
    const platform::Vec3 pointer = pointerWorld();
    const std::vector<platform::BoxCollider2D*> hits =
        engine().physics().overlapPoint({pointer.x, pointer.y});
    if (hits.empty()) return;
    platform::SceneObject& piece = hits.front()->sceneObject();
    if (!piece.compareTag(puzzleTag)) return;
    offset = piece.transform().position() - pointer;
    current = &piece;
    if (auto* const sprite = piece.getComponent<platform::SpriteRenderer>()) {
        sortingOrder = sprite->sortingOrder;
        sprite->sortingOrder = liftedSortingOrder(puzzleCounter);
    }
}

void PuzzleHard::releaseCarried() {
    if (auto* const sprite = current->getComponent<platform::SpriteRenderer>())
        sprite->sortingOrder = sortingOrder;
    current.reset();
    if (jigsawWhole(pieceStates(), targetDistance, picturesUpright())) {
        isWinner = true;
        setShown(WInn.get(), true);
    }
}

void PuzzleHard::carry() {
    platform::SceneObject* const piece = current.get();
    if (piece == nullptr) return;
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
            states.push_back({t.position(), home, isUpright(t.rotation())});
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
}

}  // namespace zenvi::puzzle
