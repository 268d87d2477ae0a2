// Clip lists: their names for the dump, and a lookup that refuses numbers outside the list.
#include "sound/clip_fields.h"

#include <string>

namespace zenvi::sound {

void visitClipList(platform::FieldVisitor& visitor, std::string_view name, const ClipList& clips) {
    visitor.beginList(name, clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        std::string clipName = clips[i] ? clips[i]->name : std::string();
        visitor.field(std::to_string(i), clipName);
    }
    visitor.endList();
}

std::shared_ptr<const platform::AudioClip> clipAt(const ClipList& clips, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) return nullptr;
    return clips[static_cast<std::size_t>(index)];
}

}  // namespace zenvi::sound
