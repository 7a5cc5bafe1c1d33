#pragma once
// The soak's one source of choices: every random decision comes from this
// seeded stream, so that a seed replays the same run (up to timing).

#include <cstdint>
#include <random>
#include <vector>

namespace stepwright {

class SoakRandom {
public:
    explicit SoakRandom(uint64_t seed) : m_engine(seed) {}

    // 0 .. count - 1; 0 for a count below 1.
    int Below(int count) {
        if (count <= 1) return 0;
        return std::uniform_int_distribution<int>(0, count - 1)(m_engine);
    }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int chance) { return Below(100) < chance; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace stepwright
