// Lists of sound clips as component fields: visited by clip name, since clips are shared assets.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/fields.h"

namespace zenvi::sound {

using ClipList = std::vector<std::shared_ptr<const platform::AudioClip>>;

// Visits the names of the clips; a name written back changes nothing, as with a sound source's clip.
void visitClipList(platform::FieldVisitor& visitor, std::string_view name, const ClipList& clips);

// The clip at a sound number, or none when the number is outside the list or the entry is empty.
std::shared_ptr<const platform::AudioClip> clipAt(const ClipList& clips, std::int32_t index);

}  // namespace zenvi::sound
