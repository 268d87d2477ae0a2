// The one seedable random source of the engine.
#pragma once

#include <cstdint>
#include <limits>
#include <random>

namespace zenvi::platform {

// Uniform integers from a range whose upper bound is excluded. Seeded from the command line or a test
// so runs repeat exactly; the generator is specified, so a seed means the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint64_t value) { engine_.seed(value); }

    // An integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        // Rejection sampling keeps the draw exactly uniform and the same on every standard library.
        const std::uint64_t limit = (std::numeric_limits<std::uint64_t>::max() / span) * span;
        std::uint64_t draw;
        do {
            draw = engine_();
        } while (draw >= limit);
        return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(draw % span));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace zenvi::platform
