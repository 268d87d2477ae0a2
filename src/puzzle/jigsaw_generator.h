// PuzzleHard: cuts the drawn picture into pieces at run time, sets them out to wait around it, carries and
// turns them, and judges the win.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/jigsaw_slots.h"
#include "puzzle/win_tolerance.h"
#include "puzzle/jigsaw_win.h"

namespace zenvi::puzzle {

// The scene keeps its object at the world origin, unturned and unscaled (homes are local positions
// compared with world ones), and draws `original` centred on the screen. `original`, `WInn` and the
// `pictures` must not be children of this object: a new generation removes every child.
class PuzzleHard final : public platform::ComponentOf<PuzzleHard> {
  public:
    static constexpr std::string_view kClassName = "PuzzleHard";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SpriteRenderer> original;  // the whole picture
    float targetDistance = 0.5f;                       // world units: home for the win test
    std::string puzzleTag = "GameController";          // only objects with this tag are lifted
    std::int32_t columns = 5;
    std::int32_t lines = 3;
    float smooth = 5.0f;  // per second: the glide home after the win
    platform::Ref<platform::SceneObject> WInn;
    std::vector<platform::Ref<platform::SceneObject>> pictures;  // the first four must be upright to win
    std::int32_t puzzleCounter = 0;
    std::int32_t sortingOrder = 0;  // the lifted piece's drawing order before it was lifted
    std::vector<platform::Ref<platform::SpriteRenderer>> _puzzle;
    std::vector<platform::Vec3> _puzzlePos;
    // Set for the player's own pictures only: a piece that looks the same turned counts as upright.
    std::shared_ptr<const WinTolerance> winTolerance;
    platform::Ref<platform::SceneObject> current;  // the piece being carried
    platform::Vec3 offset{};                       // piece minus pointer, at pick-up
    static inline bool isWinner = false;           // for the whole process; read by HardTouchrot
    // What the waiting pieces keep clear of besides the picture: its frame, the controls, the texts. Hidden
    // objects take no room.
    std::vector<platform::Ref<platform::SceneObject>> keepClear;

    // Hides the win screen, shows the picture, removes the pieces and cuts it again at the end of this frame.
    void NewGame();
    // Forgets the pieces and removes them at the end of the frame; they vanish from view at once.
    void Clear();
    // The cut: measures the picture now, reads the pieces back once the frame is drawn.
    platform::Routine Generate();
    // The pieces lying strictly nearer than `distance` to their homes.
    std::int32_t CheckPuzzle(float distance) const;
    // Lifts the piece under the pointer, if a press there reaches a collider and it is one; a control in
    // front takes the press.
    void GetPuzzle();

    // The keys' way through the same carry: piece `index` lifted as a press on it lifts it, moved to a
    // position, turned as a tap turns it, and put down where it lies, the win test looking as after a
    // release. Nothing while the puzzle is won; a press of the pointer puts a key-held piece down first.
    bool keyLift(std::size_t index);
    void keyMove(platform::Vec3 position);
    void keyTurn();
    void keyDrop();
    // What the win test sees of each piece, in index order.
    std::vector<JigsawPieceState> pieceStates() const;
    // The piece the keys hold, or none.
    platform::SceneObject* keyHeld() const { return keysHold_ ? current.get() : nullptr; }

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    platform::Routine NewGameLater();
    void cutPieces(const JigsawCut& cut);
    void makePiece(const JigsawCut& cut, std::int32_t row, std::int32_t column, platform::Texture pixels);
    void setOutPieces(const JigsawCut& cut);
    WaitingRoom waitingRoom(const JigsawCut& cut);
    void handOverMoves() const;
    void glideHome();
    void releaseCarried();
    void carry();
    bool picturesUpright() const;
    platform::Vec3 pointerWorld() const;

    // The press that lifted the carried piece: where it went down, where the piece lay, and whether the
    // pointer has kept still enough for a tap so far.
    platform::Vec2 pressedAt_{};
    platform::Vec3 liftedFrom_{};
    bool pressIsTap_ = false;
    bool keysHold_ = false;  // the carried piece is the keys', not the pointer's
};

}  // namespace zenvi::puzzle
