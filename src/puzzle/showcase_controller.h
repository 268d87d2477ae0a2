// The showcase puzzle controllers: the clock and win test of the pack puzzles, then a finish sequence
// (clip, whole picture, end menu) instead of opening levels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/hand_over.h"
#include "puzzle/win_tolerance.h"

namespace zenvi::puzzle {

// Seconds from the first frame of the win to the whole picture, and to the end menu.
inline constexpr float kShowcasePictureSeconds = 0.5f;
inline constexpr float kShowcaseEndMenuSeconds = 9.5f;
// The end menu of the showcase puzzle with its own sounds comes a little sooner.
inline constexpr float kSoundShowcaseEndMenuSeconds = 9.0f;

// What every showcase controller shares: the fields up to `Puzzle`, the start step, and a frame step that
// tests the picture first, plays the member's win step while it stays whole, and runs the clock until the
// first win. Members fill in their tile count, their win step and their extra fields through the hooks.
class ShowcaseController : public platform::Component, public PuzzleHandOver {
  public:
    explicit ShowcaseController(platform::SceneObject& owner) : Component(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> pictures;  // the tiles in picture order
    // Set for the player's own pictures only: the tiles that look the same turned or swapped count as won.
    std::shared_ptr<const WinTolerance> winTolerance;
    platform::Ref<platform::SceneObject> winText;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::Text> timerTextEnd;
    float startTime = 0.0f;
    bool finnished = false;
    platform::Ref<platform::SceneObject> MenuEnd;
    platform::Ref<platform::SceneObject> StartScreen;
    platform::Ref<platform::SceneObject> VideoClip;
    platform::Ref<platform::Button> button;  // released by the intro, held again from the win on
    platform::Ref<platform::SceneObject> Puzzle;

    // How many of `pictures` the win test reads.
    virtual std::size_t tileCount() const = 0;

    void turnAwayIfWhole() override;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    ShowcaseController(const ShowcaseController&) = default;

    void onStart() override;
    void onFrame() override;

    // Hooks for the members, in the order the steps run.
    virtual void startMember() {}                                          // the end of the start step
    virtual bool tileAtHome(std::size_t /*index*/) const { return true; }  // the slot half of the test
    virtual void atWin(float dt) = 0;                                      // every frame the picture is whole
    virtual void keepClock(float /*elapsed*/) {}                           // every running frame
    virtual void visitTileFields(platform::FieldVisitor& /*v*/) {}         // after `pictures`
    virtual void visitWinSignFields(platform::FieldVisitor& /*v*/) {}      // after `winText`
    virtual void visitMemberFields(platform::FieldVisitor& /*v*/) {}       // after `Puzzle`

    // The parts of the finish every member plays: the clip over the held puzzle, then the end menu
    // in place of the clip and the play screen.
    void showClip() const;
    void openEndMenu() const;

  private:
    bool pictureWhole() const;
    void runClock();
};

// The class-wide values of one record-keeping controller class.
struct ShowcaseClassRecord {
    float& endTime;            // the clock reading of the last running frame
    float& record;             // the best time, reloaded at every start
    std::int32_t& Lockrecord;  // the record flag, reloaded at every start
};

// The four members that keep a best time, lock their tiles at the win and open the end menu 9.5 s later.
// Whether their tiles' slots count, and what else is locked, comes from the easy or hard base below.
class RecordShowcaseController : public ShowcaseController {
  public:
    explicit RecordShowcaseController(platform::SceneObject& owner) : ShowcaseController(owner) {}

    platform::Ref<platform::Image> VideoImage;  // the whole picture, switched on 0.5 s after the win
    std::string keyName = "R";                  // the best time's key
    std::string keyNumber;                      // the record flag's key
    float StartG = 0.0f;                        // since the win, for the end menu
    float StartP = 0.0f;                        // since the win, for the picture
    platform::Ref<platform::SceneObject> SoundGame;
    platform::Ref<platform::SceneObject> SoundEndGame;
    platform::Ref<platform::SceneObject> SoundWin;

    // The record step of the win; repeats store nothing more, since the flag stays as it was read.
    void Finnish();
    // Switches off every tile's collider so no tap or drag reaches it.
    void OffCollder2D();

    virtual ShowcaseClassRecord classRecord() const = 0;

  protected:
    RecordShowcaseController(const RecordShowcaseController&) = default;

    void startMember() final;
    void atWin(float dt) final;
    void keepClock(float elapsed) final { classRecord().endTime = elapsed; }
    void visitMemberFields(platform::FieldVisitor& v) final;

    // Hooks for the easy and hard bases.
    virtual const std::vector<platform::Ref<platform::SceneObject>>& tileObjects() const = 0;
    virtual void showLock(bool /*shown*/) {}  // hidden at the start, shown once the tiles are locked
    virtual void atEndMenu() {}
    virtual void visitLockFields(platform::FieldVisitor& /*v*/) {}  // after `VideoImage`

