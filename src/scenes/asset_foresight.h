// What a scene's name foretells of its assets and of the scenes that follow it, before it is built.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::scenes {

// The kind whose note a scene shares: every puzzle of a family ("puzzlex3H") asks for the same things but
// its own picture; any other scene is a kind of its own.
std::string kindOf(std::string_view sceneName);
// A key as a kind's note keeps it: the scene's own name at its end (its picture) becomes a mark...
std::string generalised(const std::string& key, std::string_view sceneName);
// ...which is put back as another scene of the kind's name.
std::string specialised(const std::string& key, std::string_view sceneName);

// The scenes likely to come next, whose assets the cache should hold before they are asked for: after a
// puzzle the next one and its pack's list, after a level list its pack's puzzles, after the menu the
// screens it opens.
std::vector<std::string> followersOf(std::string_view sceneName);
// The scene that always follows one: the opening chain runs by the clock, whatever the player does.
std::optional<std::string_view> sureFollowerOf(std::string_view sceneName);
// The keys of the music and effects a scene's name implies, known before any run has noted more.
std::vector<std::string> soundsOf(std::string_view sceneName);

}  // namespace zenvi::scenes
