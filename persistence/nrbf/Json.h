#pragma once
// The canonical JSON form of a graph, the form our designers' tools print and the reference
// streams' read-backs are given in: one line of compact JSON and a newline; objects with their
// members in stream order; byte arrays as arrays of integers; a generic list as the array of its
// first _size items; strings with only '"', '\' and control characters escaped.
#include <string>
#include <string_view>

#include "engine/Result.h"
#include "persistence/nrbf/Graph.h"

namespace zellora::nrbf {

// Fails for a graph that has no finite JSON form (a cycle, nesting beyond 256).
eng::Result<std::string> ToCanonicalJson(const Graph& graph);

// Appends `text` as a JSON string literal in the canonical escaping.
void AppendJsonString(std::string& out, std::string_view text);

// True for "System.Collections.Generic.List`1[[NAME, ...]]" whose element class is `element`.
bool IsListOf(std::string_view className, std::string_view element);

}  // namespace zellora::nrbf
