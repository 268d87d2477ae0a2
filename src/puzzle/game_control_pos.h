// GameControlPos: the tilt puzzle's clock and win test; it keeps no keys and opens no levels.
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

inline constexpr std::size_t kTiltTiles = 4;
// A win at least this long after the start shows the star.
inline constexpr float kStarSeconds = 10.0f;

class GameControlPos final : public platform::ComponentOf<GameControlPos> {
  public:
    static constexpr std::string_view kClassName = "GameControlPos";
    using ComponentOf::ComponentOf;

    std::vector<platform::Ref<platform::SceneObject>> pictures;  // the four tiles
    platform::Ref<platform::SceneObject> winText;
    static inline bool youWin = false;  // read by TouchRot, which stops tilting once it is set
    platform::Ref<platform::Text> timerText;
    float startTime = 0.0f;
    bool finnished = false;
    platform::Ref<platform::SceneObject> star;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    bool allTilesSet() const;
    void win();
};

}  // namespace zenvi::puzzle
