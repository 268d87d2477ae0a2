// The recording announcer.
#include "platform/announce.h"

namespace zenvi::platform {

void RecordingAnnouncer::announce(std::string_view text) {
    if (text.empty()) return;
    // With 200 lines kept, the oldest goes first, so the list never exceeds 200.
    if (lines_.size() >= kKept) lines_.erase(lines_.begin());
    lines_.emplace_back(text);
}

}  // namespace zenvi::platform
