// OfferLook: the level offer's look follows the level on offer: its price as coins, or as a video for a level
// paid by watching one, and its picture square, or twice as wide for a big puzzle.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/lvl_unlock.h"

namespace zenvi::scenes {

// A video-priced level carries a value of 1 only so that its button does not count it free; shown beside a
// coin it would read as a price of one coin.
class OfferLook final : public platform::ComponentOf<OfferLook> {
  public:
    static constexpr std::string_view kClassName = "OfferLook";
    using ComponentOf::ComponentOf;

    platform::Ref<progress::LVLUnlock> panel;
    // The coin price; the amount is the panel's price text, which the panel keeps shown, so only its
    // drawing is switched off.
    platform::Ref<platform::Text> coinCaption;
    platform::Ref<platform::Image> coinIcon;
    platform::Ref<platform::Text> coinAmount;
    platform::Ref<platform::SceneObject> videoRow;
    platform::Ref<platform::Image> picture;  // the panel's PuzzleImage
    platform::Vec2 squareSize;
    platform::Vec2 wideSize;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    // After the press that offers a level and before the frame is drawn.
    void onFrame() override;
};

}  // namespace zenvi::scenes
