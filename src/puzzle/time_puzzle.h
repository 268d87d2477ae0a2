// TimePuzzle: the hint that swaps the puzzle for the whole picture, faded, for two seconds of game time.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

// How long one hint shows the picture, in game seconds.
inline constexpr float kHintSeconds = 2.0f;

class TimePuzzle final : public platform::ComponentOf<TimePuzzle> {
  public:
    static constexpr std::string_view kClassName = "TimePuzzle";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> ScreenHelp;
    platform::Ref<platform::SceneObject> ScreenPuzzle;
    float TimeP = 0.0f;        // how long the current hint has shown
    bool pointerDown = false;  // a hint is showing
    platform::Ref<platform::Button> Podskazka;
    platform::Ref<platform::Image> Puzzle;  // found on ScreenHelp at start
    platform::Color colorHelp{1.0f, 1.0f, 1.0f, 0.3f};

    // Bound to the hint button: starts showing the picture.
    void Play();
    // Back to idle: the button works again and the next hint starts from zero.
    void Reset();

    void visitFields(platform::FieldVisitor& v) override;
    // Only a showing hint moves by itself.
    double nextChangeTime() const override;

  protected:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zenvi::puzzle
