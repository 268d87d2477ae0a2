// MoveCounter: the player's moves in one puzzle from the hand-over to the finish, the par they are measured
// against, and the best moves and stars kept for the puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/text_catalog.h"
#include "platform/widgets.h"
#include "puzzle/time_puzzle.h"

namespace zenvi::puzzle {

// The scene object the counter sits on, where the moves' sources find it.
inline constexpr std::string_view kMoveCounterName = "MoveCounter";

// Counts only between the hand-over and the finish, and not while a hint shows the picture. The finish keeps
// the fewest moves and the most stars under the puzzle's own keys, and shows them on the end menu.
class MoveCounter final : public platform::ComponentOf<MoveCounter> {
  public:
    static constexpr std::string_view kClassName = "MoveCounter";
    using ComponentOf::ComponentOf;

    // What par is read from at the hand-over: the tiles in picture order, and on swap grids their slots in
    // order (empty on rotate grids, where every tile stays home). The jigsaw hands its own par over.
    std::vector<platform::Ref<platform::SceneObject>> tiles;
    std::vector<platform::Ref<platform::SceneObject>> slots;
    platform::Ref<TimePuzzle> hint;
    std::string savedKey;  // the key the puzzle's best time uses, or the scene's name where it keeps none

    // The end menu's line and its stars: each star's filled shape, shown when that star is earned.
    platform::Ref<platform::Text> movesText;
    std::vector<platform::Ref<platform::SceneObject>> starsEarned;

    std::int32_t moves = 0;
    std::int32_t par = 0;
    bool counting = false;
    bool finished = false;
    std::int32_t stars = 0;  // earned at the finish

    // From now on moves count; par is read from the tiles as they are now, their scramble's last turns added.
    void handOver();
    void handOver(std::int32_t parNow);
    // One move, if it counts now.
    void count();
    // The game itself turned a tile away from a picture the scramble left whole after the hand-over: par
    // becomes the moves made so far and the fewest from the board as it now lies.
    void reread();
    // Once: counting stops, the stars are given, the keys kept when better, the end menu filled in.
    void finish();

    void visitFields(platform::FieldVisitor& v) override;

  private:
    std::int32_t parOfTiles() const;
    void keepBest() const;
    void showOnEndMenu() const;
};

// The scene's counter, or none in a scene without one.
MoveCounter* moveCounterOf(const platform::Scene& scene);

// The sources' one line each: a move there, a hand-over, a finish; nothing in a scene without a counter.
void countMove(const platform::Scene& scene);
void handOverMoves(const platform::Scene& scene);
void boardTurnedAway(const platform::Scene& scene);
void finishMoves(const platform::Scene& scene);

// "Ходы: 23 · минимум 17".
std::string movesLine(const platform::TextCatalog& texts, std::int32_t moves, std::int32_t par);

}  // namespace zenvi::puzzle
