// The desktop's ways for a picture into the player's collection besides the browser: files named on the
// command line and files dropped onto the window. A good picture waits in the inbox and the crop screen
// opens once the main menu has been reached (at once when it has); a bad one is a message over the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "own/picture_inbox.h"
#include "own/picture_offer.h"
#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/worker_pool.h"

namespace zenvi::own {

// The screen that frames a waiting picture.
inline constexpr std::string_view kOwnCropScene = "OwnCrop";


class PictureArrivals {
public:
    // The registry must hold the menu's builder already; the arrivals wrap it (and the crop screen's, when
    // there is one) to learn when they first run. Files dropped onto the window arrive through the
    // engine's file drops from now on.
    // `mayLeave` tells whether a good picture may take the player from the scene of that name at once;
    // elsewhere (a puzzle in play) it waits for the next visit to the menu, and a message says so.
    using LeavePolicy = std::function<bool(std::string_view sceneName)>;
    // Dropped files are decoded on `decodeThreads` threads, so a large photo never holds a frame; with 0 they
    // are decoded as they arrive.
    PictureArrivals(platform::Engine& engine, PictureInbox& inbox, platform::DialogPresenter& dialogs,
                    PictureDecoder decode, LeavePolicy mayLeave = {}, int decodeThreads = 0);
    ~PictureArrivals();
    PictureArrivals(const PictureArrivals&) = delete;
    PictureArrivals& operator=(const PictureArrivals&) = delete;

    // Offers one file (from the command line, or dropped): decoded at once, then the crop screen or the
    // message follows as described above.
    Offered offer(const std::filesystem::path& file);
    // The same for a dropped file, decoded on the arrivals' threads and offered on the main thread once it is.
    void offerInBackground(const std::filesystem::path& file);

private:
    struct State;
    void wrapBuilders();
    // What follows a decoded file: the inbox and the crop screen, or the message.
    Offered decided(const std::filesystem::path& file, DecodeResult decoded,
                    std::shared_ptr<const CheckCopy> checkCopy = nullptr);

    platform::Engine& engine_;
    PictureInbox& inbox_;
    platform::DialogPresenter& dialogs_;
    PictureDecoder decode_;
    LeavePolicy mayLeave_;
    // Shared with the wrapped builders, which the registry may keep after the arrivals are gone.
    std::shared_ptr<State> state_;
    std::uint64_t dropSubscription_ = 0;
    std::unique_ptr<platform::WorkerPool> decoding_;  // stopped first when the arrivals go
};

}  // namespace zenvi::own
