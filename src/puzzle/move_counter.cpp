// The move counter: par read once at the hand-over, moves counted by the sources, the best kept at the finish.
#include "puzzle/move_counter.h"

#include <limits>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "puzzle/par.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::puzzle {
namespace {

// The turns a tile needs once its scramble, which still turns it whatever the player does, is over.
std::int32_t turnsNeeded(const platform::SceneObject& tile) {
    // Turns still pending are added before judging: a tile one quarter turn on with two pending
    // counts as three on, so it needs one more.
    const RandomRot* const spin = tile.getComponent<RandomRot>();
    const std::int32_t pending = spin != nullptr ? spin->turnsLeft() : 0;
    return turnsToUpright(quarterTurnedTimes(tile.transform().rotation(), pending));
}

// Depth is ignored, as only the place on the board matters, and squares are enough for comparing.
float squaredDistance(platform::Vec3 a, platform::Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The slot nearest the tile: a resting tile lies exactly on one.
std::int32_t nearestSlot(const platform::SceneObject& tile,
                         const std::vector<platform::Ref<platform::SceneObject>>& slots) {
    // Stays -1 when no slot is alive, which fewestSwaps then rejects. A missing slot is skipped
    // but keeps its index, and on a tie the lower index wins.
    std::int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const platform::SceneObject* const slot = slots[s].get();
        if (slot == nullptr) continue;
        const float d = squaredDistance(tile.transform().position(), slot->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<std::int32_t>(s);
        }
    }
    return best;
}

}  // namespace

// Entry i of both lists belongs to tile i. One missing tile makes the whole board unreadable (-1)
// rather than giving a par that is too low. On swap grids, two tiles nearest to the same slot give
// -1 as well, through swapPar.
std::int32_t MoveCounter::parOfTiles() const {
    std::vector<std::int32_t> turns;
    std::vector<std::int32_t> places;
    for (const auto& ref : tiles) {
        const platform::SceneObject* const tile = ref.get();
        if (tile == nullptr) return -1;
        turns.push_back(turnsNeeded(*tile));
        if (!slots.empty()) places.push_back(nearestSlot(*tile, slots));
    }
    return slots.empty() ? rotatePar(turns) : swapPar(places, turns);
}

void MoveCounter::handOver() {
    handOver(parOfTiles());
}

// Every hand-over starts afresh: the jigsaw hands over again at each new cut.
void MoveCounter::handOver(std::int32_t parNow) {
    // An unreadable board does not stop the game: moves still count, against a par of 0, where a
    // finish after one or more moves earns one star.
    if (parNow < 0) {
        engine().log().info("MoveCounter: the board could not be read, so no par");
        parNow = 0;
    }
    par = parNow;
    moves = 0;
    stars = 0;
    counting = true;
    finished = false;
}

void MoveCounter::count() {
    if (!counting) return;
    // Moves made while the hint is held are dropped, not added later.
    if (const TimePuzzle* const showing = hint.get(); showing != nullptr && showing->pointerDown) return;
    ++moves;
}

// A counter without tiles got its par from outside, so there is nothing to read again. With 5
// moves made and 8 needed from here, par becomes 13; if the board cannot be read, the old par
// stands.
void MoveCounter::reread() {
    if (!counting || tiles.empty()) return;
    if (const std::int32_t fromHere = parOfTiles(); fromHere >= 0) par = moves + fromHere;
}

// A second call does nothing until a new hand-over clears finished, and a finish before the first
// hand-over saves nothing. The stars must be set before the last two calls, which both read them.
void MoveCounter::finish() {
    if (finished || !counting) return;
    counting = false;
    finished = true;
    stars = starsFor(moves, par);
    keepBest();
    showOnEndMenu();
}

// Fewer moves and more stars are each kept on their own: a slow careful play may beat the stars of a quick one.
void MoveCounter::keepBest() const {
    // Without a key nothing is saved, though the end menu is still filled in.
    if (savedKey.empty()) return;
    platform::SavedState& store = engine().store();
    const std::string movesKey = core::keys::movesKey(savedKey);
    // A stored 0 means no record yet, so the first finish is kept. With 12 moves and 2 stars
    // saved, a play of 20 moves at par 20 leaves the 12 and raises the stars to 3.
    const std::int32_t fewest = store.getInt(movesKey, 0);
    if (fewest <= 0 || moves < fewest) store.setInt(movesKey, moves);
    const std::string starsKey = core::keys::starsKey(savedKey);
    if (stars > store.getInt(starsKey, 0)) store.setInt(starsKey, stars);
}

void MoveCounter::showOnEndMenu() const {
    if (platform::Text* const line = movesText.get())
        line->text = movesLine(text::texts(engine()), moves, par);
    // Every star is set on or off, so none stays lit from an earlier finish: with 2 stars, indices
    // 0 and 1 show and index 2 is hidden.
    for (std::size_t i = 0; i < starsEarned.size(); ++i)
        if (platform::SceneObject* const star = starsEarned[i].get())
            star->setActive(static_cast<std::int32_t>(i) < stars);
}

void MoveCounter::visitFields(platform::FieldVisitor& v) {
    platform::visitList(v, "tiles", tiles);
    platform::visitList(v, "slots", slots);
    v.field("hint", hint);
    v.field("savedKey", savedKey);
    v.field("movesText", movesText);
    platform::visitList(v, "starsEarned", starsEarned);
    v.field("moves", moves);
    v.field("par", par);
    v.field("counting", counting);
    v.field("finished", finished);
    v.field("stars", stars);
}

// The counter is looked up by name on each call and no pointer is kept, so callers hold nothing
// that could outlive the scene.
MoveCounter* moveCounterOf(const platform::Scene& scene) {
    const platform::SceneObject* const holder = scene.find(kMoveCounterName);
    return holder != nullptr ? holder->getComponent<MoveCounter>() : nullptr;
}

void countMove(const platform::Scene& scene) {
    if (MoveCounter* const counter = moveCounterOf(scene)) counter->count();
}

void handOverMoves(const platform::Scene& scene) {
    if (MoveCounter* const counter = moveCounterOf(scene)) counter->handOver();
}

void boardTurnedAway(const platform::Scene& scene) {
    if (MoveCounter* const counter = moveCounterOf(scene)) counter->reread();
}

void finishMoves(const platform::Scene& scene) {
    if (MoveCounter* const counter = moveCounterOf(scene)) counter->finish();
}

// The numbers are passed by name, so the catalog's text decides where each one stands.
std::string movesLine(const platform::TextCatalog& texts, std::int32_t moves, std::int32_t par) {
    return texts.format(text::PuzzleEndMoves,
                        {{"moves", std::to_string(moves)}, {"par", std::to_string(par)}});
}

}  // namespace zenvi::puzzle
