// The level offer's price row and picture, set from the level on offer before each frame is drawn.
#include "scenes/offer_look.h"

namespace zenvi::scenes {
namespace {

void draw(platform::Graphic* graphic, bool drawn) {
    if (graphic && graphic->enabled() != drawn) graphic->setEnabled(drawn);
}

}  // namespace

void OfferLook::visitFields(platform::FieldVisitor& v) {
    v.field("panel", panel);
    v.field("coinCaption", coinCaption);
    v.field("coinIcon", coinIcon);
    v.field("coinAmount", coinAmount);
    v.field("videoRow", videoRow);
    v.field("picture", picture);
}

void OfferLook::onFrame() {
    const progress::LVLUnlock* const offer = panel.get();
    if (offer == nullptr) return;
    const bool video = offer->Price.type == progress::PriceType::Ads;
    draw(coinCaption.get(), !video);
    draw(coinIcon.get(), !video);
    draw(coinAmount.get(), !video);
    if (platform::SceneObject* const row = videoRow.get(); row && row->activeSelf() != video) row->setActive(video);
    if (platform::Image* const shown = picture.get()) shown->size = offer->BigPuzzle ? wideSize : squareSize;
}

}  // namespace zenvi::scenes
