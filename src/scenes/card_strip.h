// A row of cards the player drags sideways; let go, it glides so that the nearest card stands in the middle.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/pointer.h"
#include "platform/scene_object.h"

namespace zenvi::scenes {

class CardStrip final : public platform::ComponentOf<CardStrip>, public platform::PointerDownReceiver {
  public:
    static constexpr std::string_view kClassName = "CardStrip";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::SceneObject> strip;  // holds the cards, one `cardStep` apart from x = 0
    float cardStep = 0.0f;
    int cardCount = 0;
    float centreX = 0.0f;  // where the chosen card stands, in screen pixels
    // The saved key under which the card the strip settles on is kept, and from which it starts; none: the
    // strip starts at the first card and remembers nothing.
    std::string rememberKey;

    // The card nearest the middle, from 0.
    int currentCard() const;
    // Glides to the card `offset` places on, held to the first and the last.
    void step(int offset);

    void onPointerDown(const platform::PointerEvent& event) override;

  protected:
    void onStart() override;
    void onFrame() override;

  private:
    float stripXFor(int card) const { return centreX - static_cast<float>(card) * cardStep; }
    void glideTo(int card);
    void remember(int card);

    bool dragging_ = false;
    float grabOffset_ = 0.0f;  // the strip's x minus the pointer's when the drag began
    float glideTarget_ = 0.0f;
    bool gliding_ = false;
};

}  // namespace zenvi::scenes