  private:
    void showPicture();
    void showEndMenu();
};

// The rotate-only members: the picture is whole once every tile is upright.
class EasyShowcaseController : public RecordShowcaseController {
  public:
    explicit EasyShowcaseController(platform::SceneObject& owner) : RecordShowcaseController(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> picturesCol;  // the tiles again, with their colliders

  protected:
    EasyShowcaseController(const EasyShowcaseController&) = default;

    const std::vector<platform::Ref<platform::SceneObject>>& tileObjects() const override {
        return picturesCol;
    }
    void visitTileFields(platform::FieldVisitor& v) override {
        platform::visitList(v, "picturesCol", picturesCol);
    }
};

// The swap members: each tile must also hold its home slot, and the locked puzzle shows a cover.
class HardShowcaseController : public RecordShowcaseController {
  public:
    explicit HardShowcaseController(platform::SceneObject& owner) : RecordShowcaseController(owner) {}

    std::vector<platform::Ref<platform::SceneObject>> pick;  // the tiles again, each with its LongClick
    platform::Ref<platform::SceneObject> LockPuzzle;
    platform::Ref<platform::SceneObject> OffCanvasPuzzle;  // hidden with the end menu

  protected:
    HardShowcaseController(const HardShowcaseController&) = default;

    bool tileAtHome(std::size_t index) const override;
    const std::vector<platform::Ref<platform::SceneObject>>& tileObjects() const override { return pick; }
    void showLock(bool shown) override;
    void atEndMenu() override;
    void visitTileFields(platform::FieldVisitor& v) override { platform::visitList(v, "pick", pick); }
    void visitLockFields(platform::FieldVisitor& v) override;
};

// One named record-keeping controller. Traits gives kClassName and kTileCount; Base is the easy or the
// hard base. Each class keeps its own endTime, record and Lockrecord for the whole process.
template <class Traits, class Base>
class ShowcaseControllerOf final : public platform::ComponentOf<ShowcaseControllerOf<Traits, Base>, Base> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    static inline float endTime = 0.0f;
    static inline float record = 0.0f;
    static inline std::int32_t Lockrecord = 0;

    explicit ShowcaseControllerOf(platform::SceneObject& owner)
        : platform::ComponentOf<ShowcaseControllerOf<Traits, Base>, Base>(owner) {}

    std::size_t tileCount() const override { return Traits::kTileCount; }
    ShowcaseClassRecord classRecord() const override { return {endTime, record, Lockrecord}; }
};

struct GCEasyTraits {
    static constexpr std::string_view kClassName = "GCEasy";
    static constexpr std::size_t kTileCount = 9;
};
struct GCEasy4x4Traits {
    static constexpr std::string_view kClassName = "GCEasy4x4";
    static constexpr std::size_t kTileCount = 16;
};
struct GCHard3x3Traits {
    static constexpr std::string_view kClassName = "GCHard3x3";
    static constexpr std::size_t kTileCount = 9;
};
struct GCHardTraits {
    static constexpr std::string_view kClassName = "GCHard";
    static constexpr std::size_t kTileCount = 16;
};

using GCEasy = ShowcaseControllerOf<GCEasyTraits, EasyShowcaseController>;
using GCEasy4x4 = ShowcaseControllerOf<GCEasy4x4Traits, EasyShowcaseController>;
using GCHard3x3 = ShowcaseControllerOf<GCHard3x3Traits, HardShowcaseController>;
using GCHard = ShowcaseControllerOf<GCHardTraits, HardShowcaseController>;

// The 4×4 showcase with its own sounds: no best time, tiles left tappable, one step to the end menu.
class GCHardSoundM final : public platform::ComponentOf<GCHardSoundM, ShowcaseController> {
  public:
    static constexpr std::string_view kClassName = "GCHardSoundM";
    static constexpr std::size_t kTileCount = 16;
    explicit GCHardSoundM(platform::SceneObject& owner) : ComponentOf(owner) {}

    static inline bool youWin = false;            // false from the start, true from the win
    platform::Ref<platform::SceneObject> stoppedMark;  // beside the stopped time, so it reads without its red
    platform::Ref<platform::SceneObject> Sound2;  // stopped at the win
    platform::Ref<platform::SceneObject> Sound3;  // with the end menu
    platform::Ref<platform::SceneObject> Sound4;  // from the win
    float StartG = 0.0f;                          // since the win, for the end menu

    // Marks the picture found and shows the stopped clock in red; this member keeps no best time.
    void Finnish();

    std::size_t tileCount() const override { return kTileCount; }

  protected:
    void startMember() override { youWin = false; }
    void atWin(float dt) override;
    void visitWinSignFields(platform::FieldVisitor& v) override { v.field("youWin", youWin); }
    void visitMemberFields(platform::FieldVisitor& v) override;
};

}  // namespace zenvi::puzzle
