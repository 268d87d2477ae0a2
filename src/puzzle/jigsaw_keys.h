// The jigsaw's keys: a frame on the held piece, and every key made into the generator's own lift, move,
// tap turn and release, so a picture laid by keys is judged as one laid by hand.
#pragma once

#include <optional>
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/scene_object.h"
#include "puzzle/jigsaw_cursor.h"
#include "puzzle/jigsaw_generator.h"

namespace zenvi::puzzle {

class JigsawKeys final : public platform::ComponentOf<JigsawKeys> {
  public:
    static constexpr std::string_view kClassName = "JigsawKeys";
    using ComponentOf::ComponentOf;

    platform::Ref<PuzzleHard> jigsaw;
    platform::Ref<platform::SceneObject> frame;  // a screen-space frame, kept on the held piece

    // One key, as the frame's key reading hands it over.
    void press(JigsawKey key);

    void visitFields(platform::FieldVisitor& v) override;

    // Only keys move it; a frame follows any other change.
    double nextChangeTime() const override { return platform::kNoChangeDue; }

  protected:
    void onFrame() override;

  private:
    std::optional<std::size_t> heldIndex() const;
    void step(bool backwards);
    void placeFrame();
};

}  // namespace zenvi::puzzle
