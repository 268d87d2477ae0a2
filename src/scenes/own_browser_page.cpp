// The picture browser's page of tiles, filled from the folder listing and the thumbnail workers.
#include "scenes/own_browser_page.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/utf8.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

constexpr const char* kEllipsis = "…";

// The byte offsets at which each code point of the text starts.
std::vector<std::size_t> codePointStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    // Steps by whole code points, so a cut at one of these offsets cannot split a multi-byte
    // character; the loop relies on a decoded length of at least one.
    for (std::size_t at = 0; at < text.size(); at += platform::decodeUtf8(text, at).length) starts.push_back(at);
    return starts;
}

}  // namespace

std::string shortenedEnd(std::string_view text, std::size_t maxChars) {
    const std::vector<std::size_t> starts = codePointStarts(text);
    // A limit of zero returns the text whole, which also keeps the unsigned `maxChars - 1` below
    // from wrapping round.
    if (starts.size() <= maxChars || maxChars == 0) return std::string(text);
    // The ellipsis counts towards the limit: "abcdefg" held to 5 is cut at starts[4] and gives
    // "abcd…".
    return std::string(text.substr(0, starts[maxChars - 1])) + kEllipsis;
}

std::string shortenedStart(std::string_view text, std::size_t maxChars) {
    const std::vector<std::size_t> starts = codePointStarts(text);
    if (starts.size() <= maxChars || maxChars == 0) return std::string(text);
    // Keeps the last `maxChars - 1` code points: "abcdefg" held to 5 is cut at starts[7 - 4] and
    // gives "…defg".
    return kEllipsis + std::string(text.substr(starts[starts.size() - (maxChars - 1)]));
}

int BrowserPage::pageCount() const {
    const std::size_t perPage = std::max<std::size_t>(1, tiles.size());
    // Rounds up, so 25 entries on 12 tiles make (25 + 11) / 12 = 3 pages. An empty folder still
    // counts as one page, which keeps the clamp in turnPage valid, and `perPage` is at least 1 so
    // that a page without tiles does not divide by zero.
    return std::max(1, static_cast<int>((listing_.entries.size() + perPage - 1) / perPage));
}

void BrowserPage::showFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    listing_ = own::listFolder(folder, text::texts(engine()));
    page_ = 0;
    fillPage();
}

void BrowserPage::turnPage(int offset) {
    const int target = std::clamp(page_ + offset, 0, pageCount() - 1);
    // At either end nothing is refilled, so thumbnails still being made for this page are not
    // cleared and asked for again.
    if (target == page_) return;
    page_ = target;
    fillPage();
}

void BrowserPage::goUp() {
    if (const auto parent = own::parentFolder(folder_)) showFolder(*parent);
}

void BrowserPage::pick(std::size_t index) {
    // Tile 3 on page 2 of 12 tiles is entry 27. The last page may be partly empty, so the entry is
    // checked against the listing as well as the tile against the page.
    const std::size_t at = static_cast<std::size_t>(page_) * tiles.size() + index;
    if (index >= tiles.size() || at >= listing_.entries.size()) return;
    const own::FolderEntry entry = listing_.entries[at];  // a copy: showing a folder replaces the listing
    if (entry.kind == own::EntryKind::Folder) showFolder(entry.path);
    else if (choose) choose(entry.path);
}

void BrowserPage::fillPage() {
    // Has to come before the loop, since fillTile puts in the new page's requests.
    if (thumbnails) thumbnails->clear();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(page_) * tiles.size() + i;
        fillTile(tiles[i], at < listing_.entries.size() ? &listing_.entries[at] : nullptr);
    }
    if (folderLabel) folderLabel->text = shortenedStart(folder_.string(), 40);
    const platform::TextCatalog& words = text::texts(engine());
    if (pageLabel) {
        pageLabel->text = pageCount() > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pageCount()) : "";
        // A folder of more than the listing keeps says so, so nobody pages on looking for the rest.
        if (listing_.cutShort)
            pageLabel->text = words.format(text::OwnPageFirst, {{"page", pageLabel->text},
                                                                {"kept", std::to_string(listing_.entries.size())}});
    }
    if (emptyLabel) {
        const bool nothing = listing_.entries.empty();
        emptyLabel->sceneObject().setActive(nothing);
        // A problem reading the folder takes the place of the plain "empty" text; the label itself
        // is shown only when there are no entries.
        emptyLabel->text = !listing_.problem.empty() ? listing_.problem : std::string(words.text(text::OwnFolderEmpty));
    }
    if (previous) previous->interactable = page_ > 0;
    if (next) next->interactable = page_ + 1 < pageCount();
    if (up) up->interactable = own::parentFolder(folder_).has_value();
}

