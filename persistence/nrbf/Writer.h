#pragma once
// Writes a Graph as one binary object stream that other readers of the format read back to the
// same objects: the header, each library once before its first use, class records with member
// names and types (later objects of the same class as ClassWithId), strings inline at their first
// use, every other object and every array as a member reference with the object written later as a
// top-level record (a reader may drop arrays written inline), breadth-first, and runs of nulls in
// arrays merged.
#include <cstdint>
#include <vector>

#include "engine/Result.h"
#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

// Fails when the graph is inconsistent (a value that does not fit its declared type).
eng::Result<std::vector<uint8_t>> Write(const Graph& graph);

}  // namespace zellora::nrbf
