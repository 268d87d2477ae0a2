// The menus' shared panels, laid out in design pixels of the portrait screen.
#include "scenes/menu_panels.h"

#include <utility>

#include "menu/destroy_gameobject.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "scenes/offer_look.h"
#include "scenes/scene_texts.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr float kFadeSeconds = 1.0f;
constexpr Vec2 kOfferPanel{880.0f, 1180.0f};
constexpr Vec2 kOfferPicture{400.0f, 400.0f};

// The offset is local to the parent, so a child of a panel is placed from the panel and moves with
// it.
SceneObject& child(SceneObject& parent, std::string name, Vec2 at = {0.0f, 0.0f}) {
    SceneObject& made = parent.scene().createObject(std::move(name), &parent);
    made.transform().setLocalPosition({at.x, at.y, 0.0f});
    return made;
}

// The "not enough coins" content, in place of the offer.
SceneObject& addNoMoney(SceneObject& panel, Style& style, std::string name) {
    SceneObject& content = child(panel, std::move(name));
    style.label(content, "Title", {0.0f, 40.0f}, textOf(panel, text::OfferNoCoinsTitle), TextSize::Heading,
                palette::danger);
    style.label(content, "Hint", {0.0f, -60.0f}, textOf(panel, text::OfferNoCoinsHint), TextSize::Body,
                palette::muted, {720.0f, 140.0f});
    // Starts hidden because a panel opens on its offer. The caller hands the returned object to
    // the panel's component, next to the offer it stands in for.
    content.setActive(false);
    return content;
}

}  // namespace

// The source is returned so that addFadeAndLoad can pass it to the loader, which must not be built
// before it.
platform::AudioSource& addMenuMusic(platform::Scene& scene, GameAssets& assets) {
    auto& music = scene.createObject("Music").addComponent<platform::AudioSource>();
    music.clip = assets.sounds().clip(art::SoundId::MenuMusic);
    music.loop = true;
    return music;
}

SceneObject& addOneShotSound(platform::Scene& scene, GameAssets& assets, art::SoundId sound) {
    SceneObject& shot = scene.createTemplate(std::string(art::soundName(sound)));
    auto& player = shot.addComponent<platform::AudioSource>();
    player.clip = assets.sounds().clip(sound);
    // The delay is the clip's length plus a tenth of a second, so the object is not removed before
    // the sound ends: a clip of 0.5 seconds gives 0.6. With no clip there is no length to read,
    // and the tenth alone remains.
    shot.addComponent<menu::DestroyGameobject>().delay = player.clip ? player.clip->length() + 0.1f : 0.1f;
    return shot;
}

core::PingLoad& addFadeAndLoad(platform::Scene& scene, Style& style, platform::AudioSource& music) {
    // The order of 100 keeps the fade over the page's canvas at 0 and the level scene's panels at
    // 10.
    SceneObject& canvas = style.canvas(scene, "FadeCanvas", 100);
    SceneObject& layer = child(canvas, "Fade");
    platform::Image& black = style.overlay(layer, "Black", kMenuScreen);
    // Transparent and inactive at first, the values FadeOn starts from; an active overlay would
    // cover the page even while it can't be seen.
    black.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    black.sceneObject().setActive(false);
    // The animator sits on the layer and not on the black image, because its tracks switch that
    // image off and on. They find it by the name "Black", so renaming the object means changing
    // the tracks as well.
    auto& fade = layer.addComponent<platform::Animator>();
    using platform::AnimationTrack;
    // A state of zero length with a single key: it only holds the image inactive until the fade is
    // wanted.
    fade.addState("Clear", {0.0f, false, {AnimationTrack::active("Black", {{0.0f, false}})}});
    // Shown at once, so nothing below takes a press while the screen goes dark.
    fade.addState("FadeOn", {kFadeSeconds, false,
                             {AnimationTrack::active("Black", {{0.0f, true}}),
                              AnimationTrack::alpha("Black", {{0.0f, 0.0f}, {kFadeSeconds, 1.0f}})}});
    auto& loader = layer.addComponent<core::PingLoad>();
    loader.Fade = &fade;
    loader.SGame = &music;
    return loader;
}

