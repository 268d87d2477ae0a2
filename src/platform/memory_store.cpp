// The saved-state store kept in memory.
#include "platform/memory_store.h"

#include <algorithm>
#include <cstring>

namespace zenvi::platform {

// Values live in one hash map as a variant that remembers whether an int or a float was stored.
// Both setters go through setIfChanged, which leaves an equal value alone, and the getters fall
// back to the caller's default when the key is missing or holds the other type.
bool sameStoredValue(const StoredValue& a, const StoredValue& b) {
    // Int 1 and float 1.0 differ here, and the std::get calls below cannot throw once the types
    // match.
    if (a.index() != b.index()) return false;
    if (const auto* number = std::get_if<std::int32_t>(&a)) return *number == std::get<std::int32_t>(b);
    // Bit for bit, so that 0.0 and -0.0 differ and a NaN equals itself.
    const float x = std::get<float>(a), y = std::get<float>(b);
    return std::memcmp(&x, &y, sizeof x) == 0;
}

std::int32_t MemoryStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Nothing is converted: with 2.5f stored, getInt(key, 7) returns 7.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float MemoryStore::getFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryStore::setInt(std::string_view key, std::int32_t value) {
    setIfChanged(key, value);
}

void MemoryStore::setFloat(std::string_view key, float value) {
    setIfChanged(key, value);
}

bool MemoryStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryStore::removeKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

std::vector<StoreEntry> MemoryStore::entries() const {
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    // The map has no defined order; sorting by its unique keys makes the result depend on the
    // contents alone.
    std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return out;
}

bool MemoryStore::setIfChanged(std::string_view key, StoredValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
        return true;
    }
    if (sameStoredValue(it->second, value)) return false;
    // This can also change the type: after setFloat on an int key, getInt returns its default.
    it->second = value;
    return true;
}

}  // namespace zenvi::platform
