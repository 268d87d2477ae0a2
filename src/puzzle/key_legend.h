// The keys' legend on a puzzle screen: it appears when a key or pad button is first used and fades after a
// few seconds; and the help's how-to-play line, told in the keys of the input the player used last.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

// How long the legend stays fully shown, then how long it takes to fade, in game seconds.
inline constexpr float kLegendHoldSeconds = 4.0f;
inline constexpr float kLegendFadeSeconds = 1.0f;

// The legend's opacity `seconds` after it appeared: whole while it holds, then down to 0 along the fade.
float legendOpacity(float seconds);

// The words for one screen, for each kind of input.
struct KeyWords {
    std::string keyboard;
    std::string gamepad;
};

// The text for the device, or none for the pointer (and before any input).
const std::string* wordsFor(const KeyWords& words, platform::InputDevice device);

// Shows `line` on `back` once per kind of input, the first time a key or button of that kind is used.
class KeyLegend final : public platform::ComponentOf<KeyLegend> {
  public:
    static constexpr std::string_view kClassName = "KeyLegend";
    using ComponentOf::ComponentOf;

    KeyWords words;
    platform::Ref<platform::SceneObject> panel;  // hidden until a key is used, and again once faded
    platform::Ref<platform::Image> back;
    float backOpacity = 1.0f;  // the back's own opacity when fully shown
    platform::Ref<platform::Text> line;

    void visitFields(platform::FieldVisitor& v) override;

    // Stepped while it shows and fades; a key brings it back.
    double nextChangeTime() const override { return showing_ ? platform::kChangesEveryFrame : platform::kNoChangeDue; }

  protected:
    void onFrame() override;

  private:
    void show(platform::KeySource source);
    void fade();

    bool shownFor_[2] = {false, false};  // keyboard, gamepad
    float shownAt_ = 0.0f;
    bool showing_ = false;
};

// On the help's how-to-play text: the pointer's words, or the keys' when the last input was keys or a pad.
class HowToPlayKeys final : public platform::ComponentOf<HowToPlayKeys> {
  public:
    static constexpr std::string_view kClassName = "HowToPlayKeys";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Text> text;
    std::string pointerWords;  // as the scene wrote it
    KeyWords words;

    // Its words follow the last input, and input always brings a frame.
    double nextChangeTime() const override { return platform::kNoChangeDue; }

  protected:
    void onFrame() override;
};

}  // namespace zenvi::puzzle
