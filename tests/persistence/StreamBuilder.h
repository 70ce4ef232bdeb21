/*
 * Builds small binary streams in memory for tests. The calls append to one shared buffer and
 * return the builder, so records chain in stream order, with a tag byte ahead of the fields.
 * Nothing checks that order, so a test can also build a malformed stream. ReadFile and FixturePath
 * serve tests that start from a stored stream instead.
 */
#pragma once
// Hand-made streams for tests: each call appends the bytes of one field.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zellora::test {

struct StreamBuilder {
    std::vector<uint8_t> bytes;

    StreamBuilder& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    StreamBuilder& I32(int32_t v) {
        uint8_t b[4];
        // Copies the host's byte order, which is little-endian only on a little-endian machine.
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    StreamBuilder& Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // The length goes first, seven bits a byte, low bits first, with the high bit set while
        // more follow: 300 gives 0xAC 0x02. The do-while gives an empty string its single 0 byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Header with the given root id.
    StreamBuilder& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    StreamBuilder& String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
    StreamBuilder& Ref(int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& End() { return U8(11); }
};

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline std::string FixturePath(const std::string& name) {
    return std::string(ZELLORA_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name;
}

}  // namespace zellora::test
