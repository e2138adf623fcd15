// Random numbers that repeat for a given seed, whichever standard library the program is built with.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace kvz {

inline std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

class RandomNumbers {
public:
    explicit RandomNumbers(std::uint32_t seed) : engine_(seed) {}

    /// One of 0 to `count` - 1; 0 when `count` is not positive.
    std::int64_t below(std::int64_t count) {
        return count > 0 ? static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(count)) : 0;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace kvz
