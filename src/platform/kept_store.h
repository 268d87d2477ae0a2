// Where the generated assets are kept between runs: a folder on the desktop, IndexedDB in the browser.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::platform {

class KeptStore {
public:
    virtual ~KeptStore() = default;

    // The blob stored under the key when it is at hand and whole, else nothing; a damaged or foreign entry
    // is dropped, so that it is made again and stored over.
    virtual std::optional<std::vector<std::uint8_t>> load(std::string_view key) const = 0;
    // Keeps the blob (or starts keeping it); false when it cannot be kept.
    virtual bool store(std::string_view key, std::span<const std::uint8_t> blob) = 0;
    // Whether an entry is kept under the key, without reading it.
    virtual bool holds(std::string_view key) const = 0;

    // A store whose reads take their time (the browser's) starts reading these, so that a later load finds
    // them at hand; one that reads at once has nothing to do.
    virtual void fetch(const std::vector<std::string>& keys) { (void)keys; }
    virtual bool fetchesAhead() const { return false; }
    // True while reads started by fetch are under way.
    virtual bool fetching() const { return false; }
};

}  // namespace zenvi::platform
