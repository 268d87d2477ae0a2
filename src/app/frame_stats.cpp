// Frame statistics for --timing.
#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>

namespace zenvi::app {

namespace {

constexpr auto kRecentWindow = std::chrono::seconds(10);

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The value below which the given share of the sorted values lie (nearest rank).
float percentile(const std::vector<float>& sorted, double share) {
    // Adding 0.5 before the cut rounds to the nearest index: for 100 values and a share of 0.99,
    // 98.51 becomes index 98. The list must not be empty, as size() - 1 would wrap around;
    // report() returns early in that case.
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

}  // namespace

void FrameStats::frame(Clock::duration wall, const std::string& sceneBefore, const std::string& sceneAfter) {
    const float ms = std::chrono::duration<float, std::milli>(wall).count();
    frameMs_.push_back(ms);
    // The longest time starts at -1, so even a first frame of 0 ms is recorded. On a tie the
    // earlier frame stays.
    if (ms > longestMs_) {
        longestMs_ = ms;
        longestWhere_ = sceneBefore == sceneAfter ? sceneBefore : sceneBefore + " → " + sceneAfter;
    }
    sample();
}

void FrameStats::sample() {
    const Clock::time_point now = Clock::now();
    // std::clock counts the CPU time of the process, so differences between samples show work
    // done, not time passed.
    recent_.push_back({now, std::clock()});
    // Keep one sample at or before the window's start, so that the window is measured whole.
    while (recent_.size() > 2 && now - recent_[1].at >= kRecentWindow) recent_.pop_front();
}

std::vector<std::string> FrameStats::report() const {
    std::vector<std::string> lines;
    if (frameMs_.empty()) return lines;
    // Sorting works on a copy, since report() is const.
    std::vector<float> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    lines.push_back("longest frame " + fixed(longestMs_, 2) + " ms in " + longestWhere_ + "; frames p50 " +
                    fixed(percentile(sorted, 0.5), 2) + " ms, p99 " + fixed(percentile(sorted, 0.99), 2) +
                    " ms, " + std::to_string(sorted.size()) + " frames");
    if (recent_.size() < 2) return lines;
    const double seconds = std::chrono::duration<double>(recent_.back().at - recent_.front().at).count();
    if (seconds <= 0.0) return lines;
    const double cpu = static_cast<double>(recent_.back().cpu - recent_.front().cpu) / CLOCKS_PER_SEC;
    // The samples enclose one interval fewer than their number: 601 samples over 10 s make 60
    // wake-ups a second.
    const double wakeUps = static_cast<double>(recent_.size() - 1) / seconds;
    lines.push_back("last " + fixed(seconds, 1) + " s: CPU " + fixed(cpu * 100.0 / seconds, 3) +
                    " % of a core, " + fixed(wakeUps, 1) + " wake-ups a second");
    return lines;
}

}  // namespace zenvi::app
