#pragma once
// A quick 64-bit hash of bytes (FNV-1a): for file names and content fingerprints, never for secrets.
#include <cstdint>
#include <string_view>

namespace eng {

inline uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 1469598103934665603ull) {
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace eng
