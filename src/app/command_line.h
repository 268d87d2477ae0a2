// The game's command line: options parsed into values, with a clear message for anything malformed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zenvi::app {

struct Options {
    std::optional<std::string> dataDir;  // --data-dir DIR
    std::optional<std::string> saveFile;  // --save PATH
    bool printSave = false;               // --print-save
    bool showHelp = false;                // --help
    bool showVersion = false;             // --version
};

struct ParsedOptions {
    Options options;
    // Set when the command line cannot be used; the message names the offending argument.
    std::optional<std::string> error;
};

ParsedOptions parseCommandLine(const std::vector<std::string>& arguments);

// The text that --help prints.
std::string helpText();

}  // namespace zenvi::app
