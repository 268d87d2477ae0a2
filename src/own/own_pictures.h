// What a run keeps for the player's own pictures: the inbox of a picture coming in and the shelf of the kept
// ones. The app sets the shelf (the data folder, the page's storage); until then pictures live in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "own/picture_inbox.h"
#include "own/picture_shelf.h"

namespace zenvi::own {

class OwnPictures {
public:
    OwnPictures() : shelf_(std::make_unique<MemoryShelf>()) {}

    PictureInbox& inbox() { return inbox_; }
    PictureShelf& shelf() { return *shelf_; }
    // Null keeps the shelf there is.
    void setShelf(std::unique_ptr<PictureShelf> shelf) {
        if (shelf) shelf_ = std::move(shelf);
    }
    // Where the platform offers a picture chooser of its own (the page's file input), the collection's
    // "Добавить" opens it instead of the game's browser.
    std::function<void()> pagePicker;

    // Crop screens that shrank their view in their loading frame, the picture having come without one (no
    // thread read it: the command line, the page, a run without threads).
    std::size_t viewsMadeOnLoad() const { return viewsMadeOnLoad_; }
    void countViewMadeOnLoad() { ++viewsMadeOnLoad_; }

private:
    PictureInbox inbox_;
    std::size_t viewsMadeOnLoad_ = 0;
    std::unique_ptr<PictureShelf> shelf_;
};

}  // namespace zenvi::own
