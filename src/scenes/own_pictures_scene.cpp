// Builds the collection of own pictures. Only the page on show reads its pictures, so a full collection
// opens as quickly as an empty one; a picture that cannot be read still gets its card, to be deleted.
#include "scenes/own_pictures_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ping_load.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "own/own_grid.h"
#include "own/own_pictures.h"
#include "own/picture_store.h"
#include "own/picture_texture.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "platform/scene.h"
#include "puzzle/time_text.h"
#include "scenes/game_assets.h"
#include "scenes/menu_page.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/own_picture_browser.h"
#include "scenes/own_scene_names.h"
#include "scenes/puzzle_scene_parts.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Used three times in showPage: to count the pages, to find the first entry of a page and to stop
// after the last one. cardCentre lays out the slots 0 to 5 that result, so a change here needs a
// change there too.
constexpr int kCardsPerPage = 6;  // two columns of three
constexpr Vec2 kCardSize{470.0f, 450.0f};
// The bounds handed to the thumbnail fitting. The card then draws the thumbnail at its resulting
// size, which need not fill this area.
constexpr Vec2 kCardPicture{430.0f, 240.0f};
constexpr float kCardPictureY = 85.0f;
constexpr float kAddY = 150.0f;
constexpr float kStatusY = 1685.0f;
constexpr float kDeleteScale = 0.6f;  // the count and the page, under the title

// The slot's parity picks the column and its half, rounded down, the row: slots 0 and 1 sit at y
// 1395, 2 and 3 at 930, 4 and 5 at 465. Cards are 470 by 450 and their centres 500 and 465 apart,
// which leaves gaps of 30 across and 15 down.
Vec2 cardCentre(int slot) {
    return {kMenuScreen.x * 0.5f + (slot % 2 == 0 ? -250.0f : 250.0f), 1395.0f - static_cast<float>(slot / 2) * 465.0f};
}

// The jigsaw keeps no clock, so its card says only whether it was finished.
std::string bestTimeText(const platform::TextCatalog& words, const platform::SavedState& store,
                         const own::OwnPictureEntry& entry) {
    const int id = entry.id;
    // The flag is asked before the grid, so an unfinished jigsaw also reads as not solved. The
    // time is read only once the flag is set; its default of 0 would show only if the flag were
    // there without a time.
    if (!core::keys::isFlagSet(store, core::keys::ownRecordFlag(id))) return std::string(words.text(text::OwnCardNotSolved));
    if (own::gridInfo(entry.grid).jigsaw) return std::string(words.text(text::OwnCardSolved));
    return words.format(text::OwnCardBest, {{"time", puzzle::clockText(store.getFloat(core::keys::ownRecordKey(id), 0.0f))}});
}

// The page of cards, the page switch and the question before a picture goes.
class OwnCollection final : public platform::ComponentOf<OwnCollection> {
  public:
    static constexpr std::string_view kClassName = "OwnCollection";
    using ComponentOf::ComponentOf;

    // The builder sets this and the loader right after adding the component. addCard uses both
    // without a check, so they must be in place before onStart lays out the first page.
    GameAssets* assets = nullptr;
    core::PingLoad* loader = nullptr;
    platform::Ref<platform::Text> status;  // how many pictures, and the page
    platform::Ref<SceneObject> previous;
    platform::Ref<SceneObject> next;
    platform::Ref<SceneObject> empty;
    platform::Ref<SceneObject> question;
    // Counted from 0; showPage clamps it and adds 1 for the status line.
    int page = 0;
    // Written by ask and read by answer. It keeps its value after the answer, so it means
    // something only while the question shows.
    int doomed = 0;  // the picture the question is about

    void showPage(int wanted);
    // The question's buttons are wired once and know no picture, so the id has to be noted here
    // for answer to find.
    void ask(int id) {
        doomed = id;
        if (SceneObject* const panel = question.get()) panel->setActive(true);
    }
    void answer(bool remove);

    void visitFields(platform::FieldVisitor& v) override {
        v.field("page", page);
        v.field("doomed", doomed);
    }

