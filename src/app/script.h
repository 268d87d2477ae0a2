// Timed input scripts: pointer presses, keys, pad buttons, screenshots, dumps and quitting at given game times.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_keys.h"
#include "platform/math.h"

namespace zenvi::app {

// One line of a script. Pointer commands carry a point in design screen pixels (origin bottom left);
// a key or a pad button (pressed and released) carries its name; screenshot and dump carry the file to write.
struct ScriptCommand {
    enum class Kind { Press, Move, Release, Tap, Key, Button, Screenshot, Dump, Quit };

    float time = 0.0f;  // game seconds since start
    Kind kind = Kind::Quit;
    platform::Vec2 point{};
    platform::KeyPress key{};  // for Key and Button
    std::string path;
    int line = 0;  // where it stands in the script, for messages
};

// The commands, stably sorted by time, or the first problem found as "NAME:LINE: what is wrong"
// (for an unreadable file, "NAME: what is wrong"); on an error the commands are empty.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;
};

// sourceName names the script in messages (its file name, usually).
ParsedScript parseScript(std::string_view text, std::string_view sourceName);
// Reads only a regular file of at most 1 MiB, without blocking on a FIFO; a byte-order mark is skipped.
ParsedScript readScript(const std::filesystem::path& file);

// Hands out a script's commands frame by frame. A tap comes out as a press in the frame it is due and a
// release at the start of the next call, so the game sees the pointer held for exactly one frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // Everything due by this game time (time <= now) that has not been handed out, in script order,
    // after the releases of taps handed out by the previous call. Taps become presses.
    std::vector<ScriptCommand> due(float now);
    // Every command has been handed out, tap releases included.
    bool finished() const { return next_ >= commands_.size() && heldTaps_.empty(); }

private:
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::vector<ScriptCommand> heldTaps_;  // releases owed to the next call
};

}  // namespace zenvi::app
