// The page's side of the asset cache (Module.zenvi.kept): two object stores, the entries ("blobs") and when
// each was last used and its size ("uses", indexed by use), so that marking a use never rewrites an entry.
// What was fetched waits in `ready` (bounded) until a load takes it.
#include "platform/web/indexed_db_cache.h"

#include <emscripten.h>

#include "platform/kept_format.h"

namespace zenvi::platform::web {
namespace {

// Opening is asynchronous. Work asked for before it ends is queued by whenOpen and run in order
// once the held size is known. After stop() new work is dropped, so later calls quietly find
// nothing.
EM_JS(void, zenvi_kept_open, (const char* name, double maxBytes), {
    const z = (Module.zenvi = Module.zenvi || {});
    const kept = (z.kept = {db: null, off: false, waiting: [], ready: new Map(), readyBytes: 0, reading: new Set(),
                            writing: 0, bytes: 0, maxBytes: maxBytes, readyMost: 48 << 20});
    kept.stop = (why) => {
        if (kept.off) return;
        kept.off = true;
        kept.db = null;
        kept.waiting = [];
        kept.reading.clear();
        console.warn("The asset cache is off, so pictures and sounds are made on every visit: " + why);
    };
    kept.whenOpen = (work) => { if (kept.db) work(); else if (!kept.off) kept.waiting.push(work); };
    // A transaction over both stores, or none when the database went away (the cache is then off).
    kept.transaction = () => {
        try {
            // One transaction covers both stores, so an entry and its record of use are written or
            // undone together. The call throws when the connection is closing.
            return kept.db ? kept.db.transaction(["blobs", "uses"], "readwrite") : null;
        } catch (e) {
            kept.stop(e);
            return null;
        }
    };
    // Frees the least recently used entries until a tenth below the bound, so that a full store is not
    // trimmed on every write.
    kept.trim = () => {
        const t = kept.bytes > kept.maxBytes && kept.transaction();
        if (!t) return;
        const blobs = t.objectStore("blobs");
        const cursor = t.objectStore("uses").index("used").openCursor();
        cursor.onsuccess = () => {
            const at = cursor.result;
            if (!at || kept.bytes <= kept.maxBytes * 0.9) return;
            blobs.delete(at.primaryKey);
            at.delete();
            kept.bytes -= at.value.bytes || 0;
            at.continue();
        };
    };
    try {
        const open = indexedDB.open(UTF8ToString(name), 1);
        // This runs before onsuccess when the database is new, and stores can be created only
        // during such an upgrade. Neither store has a key path, so each put passes its key
        // separately.
        open.onupgradeneeded = () => {
            open.result.createObjectStore("blobs");
            open.result.createObjectStore("uses").createIndex("used", "used");
        };
        open.onerror = () => kept.stop(open.error);
        open.onblocked = () => kept.stop("the database is blocked");
        open.onsuccess = () => {
            const db = open.result;
            db.onclose = () => kept.stop("the browser closed the database");
            db.onversionchange = () => { db.close(); kept.stop("another page changed the database"); };
            // The size held is summed from the small records of use, before anything reads or writes.
            const sum = db.transaction("uses", "readonly").objectStore("uses").openCursor();
            sum.onsuccess = () => {
                const at = sum.result;
                if (at) {
                    // A missing size counts as 0, so the sum stays a number.
                    kept.bytes += at.value.bytes || 0;
                    // Continuing calls this handler again with the next record. The return keeps
                    // the queued work from starting before the cursor reaches its end.
                    at.continue();
                    return;
                }
                kept.db = db;
                const waiting = kept.waiting;
                kept.waiting = [];
                waiting.forEach((work) => work());
            };
            sum.onerror = () => kept.stop(sum.error);
        };
    } catch (e) {
        // Reaching for indexedDB can itself throw where the browser denies storage. The program
        // then runs on without the cache.
        kept.stop(e);
    }
});

// Keys that are ready or already being read are left out. The rest are marked as being read before
// the database is open, so zenvi_kept_fetching says 1 during that wait as well.
EM_JS(void, zenvi_kept_fetch, (const char* lines), {
    const kept = Module.zenvi.kept;
    const keys = UTF8ToString(lines).split("\n").filter((key) => key && !kept.ready.has(key) && !kept.reading.has(key));
    if (!keys.length || kept.off) return;
    keys.forEach((key) => kept.reading.add(key));
    kept.whenOpen(() => {
        const t = kept.transaction();
        if (!t) return;
        const blobs = t.objectStore("blobs");
        const uses = t.objectStore("uses");
        const now = Date.now();
        for (const key of keys) {
            // A key without an entry answers undefined and never becomes ready. For a found one
            // only the small record is written again, with the time the whole fetch began.
            const read = blobs.get(key);
            read.onsuccess = () => {
                kept.reading.delete(key);
                if (read.result === undefined) return;
                const bytes = new Uint8Array(read.result);
                kept.ready.set(key, bytes);
                kept.readyBytes += bytes.length;
                uses.put({used: now, bytes: bytes.length}, key);
            };
        }
        const settle = () => {
            keys.forEach((key) => kept.reading.delete(key));
            // What waited longest goes first once the fetched entries are over their bound.
            for (const entry of kept.ready) {
                // A Map is walked in the order its keys were added. Three entries of 20 MiB make
                // 60 against a bound of 48, so the first goes and 40 stay. What is dropped here
                // remains in the database and can be fetched again.
                if (kept.readyBytes <= kept.readyMost) break;
                kept.ready.delete(entry[0]);
                kept.readyBytes -= entry[1].length;
            }
        };
        t.oncomplete = settle;
        t.onerror = settle;
        t.onabort = settle;
    });
});

// The set empties when the transaction completes, fails or aborts, and stop() clears it too, so a
// caller waiting on it is not left hanging.
EM_JS(int, zenvi_kept_fetching, (), {
    const kept = Module.zenvi.kept;
    return kept.reading.size > 0 ? 1 : 0;
});

// -1 tells a missing entry from an empty one, whose size is 0.
EM_JS(int, zenvi_kept_ready_size, (const char* name), {
    const bytes = Module.zenvi.kept.ready.get(UTF8ToString(name));
    return bytes ? bytes.length : -1;
});

// The entry must be ready, and the target must have the room that zenvi_kept_ready_size gave.
// Taking it removes it, so a second load finds nothing until another fetch.
EM_JS(void, zenvi_kept_take, (const char* name, std::uint8_t* into), {
    const kept = Module.zenvi.kept;
    const key = UTF8ToString(name);
    const bytes = kept.ready.get(key);
    HEAPU8.set(bytes, into);
    kept.ready.delete(key);
    kept.readyBytes -= bytes.length;
});

// The record of use is read first because it alone tells how many bytes to take off the total. A
// key without a record takes off 0.
EM_JS(void, zenvi_kept_remove, (const char* name), {
    const kept = Module.zenvi.kept;
    const key = UTF8ToString(name);
    kept.whenOpen(() => {
        const t = kept.transaction();
        if (!t) return;
        const uses = t.objectStore("uses");
        const found = uses.get(key);
        found.onsuccess = () => {
            kept.bytes -= (found.result && found.result.bytes) || 0;
            uses.delete(key);
            t.objectStore("blobs").delete(key);
        };
    });
});

// Head and blob are copied out of the heap before returning, so the caller may free them while the
// write is still waiting. 1 means the write was accepted, not that it is on disk. The total
// changes by the difference: replacing 100 bytes with 130 adds 30. The second look at kept.off is
// needed because the work may run at once and turn the cache off.
EM_JS(int, zenvi_kept_write, (const char* name, const std::uint8_t* head, int headSize, const std::uint8_t* blob, int blobSize), {
    const kept = Module.zenvi.kept;
    if (kept.off) return 0;
    const key = UTF8ToString(name);
    const entry = new Uint8Array(headSize + blobSize);
    entry.set(HEAPU8.subarray(head, head + headSize));
    entry.set(HEAPU8.subarray(blob, blob + blobSize), headSize);
    kept.writing += 1;
    kept.whenOpen(() => {
        const t = kept.transaction();
        if (!t) {
            // Without a transaction neither of its end handlers will run, so the count is taken
            // back here.
            kept.writing -= 1;
            return;
        }
        const uses = t.objectStore("uses");
        const old = uses.get(key);
        old.onsuccess = () => {
            const before = (old.result && old.result.bytes) || 0;
            t.objectStore("blobs").put(entry.buffer, key);
            uses.put({used: Date.now(), bytes: entry.length}, key);
            kept.bytes += entry.length - before;
        };
        t.oncomplete = () => {
            kept.writing -= 1;
            kept.trim();
        };
        const failed = () => {
            kept.writing -= 1;
            kept.stop(t.error || "a write failed");
        };
        t.onabort = failed;
    });
    if (kept.off) return 0;
    return 1;
});

}  // namespace

IndexedDbCache::IndexedDbCache(const std::string& database, std::uint64_t maxBytes) {
    // The bound crosses to JavaScript as a double, which is exact for whole numbers up to 2^53.
    // The constructor returns before the database is open, and a failure shows only in later
    // calls.
    zenvi_kept_open(database.c_str(), static_cast<double>(maxBytes));
}

// A load is synchronous and looks only at what a fetch has brought in. A key that is stored but
// was not fetched answers nothing.
std::optional<std::vector<std::uint8_t>> IndexedDbCache::load(std::string_view key) const {
    const std::string name(key);
    const int size = zenvi_kept_ready_size(name.c_str());
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> entry(static_cast<std::size_t>(size));
    // No browser callback can run between asking for the size and this call, so the entry is still
    // there with the same size.
    zenvi_kept_take(name.c_str(), entry.data());
    auto blob = keptBlob(key, std::move(entry));
    if (!blob) zenvi_kept_remove(name.c_str());  // damaged or foreign: made again and stored over it
    return blob;
}

bool IndexedDbCache::store(std::string_view key, std::span<const std::uint8_t> blob) {
    const std::string name(key);
    const std::vector<std::uint8_t> head = keptHead(key, blob);
    // A stored entry is not added to the fetched ones, so holds() does not turn true because of
    // it.
    return zenvi_kept_write(name.c_str(), head.data(), static_cast<int>(head.size()), blob.data(),
                            static_cast<int>(blob.size())) != 0;
}

bool IndexedDbCache::holds(std::string_view key) const { return zenvi_kept_ready_size(std::string(key).c_str()) >= 0; }

void IndexedDbCache::fetch(const std::vector<std::string>& keys) {
    std::string lines;
    // The newline ends each key, so a key must not contain one. "a" and "b" become "a\nb\n", and
    // the empty piece after the last newline is filtered out by the script.
    for (const std::string& key : keys) lines += key + "\n";
    zenvi_kept_fetch(lines.c_str());
}

// Reads finish in browser callbacks, so the answer changes between turns of its event loop and not
// within one.
bool IndexedDbCache::fetching() const { return zenvi_kept_fetching() != 0; }

}  // namespace zenvi::platform::web
