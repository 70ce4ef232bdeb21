#pragma once
// The random source of endless levels. A code names its level by a seed, so every draw must come
// out the same on every build and platform: integer arithmetic only, and our own ways of drawing
// ranges and shuffles, since the distributions of standard libraries differ from one to the next.
// Each generator owns one; nothing is shared, so a level can be made on any thread.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zellora {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed);

    // 32 random bits (xoshiro128**).
    uint32_t Next();
    // An integer in [low, high), every value equally likely; low when high <= low.
    int32_t Range(int32_t low, int32_t high);
    // Both ends included.
    int32_t Between(int32_t low, int32_t high) { return Range(low, high + 1); }

    // Fisher-Yates from the back, one draw per position.
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int32_t>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    uint32_t _s[4];
};

}  // namespace zellora
