// The assets of a run: the picture cache, the sounds, and the notes of what each kind of scene asks for.
#include "scenes/game_assets.h"

#include <algorithm>

#include "core/scene_names.h"
#include "scenes/asset_foresight.h"
#include "scenes/scene_rehearsal.h"

namespace zenvi::scenes {

namespace {

constexpr std::size_t kRecentPictures = 2;
// A kind's note keeps what its scenes asked for lately, never more than this.
constexpr std::size_t kNotedKeys = 256;

std::string noteFileKey(const std::string& kind) { return "note/" + kind; }

}  // namespace

std::shared_ptr<const platform::AudioClip> GameSounds::clip(art::SoundId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= clips_.size()) return art::synthesize(id);  // not a known sound: an empty clip, not kept
    if (!clips_[index]) {
        clips_[index] = shelf_.obtain(soundKey(id)).clip;
        if (!clips_[index]) clips_[index] = art::synthesize(id);
    }
    return clips_[index];
}

ShelfSetup GameAssets::defaultSetup() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    ShelfSetup setup;
    setup.workers = 0;
    return setup;
#else
    return ShelfSetup{};
#endif
}

GameAssets::GameAssets(ShelfSetup setup)
    : shelf_(std::move(setup)), style_([this](const std::string& key) { return texture(key); }) {}

std::shared_ptr<const platform::Texture> GameAssets::texture(const std::string& key) {
    note(key);
    auto made = shelf_.obtain(key).texture;
    return made ? made : std::make_shared<const platform::Texture>();
}

std::shared_ptr<const platform::Texture> GameAssets::picture(std::string_view name, int width, int height) {
    std::weak_ptr<const platform::Texture>& cached = pictures_[{std::string(name), width, height}];
    const std::string key = pictureKey(name, width, height);
    note(key);
    if (auto shared = cached.lock()) return shared;
    auto painted = shelf_.obtain(key).texture;
    if (!painted) painted = std::make_shared<const platform::Texture>();
    cached = painted;
    recentPictures_.push_back(painted);
    if (recentPictures_.size() > kRecentPictures) recentPictures_.pop_front();
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.expired(); });
    return painted;
}

void GameAssets::note(const std::string& key) {
    if (runningScene_.empty()) return;
    const std::string general = generalised(key, runningScene_);
    if (std::find(asked_.begin(), asked_.end(), general) == asked_.end()) asked_.push_back(general);
}

void GameAssets::finishNotes() {
    if (runningScene_.empty() || asked_.empty()) return;
    const std::string kind = kindOf(runningScene_);
    std::vector<std::string> merged = std::move(asked_);
    for (const std::string& old : noted(runningScene_))
        if (merged.size() < kNotedKeys && std::find(merged.begin(), merged.end(), generalised(old, runningScene_)) == merged.end())
            merged.push_back(generalised(old, runningScene_));
    std::string text;
    for (const std::string& key : merged) text += key + "\n";
    shelf_.storeNote(noteFileKey(kind), text);
    notes_[kind] = std::move(merged);
}

std::vector<std::string> GameAssets::noted(std::string_view sceneName) {
    const std::string kind = kindOf(sceneName);
    auto found = notes_.find(kind);
    if (found == notes_.end()) {
        std::vector<std::string> keys;
        if (const auto text = shelf_.loadNote(noteFileKey(kind))) {
            for (std::size_t at = 0; at < text->size();) {
                const std::size_t end = std::min(text->find('\n', at), text->size());
                if (end > at) keys.push_back(text->substr(at, end - at));
                at = end + 1;
            }
        }
        found = notes_.emplace(kind, std::move(keys)).first;
    }
    std::vector<std::string> keys;
    for (const std::string& key : found->second) keys.push_back(specialised(key, sceneName));
    return keys;
}

GameAssets::~GameAssets() { finishNotes(); }

void GameAssets::building(std::string_view sceneName, const std::function<void()>& build) {
    finishNotes();
    asked_.clear();
    runningScene_ = std::string(sceneName);
    // The menu shows one of its screens at first and none of its panels: what the others need may come later.
    if (sceneName == core::kMenuScene) shelf_.standInWhile(build);
    else build();
    // Noted at once as well, so that a run that ends in this scene still leaves its note.
    finishNotes();
    if (const auto next = sureFollowerOf(sceneName)) prepare(*next);
    for (const std::string& follower : followersOf(sceneName)) shelf_.prefill(noted(follower));
}

std::vector<std::string> GameAssets::rehearsed(std::string_view sceneName) {
    const std::string kind = kindOf(sceneName);
    auto found = rehearsals_.find(kind);
    if (found == rehearsals_.end()) {
        std::vector<std::string> keys;
        for (const std::string& key : rehearsedKeys(sceneName)) keys.push_back(generalised(key, sceneName));
        found = rehearsals_.emplace(kind, std::move(keys)).first;
    }
    std::vector<std::string> keys;
    for (const std::string& key : found->second) keys.push_back(specialised(key, sceneName));
    return keys;
}

void GameAssets::prepare(std::string_view sceneName) {
    // Without workers or a store that reads ahead nothing is made ahead, and a rehearsal's own assets never
    // prepare.
    if (!shelf_.looksAhead()) return;
    std::vector<std::string> keys = rehearsed(sceneName);
    const auto add = [&keys](std::string key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    };
    for (std::string& key : noted(sceneName)) add(std::move(key));
    for (std::string& sound : soundsOf(sceneName)) add(std::move(sound));
    shelf_.prepare(keys);
}

}  // namespace zenvi::scenes
