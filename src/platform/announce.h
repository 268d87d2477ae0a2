// Spoken announcements: what changed on the screen, in words, for a screen reader (the canvas itself is one
// picture to it).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::platform {

// Where announcements go: the page's live region in a browser; kept in memory elsewhere.
class Announcer {
  public:
    virtual ~Announcer() = default;
    // Says the text once; an empty text says nothing.
    virtual void announce(std::string_view text) = 0;
};

// Keeps the latest announcements in order, for the headless backend and the tests that read them.
class RecordingAnnouncer final : public Announcer {
  public:
    static constexpr std::size_t kKept = 200;  // the oldest go first beyond this

    void announce(std::string_view text) override;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
};

}  // namespace zenvi::platform
