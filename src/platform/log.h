// Debug log of the engine: info and error lines, with sinks that tests can capture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::platform {

enum class LogLevel { Info, Error };

// One line as it was written.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Receives every line; a backend writes it to stderr, a test keeps it.
using LogSink = std::function<void(const LogLine&)>;

// The debug log. Lines go to every sink in the order they were added. Writing from another
// thread is allowed (one analytics continuation does it), so sinks are called under a lock.
class Log {
public:
    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void info(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    // Adds a sink; the returned id removes it again.
    int addSink(LogSink sink);
    void removeSink(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Formats a line as the desktop log prints it: "[info] text" or "[error] text".
std::string formatLogLine(const LogLine& line);

// Collects lines while it lives; for tests and for tools that inspect the log.
class LogCapture {
public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    void clear();

private:
    struct Impl;
    Log& log_;
    std::unique_ptr<Impl> impl_;
    int sinkId_;
};

}  // namespace zenvi::platform
