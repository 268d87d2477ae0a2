// Parsing of the game's command-line options.
#include "app/command_line.h"

namespace zenvi::app {

namespace {

// Takes the value that follows an option, or reports that it is missing.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& into,
               std::optional<std::string>& error) {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + args[i] + " needs a value";
        return false;
    }
    into = args[++i];
    return true;
}

}  // namespace

ParsedOptions parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--data-dir") {
            if (!takeValue(arguments, i, o.dataDir, parsed.error)) return parsed;
        } else if (arg == "--save") {
            if (!takeValue(arguments, i, o.saveFile, parsed.error)) return parsed;
        } else if (arg == "--print-save") {
            o.printSave = true;
        } else if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else {
            parsed.error = "unknown option " + arg + " (see --help)";
            return parsed;
        }
    }
    return parsed;
}

std::string helpText() {
    return "Usage: zenvi-puzzles [options]\n"
           "\n"
           "  --data-dir DIR   keep the player's data in DIR (also ZENVI_DATA_DIR);\n"
           "                   default $XDG_DATA_HOME/zenvi-puzzles or ~/.local/share/zenvi-puzzles\n"
           "  --save PATH      use PATH as the save file instead of DIR/save.db\n"
           "  --print-save     print every saved key with its type and value, sorted, and exit\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n";
}

}  // namespace zenvi::app
