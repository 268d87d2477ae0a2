// The page's copy of the IndexedDB files (Module.zenvi.shelf, filled by shell.html) and its writes.
#include "platform/web/indexed_db_files.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace zenvi::platform::web {
namespace {

// Returns -1 when the page holds no file of that name, so that an empty file, whose length is 0,
// still counts as present.
EM_JS(int, zenvi_files_size, (const char* name), {
    const shelf = Module.zenvi.shelf;
    const bytes = shelf && shelf.files.get(UTF8ToString(name));
    return bytes ? bytes.length : -1;
});

EM_JS(void, zenvi_files_copy, (const char* name, std::uint8_t* into), {
    const bytes = Module.zenvi.shelf.files.get(UTF8ToString(name));
    if (bytes) HEAPU8.set(bytes, into);
});

// Updates the page's copy before trying the database, so a read right after a write sees the new
// bytes even when 0 is returned. The slice detaches the bytes from the program's memory and gives
// them a buffer of exactly their size, which is what goes to the database.
EM_JS(int, zenvi_files_write, (const char* name, const std::uint8_t* bytes, int size), {
    const z = Module.zenvi;
    z.shelf = z.shelf || {files: new Map(), db: null};
    const key = UTF8ToString(name);
    const copy = HEAPU8.slice(bytes, bytes + size);
    z.shelf.files.set(key, copy);
    if (!z.shelf.db) return 0;
    try {
        // The put is only queued here: a return of 1 means that the request was made, not that it
        // has finished.
        z.shelf.db.transaction("files", "readwrite").objectStore("files").put(copy.buffer, key);
    } catch (e) {
        console.warn("A picture could not be kept: " + e);
        return 0;
    }
    return 1;
});

EM_JS(void, zenvi_files_remove, (const char* name), {
    const shelf = Module.zenvi.shelf;
    if (!shelf) return;
    const key = UTF8ToString(name);
    shelf.files.delete(key);
    if (shelf.db) {
        // Opening a transaction throws once the connection is closing; by then the name is already
        // gone from the page's copy.
        try {
            shelf.db.transaction("files", "readwrite").objectStore("files").delete(key);
        } catch (e) {
            console.warn("A picture could not be removed: " + e);
        }
    }
});

EM_JS(char*, zenvi_files_names, (), {
    const shelf = Module.zenvi.shelf;
    const text = shelf ? [...shelf.files.keys()].join("\n") : "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

}  // namespace

std::optional<std::vector<std::uint8_t>> IndexedDbFiles::read(const std::string& name) const {
    const int size = zenvi_files_size(name.c_str());
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // An empty vector may have a null data pointer, so an empty file skips the copy.
    if (size > 0) zenvi_files_copy(name.c_str(), bytes.data());
    return bytes;
}

bool IndexedDbFiles::write(const std::string& name, std::span<const std::uint8_t> bytes) {
    return zenvi_files_write(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void IndexedDbFiles::remove(const std::string& name) { zenvi_files_remove(name.c_str()); }

// The names arrive as one block allocated in JavaScript, which this method must free once it is
// copied. For "a\nb" the loop takes [0,1), then [2,3), and stops at start 4.
std::vector<std::string> IndexedDbFiles::names() const {
    char* const raw = zenvi_files_names();
    const std::string text(raw);
    std::free(raw);
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

}  // namespace zenvi::platform::web
