// CheckAudio: the sound switch; it keeps the saved on/off value, the global volume and its pictures in step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::sound {

class CheckAudio final : public platform::ComponentOf<CheckAudio> {
  public:
    static constexpr std::string_view kClassName = "CheckAudio";
    using ComponentOf::ComponentOf;

    std::string KeyID;
    std::int32_t Key = 0;
    bool sound = false;  // true while the sound is off
    platform::Ref<platform::Image> Off;
    platform::Ref<platform::Text> OffT;
    platform::Ref<platform::Image> On;
    platform::Ref<platform::Text> OnT;

    // Toggles the switch: volume, pictures and the saved value.
    void Sound();
    // Save the value only; the volume and the pictures follow when a switch next starts.
    void SoundOff();
    void SoundOn();

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;

  private:
    // Sets the volume and shows the pictures of that state.
    void apply(bool soundOff);
};

}  // namespace zenvi::sound
