// The game's executable: resolves the player's data folder, opens the save and runs the game.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/data_dir.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"

namespace {

void printSave(const zenvi::platform::SavedState& store) {
    for (const auto& entry : store.entries()) {
        if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
            std::printf("%s\tint\t%d\n", entry.key.c_str(), *i);
        } else {
            // Nine significant digits give back the same float when read again.
            std::printf("%s\tfloat\t%.9g\n", entry.key.c_str(), static_cast<double>(std::get<float>(entry.value)));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zenvi;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::parseCommandLine(args);
    if (parsed.error) {
        std::cerr << "zenvi-puzzles: " << *parsed.error << "\n";
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::cout << app::helpText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "Zenvi Puzzles " << ZENVI_VERSION << "\n";
        return 0;
    }

    platform::Log log;
    log.addSink([](const platform::LogLine& line) { std::cerr << platform::formatLogLine(line) << "\n"; });
    const platform::DataDirChoice where =
        platform::resolveDataDir(platform::dataDirInputsFromEnvironment(options.dataDir, options.saveFile));
    if (where.warning) log.info(*where.warning);
    const auto store = platform::SqliteStore::open(where.saveFile, log);
    if (options.printSave) {
        printSave(*store);
        return 0;
    }
    std::cerr << "zenvi-puzzles: this build has no window backend yet; the save is at "
              << where.saveFile.string() << "\n";
    return 1;
}
