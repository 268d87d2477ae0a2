// The level unlock panel: the offer's display, the coin and video payments, and the announcement to the buttons.
#include "progress/lvl_unlock.h"

#include <algorithm>

#include "core/saved_keys.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace zenvi::progress {
namespace {

constexpr std::string_view kSkippedLine = "Rewarded ad was skipped. The user should NOT be rewarded.";

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

// Switches the whole object that carries the component, so a button or text disappears rather than
// just stopping. For a Ref to a SceneObject both overloads match, and the plain one above wins
// because a non-template is preferred.
template <class C>
void setShown(const platform::Ref<C>& component, bool shown) {
    if (C* const target = component.get()) target->sceneObject().setActive(shown);
}

void show(const platform::Ref<platform::Text>& label, std::int32_t value) {
    if (platform::Text* const target = label.get()) target->text = std::to_string(value);
}

}  // namespace

// ---- The announcement ----------------------------------------------------------------------------

UnlockNotice::UnlockNotice() { add([](const std::string&) {}); }

// Nothing is taken from the source. The copy holds just its own do-nothing handler under token 1
// and numbers on from there, so a token issued by the source must not be used on the copy: it
// could match a different handler.
UnlockNotice::UnlockNotice(const UnlockNotice&) : UnlockNotice() {}

// Ids only rise, so a removed handler's token is not handed out again. The do-nothing handler took
// 1 in the constructor; the first real one gets 2.
platform::SubscriptionToken UnlockNotice::add(Handler handler) {
    const platform::SubscriptionToken token{++lastId_};
    handlers_.push_back({token, std::move(handler)});
    return token;
}

// Tokens are unique within one notice, so at most one entry goes, and removing the same token a
// second time returns false.
bool UnlockNotice::remove(platform::SubscriptionToken token) {
    return std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; }) > 0;
}

void UnlockNotice::raise(const std::string& text) {
    // A handler may add or remove others while it runs, so each turn looks its handler up again.
    std::vector<platform::SubscriptionToken> turns;
    turns.reserve(handlers_.size());
    // With handlers A, B and C, if A removes B and adds D while it runs, the turns are still A, B,
    // C: B is no longer found and is passed over, C runs, and D waits for the next raise.
    for (const Entry& e : handlers_) turns.push_back(e.token);
    for (const platform::SubscriptionToken token : turns) {
        const auto it = std::find_if(handlers_.begin(), handlers_.end(), [token](const Entry& e) { return e.token == token; });
        if (it == handlers_.end()) continue;
        const Handler handler = it->handler;  // the entry may go while the handler runs
        handler(text);
    }
}

// For example "ab15" becomes "ab16" and "abL15" becomes "abL16", while "abL1" has no index 4 and
// gives none. The replaced character is not checked to be a digit, and an id that already has a 6
// there comes back unchanged.
std::optional<std::string> secondUnlockId(std::string_view item) {
    const bool afterL = item.size() > 2 && item[2] == 'L';
    const std::size_t index = afterL ? 4 : 3;
    if (item.size() <= index) return std::nullopt;
    std::string second(item);
    second[index] = '6';
    return second;
}

// ---- Lifecycle -----------------------------------------------------------------------------------

void LVLUnlock::onCreate() {
    // Both listeners hold a bare pointer to the panel, so the panel must outlive any click they
    // receive.
    if (platform::Button* const pay = unlock.get()) pay->addListener([this] { UnlockCoins(); });
    if (platform::Button* const watch = watchAds.get()) watch->addListener([this] { UnlockADS(); });
    if (platform::RewardedVideo* const video = rewardedVideo(); video && !video->isInitialised())
        video->initialise();
}

// The panel hears the video service only while it is shown.
void LVLUnlock::onEnable() {
    // Read before the service is looked up, because the early return below would otherwise leave
    // the balance stale where there is no video service.
    readCoins();
    platform::RewardedVideo* const video = rewardedVideo();
    if (!video) return;
    // The tokens are kept in members so that onDisable can take back these very subscriptions;
    // without that, each showing of the panel would add another pair of handlers.
    completedToken_ = video->subscribe(platform::RewardedVideoEvent::Completed,
                                       [this](const std::string& network, const std::string& location) {
                                           RewardedAdCompletedHandler(network, location);
                                       });
    skippedToken_ = video->subscribe(platform::RewardedVideoEvent::Skipped,
                                     [this](const std::string& network, const std::string& location) {
                                         RewardedAdSkippedHandler(network, location);
                                     });
}

void LVLUnlock::onDisable() {
    if (platform::RewardedVideo* const video = rewardedVideo()) {
        video->unsubscribe(completedToken_);
        video->unsubscribe(skippedToken_);
    }
    completedToken_ = {};
    skippedToken_ = {};
}

void LVLUnlock::onStart() { readCoins(); }

platform::RewardedVideo* LVLUnlock::rewardedVideo() const { return engine().services().rewardedVideo.get(); }

void LVLUnlock::readCoins() {
    coins = engine().store().getInt(core::keys::kCoins, 0);
    show(coinsText, coins);
}

void LVLUnlock::hidePanel() { sceneObject().setActive(false); }

// ---- What the level buttons call ------------------------------------------------------------------

std::int32_t LVLUnlock::CheckPackUnlock() {
    isPackSold = engine().store().getInt(KeyPack, 0);
    return isPackSold;
}

void LVLUnlock::PayPackActivated() {
    // Inside this class the member PayPack hides the type of the same name, hence the qualified
    // name.
    progress::PayPack* const packPanel = PayPack.get();
    if (!packPanel) return;
    packPanel->sceneObject().setActive(true);
    packPanel->KeyPack = KeyPack;
}

