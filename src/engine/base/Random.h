// A small seeded generator that gives the same numbers on every machine. The game's own is Service<Random>();
// anything purely visual keeps a separate one, so that drawing never changes a battle.
#pragma once

#include <cstdint>

namespace ff {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    // SplitMix64.
    uint64_t Next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    // From `first` up to but not including `end`; `first` when the range is empty.
    int Range(int first, int end) {
        const int64_t count = int64_t{end} - first;
        return count > 0 ? static_cast<int>(first + static_cast<int64_t>(Next() % count)) : first;
    }

    float Range(float low, float high) { return low + (high - low) * Fraction(); }

    // From 0 up to but not including 1.
    float Fraction() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

private:
    uint64_t _state;
};

}  // namespace ff
