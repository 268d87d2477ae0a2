/*
 * Shows a level offer's video row when the offered level's price type is Ads and its coin row
 * otherwise, checked every frame but switched only on a change.
 */
#include "scenes/offer_price_rows.h"

namespace zenvi::scenes {

void OfferPriceRows::visitFields(platform::FieldVisitor& v) {
    v.field("panel", panel);
    v.field("coinRow", coinRow);
    v.field("videoRow", videoRow);
}

void OfferPriceRows::onFrame() {
    const progress::LVLUnlock* const offer = panel.get();
    if (offer == nullptr) return;
    const bool video = offer->Price.type == progress::PriceType::Ads;
    if (platform::SceneObject* const row = coinRow.get(); row && row->activeSelf() == video) row->setActive(!video);
    if (platform::SceneObject* const row = videoRow.get(); row && row->activeSelf() != video) row->setActive(video);
}

}  // namespace zenvi::scenes
