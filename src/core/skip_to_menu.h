// SkipToMenu: from the second start on, a press on the splash or the logo, or any key or pad button, goes
// straight to the menu.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/load_start.h"
#include "core/logo_go.h"
#include "platform/component.h"
#include "platform/pointer.h"
#include "platform/scene_object.h"

namespace zenvi::core {

// True when the start counter, read before this start has counted itself, shows an earlier start: a
// player who has seen the title screens once may pass them.
constexpr bool skippableAfter(std::int32_t startsBefore) { return startsBefore >= 1; }

// Sits on a full-screen area that takes presses. Without a press the scene's own timeline runs on
// untouched; a skip stops it, so nothing it would still do follows.
class SkipToMenu final : public platform::ComponentOf<SkipToMenu>, public platform::PointerDownReceiver {
  public:
    static constexpr std::string_view kClassName = "SkipToMenu";
    using ComponentOf::ComponentOf;

    platform::Ref<LoadStart> countdown;  // the splash's countdown to the logo
    platform::Ref<LogoGo> timeline;      // the logo's timeline, which has written the start values
    // The splash comes before the logo scene's writes, so a skip from it makes them itself.
    bool writesStartValues = false;
    platform::Ref<platform::SceneObject> hint;  // says that a press skips; shown only when it does

    void visitFields(platform::FieldVisitor& v) override;
    void onPointerDown(const platform::PointerEvent& event) override;

    bool skippable() const { return skippable_; }

  protected:
    // Read before any component of the scene starts, so before the logo counts this start.
    void onCreate() override;
    // A key or a pad button skips as a press does.
    void onFrame() override;

  private:
    void skip();

    bool skippable_ = false;
    bool skipped_ = false;
};

}  // namespace zenvi::core
