// Builds the picture browser: top bar, the start folders and "up", a 3 × 4 page of tiles, page arrows, the
// path panel and the panel that says why a picture could not be opened.
#include "scenes/own_picture_browser.h"

#include <memory>
#include <system_error>

#include "core/ping_load.h"
#include "own/picture_offer.h"
#include "menu/screen_orientation.h"
#include "platform/focus_scope.h"
#include "platform/scene_object.h"
#include "scenes/game_assets.h"
#include "scenes/menu_page.h"
#include "scenes/menu_panels.h"
#include "scenes/menu_screens.h"
#include "scenes/own_browser_page.h"
#include "scenes/own_path_entry.h"
#include "scenes/puzzle_scene_parts.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr int kColumns = 3;
constexpr int kRows = 4;
// The steps below leave 340 - 306 = 34 units between columns and 290 - 256 = 34 between rows, so a
// change to the size needs the steps changed with it.
constexpr Vec2 kTileSize{306.0f, 256.0f};  // gaps wide enough for the focus ring
constexpr float kTileStepX = 340.0f;
constexpr float kTileStepY = 290.0f;
constexpr float kFirstRowY = 1320.0f;
constexpr float kPictureSide = 176.0f;
constexpr int kThumbnailPixels = 200;
constexpr float kPlacesY = 1640.0f;
constexpr float kFolderY = 1540.0f;
constexpr float kBottomY = 150.0f;
constexpr Vec2 kPathPanel{960.0f, 640.0f};
constexpr Vec2 kProblemPanel{960.0f, 560.0f};

// Tiles fill row by row from the top left. Index 4 is column 1, row 1, so its centre is x = 540, y
// = 1320 - 290 = 1030. The picture, mark and name are placed relative to that centre, and the
// picture takes no pointer hits so that a press on it reaches the tile's button.
BrowserTile addTile(SceneObject& parent, Style& style, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const Vec2 centre{540.0f + static_cast<float>(column - 1) * kTileStepX, kFirstRowY - static_cast<float>(row) * kTileStepY};
    const ButtonParts body = style.button(parent, "Tile" + std::to_string(index), centre, kTileSize, "", ButtonKind::Secondary);
    BrowserTile tile;
    tile.root = body.object;
    tile.button = body.button;
    platform::Image& picture = style.picture(*body.object, "Picture", {0.0f, 22.0f}, {kPictureSide, kPictureSide}, {});
    picture.raycastTarget = false;
    tile.picture = &picture;
    tile.mark = &style.label(*body.object, "Mark", {0.0f, 22.0f}, "", TextSize::Body, palette::primaryDark, {280.0f, 70.0f});
    tile.name = &style.label(*body.object, "Name", {0.0f, -96.0f}, "", TextSize::Caption, palette::text, {290.0f, 48.0f});
    return tile;
}

// The panel with the path field: "Открыть" takes a folder or a picture file, the close control goes back.
PathEntry& addPathPanel(SceneObject& canvas, Style& style, BrowserPage& page,
                        const std::function<void(const std::filesystem::path&)>& choose, std::string home) {
    // The returned entry sits on the panel's root object, so a caller opens the whole panel by
    // activating the entry's own object.
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    const ModalParts modal = addModal(canvas, style, "PathPanel", kPathPanel, std::string(words.text(text::OwnPathTitle)));
    style.label(*modal.panel, "Hint", {0.0f, 140.0f}, std::string(words.text(text::OwnPathHint)), TextSize::Caption,
                palette::muted, {820.0f, 50.0f});
    style.panel(*modal.panel, "FieldBack", {0.0f, 40.0f}, {840.0f, 110.0f}, boardLook()).raycastTarget = false;
    platform::Text& field = style.label(*modal.panel, "Field", {0.0f, 40.0f}, "|", TextSize::Body,
                                        palette::textOnPrimary, {800.0f, 80.0f});
    field.alignment = platform::TextAlignment::Left;  // a path grows to the right, as in any field
    auto& entry = modal.root->addComponent<PathEntry>();
    entry.field = &field;
    const ButtonParts open = style.button(*modal.panel, "Open", {0.0f, -180.0f}, {520.0f, 140.0f},
                                         std::string(words.text(text::OwnPathOpen)));
    SceneObject* const root = modal.root;
    // choose and home are copied into the listener, because both parameters are gone by the time
    // the button is pressed. The copy is taken now, so assigning page.choose later would not
    // change what this button does.
    open.button->addListener([&entry, &page, root, choose, home = std::move(home)] {
        const std::filesystem::path path = own::typedPath(entry.typed, home);
        // With an error code, is_directory returns false instead of throwing when a path is
        // missing or unreadable. Such a path then goes to choose like a file, and a failed read
        // ends in the problem panel.
        std::error_code ec;
        // Closing first disables the entry, which ends text entry before the browser shows a
        // folder or a refusal.
        root->setActive(false);
        if (std::filesystem::is_directory(path, ec)) page.showFolder(path);
        else choose(path);
    });
    modal.focus->startOn(*open.button);
    return entry;
}