  protected:
    // Starts from the field rather than from 0, so a page set before the start is kept as far as
    // the collection reaches.
    void onStart() override { showPage(page); }
    // The collection changes on clicks alone, so it has no moment of its own to announce.
    double nextChangeTime() const override { return platform::kNoChangeDue; }

  private:
    // Made afresh for each use from the engine's saved state and the shelf, so the component holds
    // no list that could fall behind after a removal.
    own::PictureStore store() const { return own::PictureStore(engine().store(), assets->ownPictures().shelf()); }
    void addCard(SceneObject& cards, const own::OwnPictureEntry& entry, int slot);
    // The parent of the cards on show. Destroying this one object clears the whole page; the
    // reference is empty until the first showPage.
    platform::Ref<SceneObject> cards_;
};

// The slot decides where the card sits, the id what it opens and deletes. The listeners keep the
// id by value, because the entry belongs to a list that is gone once showPage returns.
void OwnCollection::addCard(SceneObject& cards, const own::OwnPictureEntry& entry, int slot) {
    Style& style = assets->style();
    const platform::TextCatalog& words = text::texts(engine());
    const int id = entry.id;
    ButtonParts card = style.button(cards, "Card" + std::to_string(id), cardCentre(slot), kCardSize, "", ButtonKind::Secondary);
    // The stored picture is asked for in full and then scaled down, so turning a page costs up to
    // six loads.
    const own::PictureStore::Loaded loaded = store().load(id, words);
    if (loaded.picture) {
        const auto thumbnail = own::fittedTextureOf(*loaded.picture, static_cast<int>(kCardPicture.x), static_cast<int>(kCardPicture.y));
        const Vec2 size{static_cast<float>(thumbnail->width()), static_cast<float>(thumbnail->height())};
        // The picture lies on top of the card's button; as no raycast target it lets a tap through
        // to the button instead of swallowing it.
        style.picture(*card.object, "Picture", {0.0f, kCardPictureY}, size, platform::Sprite::of(thumbnail)).raycastTarget = false;
        core::PingLoad* const go = loader;
        card.button->addListener([go, id] { go->Activate(ownPuzzleScene(id)); });
    } else {
        style.label(*card.object, "Broken", {0.0f, kCardPictureY}, std::string(words.text(text::OwnCardUnreadable)), TextSize::Caption,
                    palette::danger, {kCardPicture.x, 60.0f});
        // This switches off the card's own button. The delete button is added below, outside the
        // branch, so it works for a broken picture as well.
        card.button->interactable = false;
    }
    style.label(*card.object, "Grid", {0.0f, -95.0f}, ownGridTitle(words, entry.grid), TextSize::Caption, palette::text, {430.0f, 50.0f});
    style.label(*card.object, "Best", {0.0f, -160.0f}, bestTimeText(words, engine().store(), entry), TextSize::Caption, palette::text,
                {430.0f, 50.0f});
    // A small round button on the picture's corner, as photo apps have it.
    const ButtonParts remove = style.iconButton(*card.object, "Delete", {175.0f, 170.0f}, Icon::Close);
    remove.object->transform().setLocalScale({kDeleteScale, kDeleteScale, 1.0f});
    // Nothing is removed here: the click only opens the question. Holding this is possible because
    // the cards are children of the component's own object.
    remove.button->addListener([this, id] { ask(id); });
}

