// The game's generated assets, shared by every scene builder of a run: prepared on worker threads before a
// scene needs them, and kept between runs in the cache folder.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "art/sounds.h"
#include "own/own_pictures.h"
#include "platform/texture.h"
#include "scenes/asset_shelf.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// The game's sounds, each made (or read back) once and kept for the run.
class GameSounds {
public:
    explicit GameSounds(AssetShelf& shelf) : shelf_(shelf) {}
    std::shared_ptr<const platform::AudioClip> clip(art::SoundId id);

private:
    AssetShelf& shelf_;
    std::array<std::shared_ptr<const platform::AudioClip>, art::kAllSounds.size()> clips_;
};

class GameAssets {
public:
    // Without a setup: no cache folder, and workers as the build has threads.
    explicit GameAssets(ShelfSetup setup = defaultSetup());
    // Leaves the running scene's note in the cache.
    ~GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    GameSounds& sounds() { return sounds_; }
    Style& style() { return style_; }
    // The picture of a puzzle key or scene name at that size, shared while any scene shows it. The two
    // painted last are kept as well, so a replay or a return to the menu paints nothing again.
    std::shared_ptr<const platform::Texture> picture(std::string_view name, int width, int height);

    // Builds a scene, noting what it (and anything while it runs) asks for, so that the next visit to a
    // scene of its kind can be prepared; also starts filling the cache for the scenes that follow it.
    void building(std::string_view sceneName, const std::function<void()>& build);
    // Starts making, on the workers, what the scene of that name asks for, so that its load finds it made:
    // what a rehearsal of its kind asked for (scenes/scene_rehearsal.h; once a run), and what a scene of its
    // kind asked for when it last ran.
    void prepare(std::string_view sceneName);

    AssetShelf& shelf() { return shelf_; }
    const AssetShelf& shelf() const { return shelf_; }
    // The player's own pictures: the one coming in and the shelf of the kept ones.
    own::OwnPictures& ownPictures() { return ownPictures_; }
    static ShelfSetup defaultSetup();

private:
    std::shared_ptr<const platform::Texture> texture(const std::string& key);
    std::vector<std::string> noted(std::string_view sceneName);
    std::vector<std::string> rehearsed(std::string_view sceneName);
    void note(const std::string& key);
    void finishNotes();

    AssetShelf shelf_;
    GameSounds sounds_{shelf_};
    Style style_;
    own::OwnPictures ownPictures_;
    std::map<std::tuple<std::string, int, int>, std::weak_ptr<const platform::Texture>> pictures_;
    std::deque<std::shared_ptr<const platform::Texture>> recentPictures_;
    // What each kind of scene asked for, by kind; and the scene running now and what it asked for so far.
    std::map<std::string, std::vector<std::string>> notes_;
    std::string runningScene_;
    std::vector<std::string> asked_;
    // What a rehearsal of each kind asked for, generalised as the notes are.
    std::map<std::string, std::vector<std::string>> rehearsals_;
};

}  // namespace zenvi::scenes
