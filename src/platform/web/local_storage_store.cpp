// The browser's saved-state store: localStorage read once at start and written through on every change.
#include "platform/web/local_storage_store.h"

#include <emscripten.h>

#include "platform/log_text.h"
#include "platform/web/local_storage_codec.h"

namespace zenvi::platform::web {
namespace {

// Why the storage failed, as the JavaScript below reports it.
constexpr int kStorageFull = 1;
// These numbers must match the literals in the JavaScript below: failure() gives 1 or 2, and the
// snapshot returns -2 or -3.
constexpr int kStorageRefused = 2;
constexpr int kStorageMissing = 3;

// Positions inside a snapshot entry, which is a [key, value] pair.
constexpr int kKeyPart = 0;
constexpr int kValuePart = 1;
// Caps the lines logged for single unreadable values; load() sums up the rest in one more line.
constexpr int kMaxUnreadableLines = 5;

constexpr const char* kMemoryOnly = "; from now on the game keeps its progress for this visit only";

// The helpers the calls below share: the storage itself (reading it may throw), the last snapshot of the
// prefixed entries, and how a failure is classified.
EM_JS(void, zenvi_storage_install, (), {
    const z = (Module.zenvi = Module.zenvi || {});
    if (z.storage) return;
    z.storage = {
        snapshot : [],
        area : function() { return window.localStorage; },
        failure : function(e) {
            // Browsers report a full storage under different names or codes, so one match is
            // enough. Other errors, such as a SecurityError, count as refused.
            const full = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
                               e.code === 22 || e.code === 1014);
            return full ? 1 : 2;
        }
    };
});

// Takes the prefixed entries (prefix removed) into the snapshot; their count, or minus the failure.
EM_JS(int, zenvi_storage_snapshot, (const char* prefixText), {
    const s = Module.zenvi.storage;
    s.snapshot = [];
    let area = null;
    try {
        // Where site data is blocked, merely reading window.localStorage throws, so this access
        // needs a try of its own. Failures are negative because 0 is a valid count.
        area = s.area();
    } catch (e) {
        return -2;
    }
    if (!area) return -3;
    const prefix = UTF8ToString(prefixText);
    try {
        for (let i = 0; i < area.length; ++i) {
            const key = area.key(i);
            // Another tab can remove entries during this loop, so both the key and its value may
            // come back null; such entries are skipped.
            const value = key === null ? null : area.getItem(key);
            // With the prefix "zenvi-puzzles/", the stored key "zenvi-puzzles/level" enters the
            // snapshot as "level"; a key of something else on the origin stays out.
            if (value !== null && key.startsWith(prefix)) s.snapshot.push([ key.slice(prefix.length), value ]);
        }
    } catch (e) {
        return -2;
    }
    return s.snapshot.length;
});

// The length in UTF-8 bytes without the terminator, which can exceed the JavaScript string's own
// length.
EM_JS(int, zenvi_storage_snapshot_bytes, (int index, int part), {
    return lengthBytesUTF8(Module.zenvi.storage.snapshot[index][part]);
});

// stringToUTF8 counts the terminator in its limit, hence the extra byte; without it the last byte
// of the text would be cut off.
EM_JS(void, zenvi_storage_snapshot_copy, (int index, int part, char* out, int bytes), {
    stringToUTF8(Module.zenvi.storage.snapshot[index][part], out, bytes + 1);
});

EM_JS(void, zenvi_storage_snapshot_end, (), { Module.zenvi.storage.snapshot = []; });

// 0 once stored, else the failure.
EM_JS(int, zenvi_storage_set, (const char* key, const char* value), {
    const s = Module.zenvi.storage;
    try {
        s.area().setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        return s.failure(e);
    }
});

// Removes the one key; 0, else the failure.
EM_JS(int, zenvi_storage_remove, (const char* key), {
    const s = Module.zenvi.storage;
    try {
        s.area().removeItem(UTF8ToString(key));
        return 0;
    } catch (e) {
        return s.failure(e);
    }
});

// Removes every key with the prefix; 0, else the failure.
EM_JS(int, zenvi_storage_remove_prefixed, (const char* prefixText), {
    const s = Module.zenvi.storage;
    try {
        const area = s.area();
        const prefix = UTF8ToString(prefixText);
        // Keys are collected first and removed afterwards, because a removal can shift the
        // positions that key(i) counts by. Removing the key at 0 during the loop could move the
        // next one from 1 to 0, and i = 1 would then miss it.
        const doomed = [];
        for (let i = 0; i < area.length; ++i) {
            const key = area.key(i);
            if (key !== null && key.startsWith(prefix)) doomed.push(key);
        }
        doomed.forEach(function(key) { area.removeItem(key); });
        return 0;
    } catch (e) {
        return s.failure(e);
    }
});

// Sizes the string first and then lets JavaScript fill it in place. The terminator lands on the
// string's own closing null, so the buffer needs no spare byte. The index must be below the count
// the snapshot returned, and the snapshot must not have been ended yet.
std::string snapshotText(int index, int part) {
    std::string text(static_cast<std::size_t>(zenvi_storage_snapshot_bytes(index, part)), '\0');
    zenvi_storage_snapshot_copy(index, part, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string failureText(int failure) {
    switch (failure) {
        case kStorageFull: return "the browser's storage for this site is full";
        case kStorageMissing: return "the browser offers this site no storage";
        case kStorageRefused:
        default: return "the browser refuses this site its storage";
    }
}

}  // namespace

// Loading happens in the body, when the cache and the persistent flag are already initialised;
// load() fills the one and may clear the other.
LocalStorageStore::LocalStorageStore(Log& log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {
    load();
}

std::int32_t LocalStorageStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return cache_.getInt(key, defaultValue);
}

float LocalStorageStore::getFloat(std::string_view key, float defaultValue) const {
    return cache_.getFloat(key, defaultValue);
}

void LocalStorageStore::setInt(std::string_view key, std::int32_t value) {
    // The cache takes the value first and decides whether there is anything to write. Once saving
    // has stopped, the cache still changes and write() returns without touching the storage.
    if (cache_.setIfChanged(key, value)) write(key, value);
}

void LocalStorageStore::setFloat(std::string_view key, float value) {
    if (cache_.setIfChanged(key, value)) write(key, value);
}

bool LocalStorageStore::hasKey(std::string_view key) const { return cache_.hasKey(key); }

std::vector<StoreEntry> LocalStorageStore::entries() const { return cache_.entries(); }

void LocalStorageStore::removeKey(std::string_view key) {
    // The cache decides what exists: a key whose stored text could not be decoded is not in it, so
    // this returns early and that text stays. deleteAll() goes by prefix instead and removes such
    // keys too.
    if (!cache_.hasKey(key)) return;
    cache_.removeKey(key);
    if (!persistent_) return;
    const std::string storageKey = prefix_ + std::string(key);
    if (const int failure = zenvi_storage_remove(storageKey.c_str()))
        stopSaving("Could not remove key " + quotedForLog(key), failure);
}

void LocalStorageStore::deleteAll() {
    cache_.deleteAll();
    if (!persistent_) return;
    // Works on the storage's present keys rather than on the cache, so it also reaches entries
    // that load() skipped.
    if (const int failure = zenvi_storage_remove_prefixed(prefix_.c_str()))
        stopSaving("Could not clear the saved progress, which is cleared for this visit only", failure);
}

// The order matters: the install creates the object that the other storage calls use, the snapshot
// fixes the entries, and the index calls then read from it until it is ended.
void LocalStorageStore::load() {
    zenvi_storage_install();
    const int count = zenvi_storage_snapshot(prefix_.c_str());
    // Negating the count gives the failure constant, so -3 becomes kStorageMissing. The cache
    // stays empty, and getters return the caller's defaults until something is set.
    if (count < 0) return stopSaving("Saved progress cannot be read", -count);
    int unreadable = 0;
    for (int i = 0; i < count; ++i) {
        const std::string key = snapshotText(i, kKeyPart);
        const std::string text = snapshotText(i, kValuePart);
        if (const auto value = decodeStoredValue(text)) {
            // Goes to the cache directly, since setInt or setFloat would write each loaded value
            // straight back to the storage.
            cache_.setIfChanged(key, *value);
        } else if (++unreadable <= kMaxUnreadableLines) {
            // The counter rises only for texts that failed to decode. With 7 of them, five get a
            // line here and the summary below reports 2 more.
            log_.error("Saved progress: skipped key " + quotedForLog(key) + ", whose value " + quotedForLog(text) +
                       " is not one this game writes; it stays in storage until the game sets that key");
        }
    }
    if (unreadable > kMaxUnreadableLines)
        log_.error("Saved progress: skipped " + std::to_string(unreadable - kMaxUnreadableLines) +
                   " more unreadable values");
    // Lets JavaScript release the copied keys and values, which are not needed once the cache is
    // filled.
    zenvi_storage_snapshot_end();
}

void LocalStorageStore::write(std::string_view key, const StoredValue& value) {
    if (!persistent_) return;
    const std::string storageKey = prefix_ + std::string(key);
    // With the default prefix, the integer 3 under "level" is stored as "i:3" under
    // "zenvi-puzzles/level". The encoded temporary lives until the call has returned, so its
    // pointer stays valid throughout.
    if (const int failure = zenvi_storage_set(storageKey.c_str(), encodeStoredValue(value).c_str()))
        stopSaving("Could not save key " + quotedForLog(key), failure);
}

// Nothing sets the flag back to true, and write(), removeKey() and deleteAll() check it before
// they touch the storage. A failure is therefore logged once, and later changes reach the cache
// alone.
void LocalStorageStore::stopSaving(const std::string& what, int failure) {
    persistent_ = false;
    log_.error(what + ": " + failureText(failure) + kMemoryOnly);
}

}  // namespace zenvi::platform::web
