// The saved-state store: 32-bit integers and floats under text keys, persistent for the player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zenvi::platform {

// One stored value: an integer or a float; a key holds exactly one of them.
using StoredValue = std::variant<std::int32_t, float>;

// One key with its value, as listed by entries().
struct StoreEntry {
    std::string key;
    StoredValue value;
};

// The store that every component reads and writes. All calls come from the main thread.
// Keys are compared exactly. Reading a key that is absent, or that holds the other type, gives the
// default the caller passes. Every set is durable once it returns; a set that stores the value the key
// already holds does no I/O at all.
class SavedState {
public:
    virtual ~SavedState() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    // True when any value is stored under the key (a stored 0 or 0.0 counts).
    virtual bool hasKey(std::string_view key) const = 0;
    // Removes the key and its value; nothing happens when it is absent. The game's stores all remove it;
    // a store made before keys could be removed overwrites the value with an integer 0, which reads as the
    // caller's default for a float and as "none" for every key a removal is asked of.
    virtual void removeKey(std::string_view key) {
        if (hasKey(key)) setInt(key, 0);
    }
    // Removes every key.
    virtual void deleteAll() = 0;
    // Every stored key with its value, sorted by key.
    virtual std::vector<StoreEntry> entries() const = 0;
};

}  // namespace zenvi::platform
