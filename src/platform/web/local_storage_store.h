// The browser's saved-state store: the page's localStorage behind an in-memory cache.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/store.h"

namespace zenvi::platform::web {

// Every key of the game is stored as "<prefix><key>" with its value as text (see local_storage_codec.h),
// so the game shares the origin's storage with anything else on it. Reads come from a cache loaded at
// construction; a set that changes the cached value writes it through at once, one that does not writes
// nothing. A stored text the game cannot read is logged and left in storage, until the game sets that
// key. When the storage is missing or refuses a write (full, privacy mode), that is one log line and the
// game goes on in memory for the rest of the visit.
class LocalStorageStore final : public SavedState {
  public:
    explicit LocalStorageStore(Log& log, std::string prefix = "zenvi-puzzles/");

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    bool hasKey(std::string_view key) const override;
    // Clears the cache and removes the prefixed keys, unreadable ones included; nothing else of the origin.
    void removeKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<StoreEntry> entries() const override;

    // False once the storage is missing or has refused a write: values then last for this visit only.
    bool isPersistent() const { return persistent_; }

  private:
    void load();
    void write(std::string_view key, const StoredValue& value);
    // Logs why the game stops saving, and stops it.
    void stopSaving(const std::string& what, int failure);

    Log& log_;
    const std::string prefix_;
    MemoryStore cache_;
    bool persistent_ = true;
};

}  // namespace zenvi::platform::web
