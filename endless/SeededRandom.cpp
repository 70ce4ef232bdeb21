#include "endless/SeededRandom.h"

namespace zellora {

namespace {
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// splitmix64: spreads one seed over the state, so nearby seeds start far apart.
uint64_t Mix(uint64_t& z) {
    z += 0x9E3779B97F4A7C15ull;
    uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    uint64_t z = seed;
    uint64_t a = Mix(z), b = Mix(z);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    // The all-zero state would stay zero for ever.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

uint32_t SeededRandom::Next() {
    uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int32_t SeededRandom::Range(int32_t low, int32_t high) {
    if (high <= low) return low;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(high) - low);
    // Multiply-shift with rejection of the few low products that would favour some values.
    uint64_t m = static_cast<uint64_t>(Next()) * span;
    uint32_t part = static_cast<uint32_t>(m);
    if (part < span) {
        const uint32_t threshold = (0u - span) % span;
        while (part < threshold) {
            m = static_cast<uint64_t>(Next()) * span;
            part = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(low + static_cast<int64_t>(m >> 32));
}

}  // namespace zellora
