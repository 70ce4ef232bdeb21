/*
 * Draws random numbers from one shared generator state. Integer and float draws both advance that
 * state through Next, so the order of calls decides which value a caller gets after InitState or
 * Restore.
 */
#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>

namespace eng {
namespace {
// xoshiro128**: small state, fast, good enough for game draws.
struct State {
    uint32_t s[4];
    void Seed(uint32_t seed) {
        // splitmix32 spreads one seed over the four words; never all zero.
        uint32_t z = seed;
        for (auto& w : s) {
            z += 0x9E3779B9u;
            uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
            x = (x ^ (x >> 13)) * 0xC2B2AE35u;
            w = x ^ (x >> 16);
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};
State& Shared() {
    static State state = [] {
        State st{};
        std::random_device rd;
        auto now = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        st.Seed(rd() ^ now);
        return st;
    }();
    return state;
}
}  // namespace

namespace Random {
void InitState(uint32_t seed) { Shared().Seed(seed); }
uint32_t Next() { return Shared().Next(); }
int Range(int low, int high) {
    // No draw is taken here, so an empty range leaves the sequence where it was.
    if (high <= low) return low;
    // Widening to 64 bits keeps high - low from overflowing. For Range(0, 6) a draw of 0x80000000
    // gives 3 and the largest draw gives 5, so high is never returned.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // Lemire's multiply-shift: unbiased enough for spans far below 2^32.
    uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(low + static_cast<int64_t>(r));
}
// The top 24 bits fit a float exactly; dividing by 0xFFFFFF makes the largest draw exactly 1.
float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }
float Range(float low, float high) { return low + (high - low) * Value(); }
// State here is the header's type with words, not the generator above.
State Save() {
    State saved;
    std::copy(std::begin(Shared().s), std::end(Shared().s), saved.words);
    return saved;
}
void Restore(const State& state) {
    std::copy(std::begin(state.words), std::end(state.words), Shared().s);
}
}  // namespace Random

}  // namespace eng
