#pragma once
// Reads one whole binary object stream into a Graph. Every length, count, id and nesting level is
// checked against the bytes that remain and against the limits below, so no input can make the
// reader crash or allocate without bound; a bad stream is a failure naming what and where.
#include <cstdint>
#include <span>

#include "engine/Result.h"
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

eng::Result<Graph> Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});
// The same without a copy of the stream: the graph's strings and arrays point into `bytes`, which
// must outlive it.
eng::Result<Graph> ReadBorrowed(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace zellora::nrbf
