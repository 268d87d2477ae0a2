// Fuzz target: any bytes as a timed input script are parsed into commands or one message, and the
// commands are handed out frame by frame, without a crash, a hang or a message that spans lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/player_settings.h"
#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zenvi::app::ParsedScript parsed = zenvi::app::parseScript(text, "fuzz.txt");
    if (parsed.error && parsed.error->find('\n') != std::string::npos) __builtin_trap();
    zenvi::app::ScriptPlayer player(parsed.commands);
    for (float now = 0.0f; !player.finished() && now < 1e6f; now = now * 2.0f + 0.5f) (void)player.due(now);
    // The settings file has the same kind of reader; its messages must stay one line too.
    for (const std::string& problem : zenvi::app::parseSettings(text, "settings.ini").problems)
        if (problem.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
