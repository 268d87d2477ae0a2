// The settings panel "Настройки" of the main menu: sound, larger text, reduced motion and the high-contrast
// focus, each a row whose switch says its state in words and with a mark, and the language; kept across
// starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "scenes/style.h"
#include "sound/check_audio.h"
#include "text/language.h"

namespace zenvi::scenes {

// The switches' look follows the saved options each time the panel opens and after each press.
class SettingsRows final : public platform::ComponentOf<SettingsRows> {
  public:
    static constexpr std::string_view kClassName = "SettingsRows";
    using ComponentOf::ComponentOf;

    struct Row {
        std::string key;   // the saved key; empty for the sound row, which the sound switch keeps
        std::string name;  // what the row says, and a screen reader with it
        platform::Ref<platform::Text> state;
        platform::Ref<platform::Image> mark;
        platform::Ref<platform::Button> toggle;  // says the row's name and state to a screen reader
    };
    std::vector<Row> rows;
    platform::Ref<sound::CheckAudio> sound;

    // One button a language; the one spoken now carries the mark.
    struct LanguageButton {
        text::Language language;
        platform::Ref<platform::Image> mark;
        platform::Ref<platform::Button> button;
    };
    std::vector<LanguageButton> languages;

    // Whether the row's option is on now.
    bool isOn(const Row& row);
    // Turns the row's option over, shows it and says it.
    void toggle(std::size_t row);
    // Shows every row as its option stands.
    void refresh();
    // Speaks and keeps the language, then builds the menu again in it with this panel open on the same
    // button; the language spoken now changes nothing.
    void chooseLanguage(text::Language language);

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onEnable() override { refresh(); }
};

// The panel (hidden) on the panels' canvas and its gear button on the main screen at `gearAt`; the sound row
// presses the main screen's sound switch, so both always show the same.
void addSettingsPanel(platform::SceneObject& screen, platform::SceneObject& panels, Style& style,
                      sound::CheckAudio& soundSwitch, platform::Vec2 gearAt);

}  // namespace zenvi::scenes
