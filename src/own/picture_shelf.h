// Where the player's pictures lie as bytes by name: the data folder on the desktop, the browser's own storage
// in the page, memory in tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::own {

// Names are plain file names: 1 to 64 of a–z, 0–9, '.', '_' and '-', not starting with a dot.
bool validShelfName(std::string_view name);

// The largest file a shelf reads back: far above any grid picture, so a stray file cannot fill memory.
inline constexpr std::size_t kMaxShelfFileBytes = 32u << 20;

class PictureShelf {
  public:
    virtual ~PictureShelf() = default;
    // The bytes stored under the name; nothing when absent, unreadable or the name is not valid.
    virtual std::optional<std::vector<std::uint8_t>> read(std::string_view name) const = 0;
    // Stores the bytes whole or not at all; false with the reason.
    virtual bool write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) = 0;
    // True when nothing is stored under the name afterwards.
    virtual bool remove(std::string_view name) = 0;
    // Every stored name, sorted.
    virtual std::vector<std::string> names() const = 0;
};

// A shelf in memory: for tests, and for a build with no storage of its own.
class MemoryShelf final : public PictureShelf {
  public:
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const override;
    bool write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) override;
    bool remove(std::string_view name) override;
    std::vector<std::string> names() const override;

  private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
};

}  // namespace zenvi::own