// Rebuilds the page from the store, whatever was shown before. It takes any number: -1 gives the
// first page and one past the end gives the last, so callers may pass page - 1 or page + 1
// unchecked.
void OwnCollection::showPage(int wanted) {
    if (SceneObject* const old = cards_.get()) old->destroy();
    const std::vector<own::OwnPictureEntry> entries = store().list();
    // Rounds up: 6 pictures make (6 + 5) / 6 = 1 page, 13 make 18 / 6 = 3. An empty collection
    // still counts as one page, since clamp needs an upper bound that is not below the lower one.
    const int pages = std::max(1, static_cast<int>((entries.size() + kCardsPerPage - 1) / kCardsPerPage));
    // This also covers a removal that empties the last page: with 7 pictures on page 1, deleting
    // the seventh leaves one page, and the wanted 1 becomes 0.
    page = std::clamp(wanted, 0, pages - 1);
    SceneObject& cards = sceneObject().scene().createObject("Cards", &sceneObject());
    cards_ = &cards;
    const std::size_t first = static_cast<std::size_t>(page) * kCardsPerPage;
    // With 8 pictures, page 1 starts at index 6 and fills slots 0 and 1; the first test stops it
    // before the missing ninth.
    for (std::size_t i = first; i < entries.size() && i < first + kCardsPerPage; ++i)
        addCard(cards, entries[i], static_cast<int>(i - first));
    if (platform::Text* const line = status.get()) {
        const platform::TextCatalog& words = text::texts(engine());
        const std::string count = std::to_string(entries.size()), most = std::to_string(own::kMaxOwnPictures);
        line->text = pages > 1 ? words.format(text::OwnStatusPaged, {{"count", count}, {"most", most},
                                                                    {"page", std::to_string(page + 1)},
                                                                    {"pages", std::to_string(pages)}})
                               : words.format(text::OwnStatus, {{"count", count}, {"most", most}});
    }
    // On the first page the left arrow goes, on the last one the right; with a single page both
    // are hidden.
    if (SceneObject* const arrow = previous.get()) arrow->setActive(page > 0);
    if (SceneObject* const arrow = next.get()) arrow->setActive(page + 1 < pages);
    if (SceneObject* const note = empty.get()) note->setActive(entries.empty());
}

// Hides the question for either answer. Keeping the picture needs nothing more, as ask changed
// only the noted id.
void OwnCollection::answer(bool remove) {
    if (SceneObject* const panel = question.get()) panel->setActive(false);
    if (!remove) return;
    // The removal has to come before showPage, which reads the list again and so drops the card
    // and corrects the count.
    store().remove(doomed);
    showPage(page);
}

// The texts hang under one object so that showPage can show or hide them together. It is made
// active; the first showPage sets it to match the collection.
SceneObject& addEmptyNote(SceneObject& canvas, Style& style) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    SceneObject& note = canvas.scene().createObject("Empty", &canvas);
    style.label(note, "Title", {540.0f, 1150.0f}, std::string(words.text(text::OwnEmptyTitle)), TextSize::Heading,
                palette::textOnPrimary, {900.0f, 90.0f});
    style.label(note, "Hint", {540.0f, 1030.0f}, std::string(words.text(text::OwnEmptyHint)), TextSize::Body,
                palette::textOnPrimary, {960.0f, 64.0f});
    style.label(note, "Hint2", {540.0f, 960.0f}, std::string(words.text(text::OwnEmptyHint2)), TextSize::Body,
                palette::textOnPrimary, {960.0f, 64.0f});
    return note;
}

// The question over everything: the picture and its record go only when the player says so.
SceneObject& addQuestion(SceneObject& canvas, Style& style, OwnCollection& collection) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    // The dimming and the panel share this root, so ask and answer switch the whole question with
    // one call.
    SceneObject& root = canvas.scene().createObject("DeleteQuestion", &canvas);
    style.overlay(root, "Dim", kMenuScreen);
    SceneObject& panel = style.panel(root, "Panel", {540.0f, 960.0f}, {920.0f, 560.0f}).sceneObject();
    style.label(panel, "Title", {0.0f, 170.0f}, std::string(words.text(text::OwnDeleteTitle)), TextSize::Heading, palette::text);
    style.label(panel, "Text", {0.0f, 70.0f}, std::string(words.text(text::OwnDeleteText)), TextSize::Caption, palette::muted,
                {800.0f, 70.0f});
    const ButtonParts yes = style.button(panel, "Delete", {-200.0f, -130.0f}, {360.0f, metrics::buttonHeight},
                                         std::string(words.text(text::OwnDelete)),
                                         ButtonKind::Danger);
    const ButtonParts no = style.button(panel, "Keep", {200.0f, -130.0f}, {360.0f, metrics::buttonHeight},
                                        std::string(words.text(text::OwnKeep)),
                                        ButtonKind::Secondary);
    // Both buttons lead to answer and differ only in the flag, so the panel is closed in one
    // place.
    yes.button->addListener([&collection] { collection.answer(true); });
    no.button->addListener([&collection] { collection.answer(false); });
    auto& focus = root.addComponent<platform::FocusScope>();
    // The focus starts on Keep and the back key stands for Keep as well, so a hasty confirm or
    // back deletes nothing.
    focus.startOn(*no.button);
    focus.back = no.button;
    // Stays hidden until ask shows it.
    root.setActive(false);
    return root;
}

}  // namespace