// Builds the shell of a dialog and returns it hidden. Callers put their content on the panel and
// their component on the root, then name the starting button on the focus scope. Showing or hiding
// the root takes the dim, the panel and the close control along.
ModalParts addModal(SceneObject& canvas, Style& style, std::string name, Vec2 size, std::string title) {
    ModalParts parts;
    parts.root = &child(canvas, std::move(name));
    style.overlay(*parts.root, "Dim", kMenuScreen);
    // The root stays at the canvas's origin, so the panel is moved to the middle of the screen
    // here; everything placed on the panel is then measured from its centre.
    parts.panel = &style.panel(*parts.root, "Panel", {kMenuScreen.x * 0.5f, kMenuScreen.y * 0.5f}, size).sceneObject();
    // The close control sits on the panel's corner, so the title keeps the width of a line between the two
    // sides it leaves free.
    const float closeInset = 30.0f;
    // Half the width from the centre to the close control's near side, less a gap. For a panel 880
    // wide that is 440 - 30 = 410, less half the button and the spacing. The title is centred, so
    // the same room is left free on the other side.
    const float titleHalfWidth = size.x * 0.5f - closeInset - metrics::iconButtonDiameter * 0.5f - metrics::spacing;
    if (!title.empty())  // a panel with a title of its own lays it out itself
        style.label(*parts.panel, "Title", {0.0f, size.y * 0.5f - 110.0f}, std::move(title), TextSize::Heading,
                    palette::text, {2.0f * titleHalfWidth, 100.0f});
    ButtonParts close = style.iconButton(*parts.panel, "Close",
                                         {size.x * 0.5f - closeInset, size.y * 0.5f - closeInset}, Icon::Close,
                                         ButtonKind::Secondary);
    // The listener copies this pointer, as parts is a local that is gone by the time the button is
    // pressed.
    SceneObject* const root = parts.root;
    close.button->addListener([root] { root->setActive(false); });
    parts.close = close.button;
    parts.focus = &parts.root->addComponent<platform::FocusScope>();
    // The way back is the close button itself, so a listener that a caller adds to it belongs to
    // both ways out.
    parts.focus->back = close.button;
    parts.root->setActive(false);
    return parts;
}

// The count starts beside the icon and grows to the right, so a long balance never runs over the coin.
platform::Text& addCoinBalance(SceneObject& parent, Style& style, Vec2 centre) {
    SceneObject& balance = child(parent, "Coins", centre);
    style.icon(balance, "CoinIcon", {-90.0f, 0.0f}, Icon::Coin, metrics::iconSize);
    constexpr float kCountWidth = 220.0f;
    // The box is centred at -50 + 110 = 60 and so runs from -50 to 170, with its left edge fixed
    // beside the icon at -90. Left alignment keeps the first digit there.
    platform::Text& count = style.label(balance, "CoinsT", {-50.0f + kCountWidth * 0.5f, 0.0f}, "0", TextSize::Heading,
                                        palette::textOnPrimary, {kCountWidth, 80.0f});
    count.alignment = platform::TextAlignment::Left;
    return count;
}

// Lays out caption, icon and amount around the centre. With the centre at 0 the caption's box runs
// from -330 to -30, the icon stands at 20 and the amount's box runs from 70 to 370. The caption is
// aligned right and the amount left, so both stay close to the icon whatever their length. The
// amount reads "0" until its owner sets it.
AmountParts addLabelledAmount(SceneObject& parent, Style& style, Vec2 centre, std::string caption, Icon icon,
                              std::string iconName, const std::string& amountName) {
    constexpr float kSide = 300.0f;  // the caption's box left of the icon, the amount's right of it
    AmountParts parts;
    parts.caption = &style.label(parent, amountName + "Caption", {centre.x - 30.0f - kSide * 0.5f, centre.y},
                                 std::move(caption), TextSize::Body, palette::muted, {kSide, 80.0f});
    parts.caption->alignment = platform::TextAlignment::Right;
    parts.icon = &style.icon(parent, std::move(iconName), {centre.x + 20.0f, centre.y}, icon, metrics::iconSize);
    parts.amount = &style.label(parent, amountName, {centre.x + 70.0f + kSide * 0.5f, centre.y}, "0", TextSize::Heading,
                                palette::text, {kSide, 90.0f});
    parts.amount->alignment = platform::TextAlignment::Left;
    return parts;
}

