#pragma once
// Reads one whole binary object stream into a Graph. Every length, count, id and nesting level is
// checked against the bytes that remain and against the limits below, so no input can make the
// reader crash or allocate without bound; a bad stream is a FormatError naming what and where.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

struct ReadLimits {
    // Records nested inside a member or element (inline objects).
    int maxDepth = 64;
    // Elements of one array.
    int64_t maxArrayLength = 1 << 22;
    // Member values and array elements of the whole graph together.
    int64_t maxSlots = 1 << 22;
};

// Throws FormatError.
Graph Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});
// The same without a copy of the stream: the graph's strings and arrays point into `bytes`, which
// must outlive it.
Graph ReadBorrowed(std::span<const uint8_t> bytes, const ReadLimits& limits = {});
// The same without exceptions: nullopt and `error` set on a bad stream.
std::optional<Graph> TryRead(std::span<const uint8_t> bytes, std::string& error,
                             const ReadLimits& limits = {});

}  // namespace zellora::nrbf
