// Files dropped onto the game, handed to its listeners.
#include "platform/file_drops.h"

#include <algorithm>

namespace zenvi::platform {

std::uint64_t FileDrops::subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
}

void FileDrops::unsubscribe(std::uint64_t subscription) {
    std::erase_if(handlers_, [subscription](const Entry& entry) { return entry.id == subscription; });
}

void FileDrops::deliver(const std::filesystem::path& file) {
    // A handler may subscribe or cancel while it runs; the handlers of this moment each hear the file once.
    const std::vector<Entry> now = handlers_;
    for (const Entry& entry : now)
        if (std::any_of(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.id == entry.id; }))
            entry.handler(file);
}

}  // namespace zenvi::platform