void buildOwnPicturesScene(platform::Scene& scene, GameAssets& assets) {
    const platform::TextCatalog& words = text::texts(scene.engine());
    const MenuPage page = addMenuPage(scene, assets, std::string(words.text(text::OwnTitle)));
    Style& style = assets.style();
    core::PingLoad& loader = page.loader;
    SceneObject& canvas = page.canvas;
    const TopBar& bar = page.bar;
    bar.back.button->addListener([&loader] { loader.Activate(core::kMenuScene); });
    hideBalance(bar);  // own pictures pay no coins, so the long title gets the balance's room

    SceneObject& board = scene.createObject("Collection", &canvas);
    auto& collection = board.addComponent<OwnCollection>();
    collection.assets = &assets;
    collection.loader = &loader;
    // Left empty here because showPage writes the count, and it runs again after each removal.
    collection.status = &style.label(canvas, "Status", {540.0f, kStatusY}, "", TextSize::Caption, palette::textOnPrimary,
                                     {1000.0f, 50.0f});
    collection.empty = &addEmptyNote(canvas, style);

    const ButtonParts previous = style.iconButton(canvas, "Previous", {110.0f, kAddY}, Icon::Back);
    // The page is read at the click, not when the button is wired, so the step starts from the
    // page then on show.
    previous.button->addListener([&collection] { collection.showPage(collection.page - 1); });
    const ButtonParts next = style.iconButton(canvas, "Next", {970.0f, kAddY}, Icon::Next);
    next.button->addListener([&collection] { collection.showPage(collection.page + 1); });
    // The arrows are handed over because showPage decides which of them is visible.
    collection.previous = previous.object;
    collection.next = next.object;

    const ButtonParts add = style.button(canvas, "Add", {540.0f, kAddY}, {560.0f, metrics::buttonHeight},
                                         std::string(words.text(text::OwnAdd)));
    own::OwnPictures& pictures = assets.ownPictures();
    platform::Engine& engine = scene.engine();
    // The list is read at each click, so a picture deleted a moment ago already makes room.
    add.button->addListener([&pictures, &loader, &engine] {
        // A full collection says so before the player picks a picture that could not be kept.
        if (own::PictureStore(engine.store(), pictures.shelf()).list().size() >= static_cast<std::size_t>(own::kMaxOwnPictures)) {
            const platform::TextCatalog& said = text::texts(engine);
            const std::string full = said.format(text::OwnCollectionFull, {{"most", std::to_string(own::kMaxOwnPictures)}});
            engine.services().shareSheet->showAlert(std::string(said.text(text::OwnTitle)), full,
                                                    std::string(said.text(text::OwnDismiss)));
            return;
        }
        // When a page picker is set it takes over the whole choice and no scene is loaded from
        // here; otherwise the desktop's browser scene opens.
        if (pictures.pagePicker) {
            pictures.pagePicker();
            return;
        }
        loader.Activate(kPictureBrowserScene);
    });

    // Added after the rest of the canvas so that it lies over the cards and buttons. It needs the
    // finished collection, as its buttons call back into it.
    collection.question = &addQuestion(canvas, style, collection);
    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.startOn(*add.button);
    focus.back = bar.back.button;
    // The shoulder keys point at the arrow buttons themselves, so they run the same listeners as a
    // click.
    focus.shortcuts = {{platform::NavigationMove::None, platform::KeyName::LeftShoulder, previous.button},
                       {platform::NavigationMove::None, platform::KeyName::RightShoulder, next.button}};
}

}  // namespace zenvi::scenes
