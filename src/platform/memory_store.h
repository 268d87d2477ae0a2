// The saved-state store kept in memory: used by tests, and as the cache in front of the save file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store.h"

namespace zenvi::platform {

// True when both hold the same type and the same value; floats are compared by bit pattern, so
// 0.0 and -0.0 differ and a NaN equals itself.
bool sameStoredValue(const StoredValue& a, const StoredValue& b);

class MemoryStore final : public SavedState {
public:
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    bool hasKey(std::string_view key) const override;
    void removeKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<StoreEntry> entries() const override;

    // Stores the value and tells whether that changed anything (see sameStoredValue). Storing the
    // value a key already holds allocates nothing, which keeps the save file's cache check cheap.
    bool setIfChanged(std::string_view key, StoredValue value);
    std::size_t size() const { return values_.size(); }

private:
    // Transparent hashing lets lookups take a string_view without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, StoredValue, KeyHash, std::equal_to<>> values_;
};

}  // namespace zenvi::platform
