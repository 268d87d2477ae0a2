// The painter's random numbers: a fixed integer hash, so a seed paints the same picture everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace zenvi::art::easel {

// 64-bit FNV-1a of a name: the stable seed of a picture.
constexpr std::uint64_t hashName(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// A splitmix64 stream. Floats come from the top 24 bits, exact in single precision.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 (included) to 1 (excluded).
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    float range(float from, float to) { return from + (to - from) * unit(); }
    // 0 .. count - 1; 0 when count < 1.
    int below(int count) { return count < 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    bool chance(float probability) { return unit() < probability; }
    // A 32-bit seed for noise fields.
    std::uint32_t seed() { return static_cast<std::uint32_t>(next() >> 32); }

private:
    std::uint64_t state_;
};

}  // namespace zenvi::art::easel
