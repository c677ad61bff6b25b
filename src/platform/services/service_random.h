#pragma once
// The simulated services' own random stream, seeded at construction, so their outcomes replay
// from the run's seed without touching the game's random numbers.

#include <cstdint>
#include <random>

namespace engine {

class ServiceRandom {
public:
    explicit ServiceRandom(std::uint32_t seed) : generator_(seed) {}
    /// A value in [0, 1], both ends included.
    double Value() { return static_cast<double>(generator_()) / 4294967295.0; }
    /// A value between the two bounds, both included.
    double Range(double low, double high) { return low + (high - low) * Value(); }
    /// True with probability `rate`.
    bool Chance(double rate) { return rate > 0 && Value() < rate; }
    /// An index in [0, count); 0 when count is 0.
    std::size_t Index(std::size_t count) {
        return count == 0 ? 0 : static_cast<std::size_t>(generator_() % count);
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