struct ProblemPanel {
    SceneObject* root = nullptr;
    platform::Text* message = nullptr;
};

ProblemPanel addProblemPanel(SceneObject& canvas, Style& style) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    const ModalParts modal = addModal(canvas, style, "ProblemPanel", kProblemPanel, std::string(words.text(text::OwnRefusedTitle)));
    // The struct holds plain pointers to objects the scene owns, so it can be copied into the
    // page's callback and outlive this function.
    ProblemPanel panel{modal.root, nullptr};
    panel.message = &style.label(*modal.panel, "Message", {0.0f, 20.0f}, "", TextSize::Caption, palette::text, {860.0f, 200.0f});
    const ButtonParts ok = style.button(*modal.panel, "Ok", {0.0f, -170.0f}, {400.0f, 130.0f},
                                       std::string(words.text(text::OwnDismiss)));
    ok.button->addListener([root = modal.root] { root->setActive(false); });
    modal.focus->startOn(*ok.button);
    return panel;
}

// The start folders, and "up" on the right.
void addPlaces(SceneObject& canvas, Style& style, BrowserPage& page, const std::vector<own::StartPlace>& places) {
    const platform::TextCatalog& words = text::texts(canvas.scene().engine());
    // Only two start folders fit: a third would stand at 200 + 2 × 340 = 880, exactly where the
    // "up" button is. Further places are ignored.
    for (std::size_t i = 0; i < places.size() && i < 2; ++i) {
        const Vec2 at{200.0f + static_cast<float>(i) * 340.0f, kPlacesY};
        // A place with a label id is shown in the player's language; one without shows its own
        // label as it is.
        const ButtonParts place = style.button(canvas, "Place" + std::to_string(i), at, {310.0f, 110.0f},
                                               places[i].labelId.empty() ? places[i].label : std::string(words.text(places[i].labelId)),
                                               ButtonKind::Ghost);
        // The folder is copied, since the list of places is a local of the scene builder and is
        // gone before any press.
        place.button->addListener([&page, folder = places[i].folder] { page.showFolder(folder); });
    }
    const ButtonParts up = style.button(canvas, "Up", {880.0f, kPlacesY}, {310.0f, 110.0f}, std::string(words.text(text::OwnUp)),
                                     ButtonKind::Ghost);
    up.button->addListener([&page] { page.goUp(); });
    page.up = up.button;
}

// The page of tiles with its folder, page and empty-folder lines.
BrowserPage& addPage(SceneObject& canvas, Style& style, const PictureBrowserSetup& setup) {
    SceneObject& grid = canvas.scene().createObject("Page", &canvas);
    auto& page = grid.addComponent<BrowserPage>();
    page.pictureSide = kPictureSide;
    // The decoder is handed over together with the number of threads that may make thumbnails; the
    // same number later decides whether picture files are read on a thread.
    page.thumbnails = std::make_shared<own::ThumbnailMaker>(setup.decode, kThumbnailPixels, setup.thumbnailThreads);
    for (int i = 0; i < kColumns * kRows; ++i) {
        page.tiles.push_back(addTile(grid, style, i));
        // The listener keeps the slot number, not a reference to the tile, because the vector may
        // move its tiles as it grows. The page turns the slot into an entry when it is pressed.
        page.tiles.back().button->addListener([&page, i] { page.pick(static_cast<std::size_t>(i)); });
    }
    page.folderLabel = &style.label(canvas, "Folder", {540.0f, kFolderY}, "", TextSize::Caption, palette::textOnPrimary,
                                    {980.0f, 50.0f});
    page.emptyLabel = &style.label(canvas, "Empty", {540.0f, 1000.0f}, "", TextSize::Body, palette::textOnPrimary,
                                   {960.0f, 80.0f});
    page.pageLabel = &style.label(canvas, "PageNumber", {540.0f, kBottomY + 112.0f}, "", TextSize::Caption,
                                  palette::textOnPrimary, {600.0f, 44.0f});
    return page;
}

}  // namespace