void LVLUnlock::LoadPuzzle(std::string_view namescene) {
    if (core::PingLoad* const loader = PL.get()) loader->Activate(namescene);
}

// The id, price and size flag are stored before UpdateButtons runs, since it draws the offer from
// them. Without an image, or without a PuzzleImage, the picture shown before stays.
void LVLUnlock::SetPrice(std::string_view item, const progress::Price& price, const platform::Image* image,
                         bool bigpuzzle) {
    Item = std::string(item);
    Price = price;
    if (platform::Image* const picture = PuzzleImage.get(); picture && image) picture->sprite = image->sprite;
    BigPuzzle = bigpuzzle;
    UpdateButtons();
}

// ---- The panel's own steps ------------------------------------------------------------------------

void LVLUnlock::UpdateButtons() {
    BigPuzzleBase(BigPuzzle);
    // Both buttons are hidden first, so one left from an earlier offer cannot stay up. An Ads
    // price of 5 shows "5" with watchAds; a type that is neither Ads nor Coins shows "5" with no
    // button.
    setShown(unlock, false);
    setShown(watchAds, false);
    setShown(PriceText, true);
    show(PriceText, Price.value);
    if (Price.type == PriceType::Ads) {
        setShown(watchAds, true);
        engine().log().info("ADS");
    } else if (Price.type == PriceType::Coins) {
        setShown(unlock, true);
        engine().log().info("Coins");
    }
}

void LVLUnlock::BigPuzzleBase(bool check) {
    setShown(IconBig, check);
    setShown(TextBig, check);
    setShown(IconQuad, !check);
    setShown(TextQuad, !check);
}

// The buttons hear of the level before anything is saved; the balance is saved before the unlock id.
void LVLUnlock::UnlockCoins() {
    readCoins();
    // With 30 coins and a price of 50 the offer gives way to NoCoins and nothing is saved or
    // announced. Exactly 50 coins are enough and leave 0.
    if (coins < Price.value) {
        setShown(BaseUnlock, false);
        setShown(NoCoins, true);
        return;
    }
    coins -= Price.value;
    show(coinsText, coins);
    // Handlers run inside this call, and coins, Item and BigPuzzle are read again after it. A
    // handler must therefore not change them, for instance through SetPrice, or the wrong level
    // would be saved. A handler that reads the save here still finds the old balance and the
    // level's old state.
    UnlockComplete.raise(Item);
    platform::SavedState& store = engine().store();
    store.setInt(core::keys::kCoins, coins);
    store.setInt(Item, 1);
    // The second id is saved but not raised, so its button can learn of it only from the save.
    if (BigPuzzle)
        if (const std::optional<std::string> second = secondUnlockId(Item)) store.setInt(*second, 1);
    InstantSound();
    hidePanel();
}

void LVLUnlock::UnlockADS() {
    isWatchAdsClicked = true;
    // The flag is already set when show is called, so a completion reported from within that call
    // is accepted too.
    if (platform::RewardedVideo* const video = rewardedVideo(); video && video->isReady()) video->show();
}

// A video opens the level alone: no coins change hands and a big puzzle gets no second id.
void LVLUnlock::RewardedAdCompletedHandler(const std::string& /*network*/, const std::string& /*location*/) {
    // Just a video asked for through this panel counts. Clearing the flag at once means that a
    // repeated completion neither saves nor announces the level again.
    if (!isWatchAdsClicked) return;
    isWatchAdsClicked = false;
    // Saved before the raise, unlike in UnlockCoins, so a handler that reads the save here already
    // finds the level open.
    engine().store().setInt(Item, 1);
    UnlockComplete.raise(Item);
    UpdateButtons();
    InstantSound();
    hidePanel();
}

// Nothing is saved or announced, and the panel stays up with its offer.
void LVLUnlock::RewardedAdSkippedHandler(const std::string& /*network*/, const std::string& /*location*/) {
    engine().log().info(kSkippedLine);
}

void LVLUnlock::InstantSound() {
    const platform::SceneObject* const source = AudioSource.get();
    if (!source) return;
    // The template is only read, so it serves for the next unlock as well; the copy's place and
    // rotation are set here rather than taken from it.
    platform::SceneObject& copy = sceneObject().scene().instantiate(*source);
    copy.transform().setPosition({0.0f, 0.0f, 0.0f});
    copy.transform().setRotation(platform::Quat::identity());
    // The copy plays once; it goes when its clip ends.
    if (const platform::AudioSource* const player = copy.getComponent<platform::AudioSource>(); player && player->clip)
        engine().destroy(copy, player->clip->length());
}

void LVLUnlock::visitFields(platform::FieldVisitor& v) {
    v.field("PayPack", PayPack);
    v.field("KeyPack", KeyPack);
    v.field("isPackSold", isPackSold);
    v.field("PuzzleImage", PuzzleImage);
    v.field("IconBig", IconBig);
    v.field("TextBig", TextBig);
    v.field("IconQuad", IconQuad);
    v.field("TextQuad", TextQuad);
    v.field("BaseUnlock", BaseUnlock);
    v.field("NoCoins", NoCoins);
    v.field("coinsText", coinsText);
    v.field("PriceText", PriceText);
    v.field("coins", coins);
    v.field("Item", Item);
    // Listed as two fields, "Price.type" and "Price.value". The notice and the video tokens are
    // not listed: they belong to the running panel.
    visitPrice(v, "Price", Price);
    v.field("unlock", unlock);
    v.field("watchAds", watchAds);
    v.field("PL", PL);
    v.field("AudioSource", AudioSource);
    v.field("isWatchAdsClicked", isWatchAdsClicked);
    v.field("BigPuzzle", BigPuzzle);
}

}  // namespace zenvi::progress
