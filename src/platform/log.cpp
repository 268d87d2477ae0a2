// Debug log: fan-out of lines to sinks, safe to write from any thread.
#include "platform/log.h"

#include <algorithm>
#include <mutex>

namespace zenvi::platform {

// Each line is copied into a LogLine and handed to the sinks in turn while the log's mutex is
// held. LogCapture registers such a sink when built, appends to its own vector under a second
// mutex, and unregisters when destroyed. Locks are thus taken log first, capture second.
struct Log::Impl {
    std::mutex mutex;
    int nextId = 1;
    std::vector<std::pair<int, LogSink>> sinks;
};

Log::Log() : impl_(std::make_unique<Impl>()) {}
Log::~Log() = default;

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    const LogLine line{level, std::string(text)};
    std::lock_guard lock(impl_->mutex);
    // A sink must not write to this log or add or remove sinks: the mutex is still held here and
    // is not recursive.
    for (auto& [id, sink] : impl_->sinks) sink(line);
}

int Log::addSink(LogSink sink) {
    std::lock_guard lock(impl_->mutex);
    const int id = impl_->nextId++;
    impl_->sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(impl_->mutex);
    std::erase_if(impl_->sinks, [id](const auto& entry) { return entry.first == id; });
}

std::string formatLogLine(const LogLine& line) {
    return (line.level == LogLevel::Error ? "[error] " : "[info] ") + line.text;
}

struct LogCapture::Impl {
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture(Log& log) : log_(log), impl_(std::make_unique<Impl>()) {
    sinkId_ = log_.addSink([impl = impl_.get()](const LogLine& line) {
        std::lock_guard lock(impl->mutex);
        impl->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Waits for a write in progress, because removeSink takes the same mutex. Only afterwards is
    // impl_ freed, which the sink reaches by raw pointer.
    log_.removeSink(sinkId_);
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lines;
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& line : lines()) out.push_back(line.text);
    return out;
}

bool LogCapture::contains(std::string_view text) const {
    const auto all = lines();
    // Compares whole lines: a captured "game saved" is not found by "saved".
    return std::any_of(all.begin(), all.end(), [&](const LogLine& l) { return l.text == text; });
}

void LogCapture::clear() {
    std::lock_guard lock(impl_->mutex);
    impl_->lines.clear();
}

}  // namespace zenvi::platform