void buildPictureBrowserScene(platform::Scene& scene, GameAssets& assets, const PictureBrowserSetup& setup) {
    const platform::TextCatalog& words = text::texts(scene.engine());
    const MenuPage menuPage = addMenuPage(scene, assets, std::string(words.text(text::OwnBrowserTitle)));
    Style& style = assets.style();
    core::PingLoad& loader = menuPage.loader;
    SceneObject& canvas = menuPage.canvas;
    const TopBar& bar = menuPage.bar;
    hideBalance(bar);  // choosing a file costs nothing, and the long title needs the balance's room
    bar.back.button->addListener([&loader] { loader.Activate(kOwnPicturesScene); });

    BrowserPage& page = addPage(canvas, style, setup);

    // The list of places is optional: with no function set, the browser has only "up" and starts
    // at the home folder.
    const std::vector<own::StartPlace> places = setup.places ? setup.places() : std::vector<own::StartPlace>{};
    addPlaces(canvas, style, page, places);
    const ButtonParts previous = style.iconButton(canvas, "Previous", {110.0f, kBottomY}, Icon::Back);
    previous.button->addListener([&page] { page.turnPage(-1); });
    const ButtonParts next = style.iconButton(canvas, "Next", {970.0f, kBottomY}, Icon::Next);
    next.button->addListener([&page] { page.turnPage(1); });
    // The page gets its own hold on both arrows, besides the listeners, and needs them before the
    // first showFolder.
    page.previous = previous.button;
    page.next = next.button;
    const ButtonParts typePath = style.button(canvas, "TypePath", {540.0f, kBottomY}, {560.0f, 130.0f},
                                              std::string(words.text(text::OwnTypePath)),
                                              ButtonKind::Secondary);

    const ProblemPanel problem = addProblemPanel(canvas, style);
    // A good picture waits in the inbox for the crop screen; a bad one says why, and the browser stays.
    page.chosen = [&assets, &loader, &words, problem](own::ReadPicture read) {
        // The picture and its check copy are moved into the offer, so nothing can be read from
        // them afterwards. The words are captured by reference, while the problem panel is copied,
        // being a local here.
        const own::Offered offered = own::offerDecoded(read.file, std::move(read.decoded), assets.ownPictures().inbox(),
                                                       words, std::move(read.checkCopy));
        if (offered.accepted) {
            // The crop scene looks in the inbox while it is being built, so it is loaded only once
            // the offer has been accepted.
            loader.Activate(kOwnCropScene);
            return;
        }
        problem.message->text = offered.problem;
        problem.root->setActive(true);
    };
    // With threads the file is read on one, and the page takes it a frame after it is done; without, at once.
    page.reader = std::make_shared<own::PictureReader>(setup.decode, setup.thumbnailThreads > 0 ? 1 : 0);
    // Both ways of reading give chosen the same ReadPicture, so refusals look alike with and
    // without threads. chosen is looked up through the page at each call, and the decoder is
    // copied because setup need not outlive this function.
    page.choose = [&page, decode = setup.decode](const std::filesystem::path& file) {
        if (page.reader->hasThreads()) page.reader->read(file);
        else page.chosen(own::readForCrop(decode, file));
    };
    // page.choose has to be set by now: the panel copies it, and a copy of an empty function would
    // throw when "Open" is pressed.
    PathEntry& entry = addPathPanel(canvas, style, page, page.choose, setup.home);
    typePath.button->addListener([&entry] { entry.sceneObject().setActive(true); });

    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.startOn(*page.tiles.front().button).startOn(*typePath.button);
    focus.back = bar.back.button;
    // The shoulder buttons press the page arrows, so pads turn pages through the same listeners.
    focus.shortcuts = {{platform::NavigationMove::None, platform::KeyName::LeftShoulder, previous.button},
                       {platform::NavigationMove::None, platform::KeyName::RightShoulder, next.button}};
    // The first folder is shown last, when the tiles, labels, arrows and callbacks are all in
    // place. It is the first start place, else the home folder, else the root "/".
    if (!places.empty()) page.showFolder(places.front().folder);
    else page.showFolder(setup.home.empty() ? std::filesystem::path("/") : std::filesystem::path(setup.home));
}

}  // namespace zenvi::scenes