void BrowserPage::fillTile(BrowserTile& tile, const own::FolderEntry* entry) {
    if (!tile.root) return;
    // Tiles past the last entry are hidden, and the rest of the tile is left as it was.
    tile.root->setActive(entry != nullptr);
    if (!entry) return;
    if (tile.name) tile.name->text = shortenedEnd(entry->name, 13);
    const bool folder = entry->kind == own::EntryKind::Folder;
    if (tile.picture) {
        // The tile is reused from page to page, so the old picture is dropped and hidden until
        // showThumbnail brings the new one.
        tile.picture->sprite = {};
        tile.picture->sceneObject().setActive(false);
    }
    if (tile.mark) tile.mark->text = folder ? std::string(text::texts(engine()).text(text::OwnFolderMark)) : kEllipsis;
    if (!folder && thumbnails) thumbnails->request(entry->path);
}

void BrowserPage::showThumbnail(const own::Thumbnail& made) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(page_) * tiles.size() + i;
        // Results arrive frames after the request, so they are matched by path, not by tile index;
        // one for a page already left matches no tile and is dropped.
        if (at >= listing_.entries.size() || listing_.entries[at].path != made.file) continue;
        BrowserTile& tile = tiles[i];
        const bool shown = made.texture && !made.texture->empty();
        if (tile.mark) tile.mark->text = shown ? "" : "?";
        if (!shown || !tile.picture) continue;
        // Drawn at the thumbnail's own shape inside the tile's square.
        const float scale = pictureSide / static_cast<float>(std::max(made.texture->width(), made.texture->height()));
        tile.picture->sprite = platform::Sprite::of(made.texture);
        // The longer side fills the square: with `pictureSide` 200, a 400 by 300 texture is scaled
        // by 0.5 and drawn at 200 by 150.
        tile.picture->size = {static_cast<float>(made.texture->width()) * scale,
                              static_cast<float>(made.texture->height()) * scale};
        tile.picture->sceneObject().setActive(true);
    }
}

void BrowserPage::onFrame() {
    // The read picture is taken only when `chosen` is set to receive it, and before the return
    // below, so it does not depend on there being thumbnails.
    if (reader && chosen)
        if (std::optional<own::ReadPicture> read = reader->take()) chosen(std::move(*read));
    if (!thumbnails) return;
    for (const own::Thumbnail& made : thumbnails->takeFinished()) showThumbnail(made);
}

void BrowserPage::onDestroy() {
    // Gives up only this component's shares; a copy of the component that holds the same workers
    // keeps them alive.
    thumbnails.reset();
    reader.reset();
}

double BrowserPage::nextChangeTime() const {
    // Thumbnails and a chosen picture come from other threads, which the engine cannot see: look for them
    // every frame meanwhile.
    const bool waiting = (thumbnails && thumbnails->busy()) || (reader && reader->busy());
    return waiting ? platform::kChangesEveryFrame : platform::kNoChangeDue;
}

void BrowserPage::visitFields(platform::FieldVisitor& v) {
    // Folder, page and entry count are handed over as local copies, so a visitor that writes to
    // them does not change the page shown.
    std::string folder = folder_.string();
    v.field("Folder", folder);
    std::int32_t page = page_;
    v.field("Page", page);
    std::int32_t entries = static_cast<std::int32_t>(listing_.entries.size());
    v.field("Entries", entries);
    v.field("folderLabel", folderLabel);
    v.field("pageLabel", pageLabel);
}

}  // namespace zenvi::scenes
