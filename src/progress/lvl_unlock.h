// LVLUnlock: the level unlock panel, which opens a level for coins or for a rewarded video and announces it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ping_load.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/widgets.h"
#include "progress/level_price.h"
#include "progress/pay_pack.h"

namespace zenvi::progress {

// An announcement of one text to every handler, in the order they were added, inside the raise. It starts
// with one handler that does nothing, so a raise never finds it empty. A copied panel starts afresh: the
// handlers belong to the buttons of the original.
class UnlockNotice {
  public:
    using Handler = std::function<void(const std::string&)>;

    UnlockNotice();
    UnlockNotice(const UnlockNotice&);
    UnlockNotice& operator=(const UnlockNotice&) = delete;

    // Adds a handler after the others; the token removes it again.
    platform::SubscriptionToken add(Handler handler);
    // Removes the token's handler; false when there was none.
    bool remove(platform::SubscriptionToken token);
    // Calls every handler added before the raise and not removed before its turn comes.
    void raise(const std::string& text);
    // Handlers, the do-nothing one included.
    std::size_t count() const { return handlers_.size(); }

  private:
    struct Entry {
        platform::SubscriptionToken token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
};

// The id that a big puzzle bought with coins opens as well: the second digit of its two-digit level number
// replaced by 6 (index 4 after an "L" at index 2, else index 3). None when the id is too short for that.
std::optional<std::string> secondUnlockId(std::string_view item);

class LVLUnlock final : public platform::ComponentOf<LVLUnlock> {
  public:
    static constexpr std::string_view kClassName = "LVLUnlock";
    using ComponentOf::ComponentOf;

    platform::Ref<progress::PayPack> PayPack;  // the pack lock panel shown while the pack is closed
    std::string KeyPack;                      // the pack key of the levels this panel serves
    std::int32_t isPackSold = 0;              // last read under KeyPack
    platform::Ref<platform::Image> PuzzleImage;
    platform::Ref<platform::SceneObject> IconBig;
    platform::Ref<platform::SceneObject> TextBig;
    platform::Ref<platform::SceneObject> IconQuad;
    platform::Ref<platform::SceneObject> TextQuad;
    platform::Ref<platform::SceneObject> BaseUnlock;  // the normal offer
    platform::Ref<platform::SceneObject> NoCoins;     // shown instead when the coins do not suffice
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> PriceText;
    std::int32_t coins = 0;  // the panel's copy of the balance, read again before it is used
    std::string Item;        // the unlock id of the level on offer
    progress::Price Price;   // the price of the level on offer
    platform::Ref<platform::Button> unlock;    // pay with coins
    platform::Ref<platform::Button> watchAds;  // watch a rewarded video
    platform::Ref<core::PingLoad> PL;
    platform::Ref<platform::SceneObject> AudioSource;  // template whose copy plays the unlock sound
    bool isWatchAdsClicked = false;  // a video was asked for and its result is awaited
    bool BigPuzzle = false;
    UnlockNotice UnlockComplete;  // raised with Item whenever the panel opens a level

    // Reads the pack key into isPackSold and returns it.
    std::int32_t CheckPackUnlock();
    // Shows the pack lock panel for this panel's pack.
    void PayPackActivated();
    // Fades out and loads the named puzzle scene.
    void LoadPuzzle(std::string_view namescene);
    // Offers a level: its unlock id, price, picture (taken from image) and whether it is a big puzzle.
    void SetPrice(std::string_view item, const progress::Price& price, const platform::Image* image,
                  bool bigpuzzle);

    // Bound to unlock: pays with coins when they suffice, else shows NoCoins.
    void UnlockCoins();
    // Bound to watchAds: asks for a rewarded video when one is ready.
    void UnlockADS();
    // The rewarded-video service's endings; both arguments are ignored.
    void RewardedAdCompletedHandler(const std::string& network, const std::string& location);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& location);
    // Shows the offer's pictures, the price text and the one button that pays for this price type.
    void UpdateButtons();
    void BigPuzzleBase(bool check);
    // Copies the sound template at the origin with no rotation.
    void InstantSound();

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    platform::RewardedVideo* rewardedVideo() const;
    // The balance may have changed elsewhere (pack purchases, awards) since the panel last looked.
    void readCoins();
    void hidePanel();

    platform::SubscriptionToken completedToken_;
    platform::SubscriptionToken skippedToken_;
};

}  // namespace zenvi::progress