// The balance on a panel, under the same names as the top bar's.
platform::Text& addPanelBalance(SceneObject& panel, Style& style, float y) {
    // The row already carries y, so its parts are laid out around zero; passing y on would shift
    // them twice.
    SceneObject& row = child(panel, "Coins", {0.0f, y});
    return *addLabelledAmount(row, style, {0.0f, 0.0f}, textOf(panel, text::OfferBalance), Icon::Coin,
                              "CoinIcon", "CoinsT")
                .amount;
}

// The offer and the "not enough coins" content share the panel, and PayPack gets both to switch
// between. The balance is on the panel itself, so it stays in view with either.
progress::PayPack& addPayPackPanel(SceneObject& canvas, platform::Scene& scene, GameAssets& assets) {
    Style& style = assets.style();
    const ModalParts modal =
        addModal(canvas, style, "PayPack", {880.0f, 900.0f}, textOf(canvas, text::PackLockedTitle));
    SceneObject& offer = child(*modal.panel, "Lock");
    style.label(offer, std::string(kPackOfferTextName), {0.0f, 170.0f}, textOf(canvas, packOfferId(3)),
                TextSize::Body, palette::muted, {720.0f, 140.0f});
    platform::Text& price = *addLabelledAmount(offer, style, {0.0f, 30.0f}, textOf(canvas, text::OfferPrice),
                                               Icon::Coin, "PriceIcon", "Price")
                                 .amount;
    ButtonParts buy =
        style.button(offer, "Buy", {0.0f, -130.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                     textOf(canvas, text::PackUnlock));
    SceneObject& noMoney = addNoMoney(*modal.panel, style, "NoMoney");
    platform::Text& balance = addPanelBalance(*modal.panel, style, -330.0f);

    auto& pay = modal.root->addComponent<progress::PayPack>();
    pay.Price = kPackPrice;
    pay.PriceText = &price;
    pay.Lock = &offer;
    pay.NoMoney = &noMoney;
    pay.coinsT = &balance;
    pay.SoundBuy = &addOneShotSound(scene, assets, art::SoundId::Purchase);
    // The capture refers to the component, not to a local of this function, so it holds for as
    // long as the component lives.
    buy.button->addListener([&pay] { pay.PackPay(); });
    modal.focus->startOn(*buy.button);
    return pay;
}

// One panel serves all the scene's levels, so both titles with their icons, both price rows and
// both buttons are built, in the same places. LVLUnlock and OfferLook get pointers to them. The
// pack panel and the loader are kept by pointer too and must outlive this one.
progress::LVLUnlock& addLevelUnlockPanel(SceneObject& canvas, platform::Scene& scene, GameAssets& assets,
                                          const std::string& packKey, progress::PayPack& payPack, core::PingLoad& loader) {
    Style& style = assets.style();
    // The empty title makes addModal draw none; the two titles below take its place.
    const ModalParts modal = addModal(canvas, style, "LVLUnlock", kOfferPanel, "");
    SceneObject& panel = *modal.panel;
    // Below the close control on the corner, so the long title has the panel's width beside its icon.
    const float titleY = kOfferPanel.y * 0.5f - 195.0f;
    // Centred at 60, the box runs from -290 to 410, inside the panel's half width of 440.
    const Vec2 titleBox{700.0f, 95.0f};
    platform::Text& quadTitle =
        style.label(panel, "TextQuad", {60.0f, titleY}, textOf(panel, text::LevelUnlockTitle),
                    TextSize::Heading, palette::text, titleBox);
    platform::Text& bigTitle =
        style.label(panel, "TextBig", {60.0f, titleY}, textOf(panel, text::LevelBigTitle), TextSize::Heading,
                    palette::text, titleBox);
    // Tinted: the icon is painted white and the panel is light.
    platform::Image& quadIcon =
        style.icon(panel, "IconQuad", {-330.0f, titleY}, Icon::Unlock, metrics::iconSize, palette::primaryDark);
    platform::Image& bigIcon = style.icon(panel, "IconBig", {-250.0f, titleY}, Icon::Star, metrics::iconSize);
    // Built with no sprite, as the level is not known until one is picked.
    platform::Image& picture = style.picture(panel, "PuzzleImage", {0.0f, 100.0f}, kOfferPicture, {});

    SceneObject& offer = child(panel, "BaseUnlock");
    const AmountParts price = addLabelledAmount(
        offer, style, {0.0f, -160.0f}, textOf(panel, text::OfferPrice), Icon::Coin, "PriceIcon", "Price");
    SceneObject& videoPrice = child(offer, "VideoPrice", {0.0f, -160.0f});
    style.icon(videoPrice, "Icon", {-215.0f, 0.0f}, Icon::Video, metrics::iconSize, palette::primaryDark);
    style.label(videoPrice, "Text", {50.0f, 0.0f}, textOf(panel, text::LevelVideoPrice), TextSize::Body,
                palette::muted);
    // Shares its height with the coin price, so the two must not show together; the coin price is
    // the one shown at first.
    videoPrice.setActive(false);
    ButtonParts unlock =
        style.button(offer, "Unlock", {0.0f, -305.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                     textOf(panel, text::LevelUnlock));
    // Lies exactly over the unlock button, so only one of the two can be on offer at a time.
    ButtonParts video =
        style.button(offer, "WatchAds", {0.0f, -305.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                     textOf(panel, text::LevelWatchVideo), ButtonKind::Secondary);
    SceneObject& noCoins = addNoMoney(panel, style, "NoCoins");
    // Moved down from the panel's centre, where the picture covers -100 to 300. The title now
    // stands at -210 and the hint's box ends at -380, above the balance at -470.
    noCoins.transform().setLocalPosition({0.0f, -250.0f, 0.0f});
    platform::Text& balance = addPanelBalance(panel, style, -470.0f);

    auto& offerPanel = modal.root->addComponent<progress::LVLUnlock>();
    offerPanel.PayPack = &payPack;
    offerPanel.KeyPack = packKey;
    offerPanel.PuzzleImage = &picture;
    offerPanel.IconBig = &bigIcon.sceneObject();
    offerPanel.TextBig = &bigTitle.sceneObject();
    offerPanel.IconQuad = &quadIcon.sceneObject();
    offerPanel.TextQuad = &quadTitle.sceneObject();
    offerPanel.BaseUnlock = &offer;
    offerPanel.NoCoins = &noCoins;
    offerPanel.coinsText = &balance;
    offerPanel.PriceText = price.amount;
    offerPanel.unlock = unlock.button;
    offerPanel.watchAds = video.button;
    // Both buttons are named as starting points, since either may be the one on offer.
    modal.focus->startOn(*unlock.button).startOn(*video.button);
    offerPanel.PL = &loader;
    offerPanel.AudioSource = &addOneShotSound(scene, assets, art::SoundId::Purchase);
    auto& rows = modal.root->addComponent<OfferLook>();  // after the panel, which sets the offer
    rows.panel = &offerPanel;
    rows.coinCaption = price.caption;
    rows.coinIcon = price.icon;
    rows.coinAmount = price.amount;
    rows.videoRow = &videoPrice;
    rows.picture = &picture;
    rows.squareSize = kOfferPicture;
    // For a square of 400 this gives 600 by 300, twice as wide as high like the big puzzles'
    // pictures on the level grid.
    rows.wideSize = {kOfferPicture.x * 1.5f, kOfferPicture.y * 0.75f};
    // The next offer opens on the offer itself, not on an earlier "not enough coins".
    modal.close->addListener([&offer, &noCoins] {
        // Runs beside addModal's own listener on this button, which hides the root. They set
        // different objects, so their order does not matter.
        offer.setActive(true);
        noCoins.setActive(false);
    });
    return offerPanel;
}

// Returns the root and not the panel, so that showing it brings the dim and the close control as
// well. It has no button but that one, and starts hidden until the collection check it is given to
// shows it.
SceneObject& addCollectionWinner(SceneObject& canvas, Style& style, int pack) {
    const ModalParts modal = addModal(canvas, style, "Winner" + std::to_string(pack), {880.0f, 760.0f},
                                      textOf(canvas, text::PackCompleteTitle));
    style.icon(*modal.panel, "Star", {0.0f, 80.0f}, Icon::Star, 180.0f);
    style.label(*modal.panel, "Text", {0.0f, -140.0f},
                textsOf(canvas).format(text::PackCompleteText, {{"pack", std::to_string(pack)}}),
                TextSize::Body, palette::text, {720.0f, 140.0f});
    return *modal.root;
}

}  // namespace zenvi::scenes
