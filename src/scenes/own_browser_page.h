// The picture browser's page: the folder shown, its subfolders and pictures laid on a fixed set of tiles a
// page at a time, thumbnails filled in as the workers finish them, and what choosing a tile does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "own/picture_folders.h"
#include "own/picture_reader.h"
#include "own/thumbnails.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::scenes {

// One tile of the page: the button, the thumbnail's image, the name under it and the folder mark.
struct BrowserTile {
    platform::Ref<platform::SceneObject> root;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> picture;
    platform::Ref<platform::Text> name;
    platform::Ref<platform::Text> mark;  // "Папка" on a folder, "…" while a thumbnail is made, "?" when none
};

// The texts under a tile and over the page, shortened to what fits: at most `maxChars` characters, the
// rest cut off at the end (a name) or at the start (a folder's path) with "…".
std::string shortenedEnd(std::string_view text, std::size_t maxChars);
std::string shortenedStart(std::string_view text, std::size_t maxChars);

class BrowserPage final : public platform::ComponentOf<BrowserPage> {
  public:
    static constexpr std::string_view kClassName = "BrowserPage";
    using ComponentOf::ComponentOf;

    std::vector<BrowserTile> tiles;
    float pictureSide = 0.0f;  // the square a thumbnail is drawn into, in screen pixels
    platform::Ref<platform::Text> folderLabel;
    platform::Ref<platform::Text> pageLabel;
    platform::Ref<platform::Text> emptyLabel;  // shown when the folder holds nothing to show, or cannot be read
    platform::Ref<platform::Button> previous;
    platform::Ref<platform::Button> next;
    platform::Ref<platform::Button> up;
    // Shared, since a component is copyable; made by the builder.
    std::shared_ptr<own::ThumbnailMaker> thumbnails;
    // Called with a picture file the player chose.
    std::function<void(const std::filesystem::path&)> choose;
    // Reads a chosen file away from the frame, where there are threads; `chosen` takes what it read.
    std::shared_ptr<own::PictureReader> reader;
    std::function<void(own::ReadPicture)> chosen;

    // Lists the folder and shows its first page.
    void showFolder(const std::filesystem::path& folder);
    // Pages on by `offset`, held to the first and the last page.
    void turnPage(int offset);
    // Goes to the folder above, if any.
    void goUp();
    // Chooses what tile `index` of the page shows: a folder opens, a picture is handed to `choose`.
    void pick(std::size_t index);

    const std::filesystem::path& folder() const { return folder_; }
    int page() const { return page_; }
    int pageCount() const;

    double nextChangeTime() const override;
    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onFrame() override;
    void onDestroy() override;

  private:
    void fillPage();
    void fillTile(BrowserTile& tile, const own::FolderEntry* entry);
    void showThumbnail(const own::Thumbnail& made);

    std::filesystem::path folder_;
    own::FolderListing listing_;
    int page_ = 0;
};

}  // namespace zenvi::scenes
