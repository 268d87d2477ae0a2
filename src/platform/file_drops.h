// Files the player hands the game from outside while it runs (dropped onto the window), for whoever listens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace zenvi::platform {

// The backend delivers each dropped file on the main thread, between frames; handlers run in subscription
// order. Nobody listening means the file is ignored.
class FileDrops {
public:
    using Handler = std::function<void(const std::filesystem::path&)>;

    // Adds a handler; the returned number cancels it.
    std::uint64_t subscribe(Handler handler);
    // Cancels a subscription; an unknown number is ignored.
    void unsubscribe(std::uint64_t subscription);
    // Called by the backend for one dropped file.
    void deliver(const std::filesystem::path& file);

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace zenvi::platform
