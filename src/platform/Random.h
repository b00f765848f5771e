#pragma once

#include <cstdint>
#include <random>

namespace zelk {

/// A seedable source of chance for play and looks. Keys and tokens come from the cipher library instead.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// The client's source: seeded by the system, or again by a test.
    static Random& shared() {
        static Random source(std::random_device{}());
        return source;
    }

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    /// A number from 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution(0.0, 1.0)(engine_); }
    bool chance(double probability) { return fraction() < probability; }

    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

} // namespace zelk
