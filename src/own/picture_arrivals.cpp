// Pictures arriving from the command line or a drop: decoded, waiting for the menu, then framed.
#include "own/picture_arrivals.h"

#include <utility>

#include "core/scene_names.h"
#include "own/picture_reader.h"
#include "platform/log_text.h"
#include "platform/scene.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::own {

// What the wrapped builders and the posted work share; `engine` and `dialogs` are cleared when the
// arrivals go, since the registry may keep the builders longer.
struct PictureArrivals::State {
    PictureArrivals* arrivals = nullptr;
    platform::Engine* engine = nullptr;
    platform::DialogPresenter* dialogs = nullptr;
    bool menuReached = false;
    bool cropWaiting = false;
    std::optional<platform::DialogRequest> message;

    // Shows the message at the start of the next frame, over the scene that is the engine's by then.
    void postMessage() {
        if (!message || !engine || !dialogs) return;
        engine->mainThread().post([dialogs = dialogs, request = std::move(*message)] { dialogs->present(request); });
        message.reset();
    }
    void postCrop() {
        if (!engine) return;
        cropWaiting = false;
        engine->mainThread().post([engine = engine] { engine->loadScene(kOwnCropScene); });
    }
};

PictureArrivals::PictureArrivals(platform::Engine& engine, PictureInbox& inbox, platform::DialogPresenter& dialogs,
                                 PictureDecoder decode, LeavePolicy mayLeave, int decodeThreads)
    : engine_(engine),
      inbox_(inbox),
      dialogs_(dialogs),
      decode_(std::move(decode)),
      mayLeave_(std::move(mayLeave)),
      state_(std::make_shared<State>()),
      decoding_(std::make_unique<platform::WorkerPool>(decodeThreads)) {
    state_->arrivals = this;
    state_->engine = &engine_;
    state_->dialogs = &dialogs_;
    wrapBuilders();
    dropSubscription_ = engine_.services().fileDrops.subscribe(
        [this](const std::filesystem::path& file) { offerInBackground(file); });
}

PictureArrivals::~PictureArrivals() {
    engine_.services().fileDrops.unsubscribe(dropSubscription_);
    decoding_.reset();  // a decode under way finishes; what it posts finds the arrivals gone
    state_->arrivals = nullptr;
    state_->engine = nullptr;
    state_->dialogs = nullptr;
}

void PictureArrivals::wrapBuilders() {
    platform::SceneRegistry& registry = engine_.sceneRegistry();
    const std::string menu(core::kMenuScene);
    if (auto build = registry.find(menu)) {
        registry.add(menu, [build = std::move(build), state = state_](platform::Scene& scene) {
            build(scene);
            const bool first = !std::exchange(state->menuReached, true);
            // The crop screen follows the menu's frame (a picture kept from a puzzle waits for any later
            // visit too); a message of the first start then goes over the crop screen.
            if (state->cropWaiting) state->postCrop();
            else if (first) state->postMessage();
        });
    }
    const std::string crop(kOwnCropScene);
    if (auto build = registry.find(crop)) {
        registry.add(crop, [build = std::move(build), state = state_](platform::Scene& scene) {
            build(scene);
            // Reached some other way (--scene), the picture needs no second opening.
            state->cropWaiting = false;
            state->postMessage();
        });
    }
}

Offered PictureArrivals::offer(const std::filesystem::path& file) {
    return decided(file, decode_ ? decode_(file) : DecodeResult{});
}

void PictureArrivals::offerInBackground(const std::filesystem::path& file) {
    if (decoding_->threadCount() == 0) {
        offer(file);
        return;
    }
    // The decoder reads only the file; the crop screen's copy and view are made here too, so the screen opens
    // without scaling anything. The result goes back to the main thread, where the game is.
    decoding_->submit([state = state_, decode = decode_, file, &queue = engine_.mainThread()] {
        auto read = std::make_shared<ReadPicture>(readForCrop(decode, file));
        queue.post([state, read] {
            if (state->arrivals != nullptr) state->arrivals->decided(read->file, std::move(read->decoded), read->checkCopy);
        });
    });
}

Offered PictureArrivals::decided(const std::filesystem::path& file, DecodeResult decoded,
                                 std::shared_ptr<const CheckCopy> checkCopy) {
    const platform::TextCatalog& words = text::texts(engine_);
    Offered offered = offerDecoded(file, std::move(decoded), inbox_, words, std::move(checkCopy));
    if (!offered.accepted) {
        engine_.log().error("Picture " + platform::quotedForLog(file.string()) + " not added: " + offered.problem);
        state_->message = platform::DialogRequest{std::string(words.text(text::OwnRefusedTitle)), offered.problem,
                                                  std::string(words.text(text::OwnDismiss))};
        if (state_->menuReached) state_->postMessage();
        return offered;
    }
    engine_.log().info("Picture " + platform::quotedForLog(file.string()) + " waits to be framed");
    if (!state_->menuReached) {
        state_->cropWaiting = true;
        return offered;
    }
    if (!mayLeave_ || mayLeave_(engine_.scene().name())) {
        state_->postCrop();
        return offered;
    }
    // A puzzle in play is never left for a picture: it waits for the menu.
    state_->cropWaiting = true;
    state_->message = platform::DialogRequest{std::string(words.text(text::OwnWaitingTitle)),
                                              std::string(words.text(text::OwnWaitingText)),
                                              std::string(words.text(text::OwnDismiss))};
    state_->postMessage();
    return offered;
}

}  // namespace zenvi::own
