/*
 * Turns values of a graph that has already been read into plain C++ types. An ObjectView is tied
 * to one node whose class name was checked; its getters fetch a member through Get, then test its
 * type themselves or pass it with a Place to StringOf or BytesOf. Views, the references from Get
 * and the spans from ElementsOf point into the graph, so it has to outlive them.
 */
#include "persistence/nrbf/View.h"

namespace zellora::nrbf {
namespace {

// Member and class names are short; an inlined loop beats a call to memcmp here.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

bool IsClass(const Graph& g, uint32_t node, std::string_view className) {
    const Node& n = g.nodes[node];
    // The kind is tested first because info is used as an index into classes only for Object
    // nodes.
    return n.kind == NodeKind::Object && SameName(g.classes[n.info].name, className);
}

ObjectView::ObjectView(const Graph& g, uint32_t node, std::string_view className) : _g(&g), _node(node) {
    if (!IsClass(g, node, className)) {
        throw FormatError(g.Describe(node) + " where class " + std::string(className) + " belongs");
    }
}

std::string Place::Text() const {
    std::string out;
    // A set text replaces the member and node wording, while the index is appended in either case.
    if (!text.empty() || graph == nullptr) {
        out = std::string(text);
    } else {
        out = "member '" + std::string(member) + "' of " + graph->Describe(node);
    }
    if (index >= 0) out += "[" + std::to_string(index) + "]";
    return out;
}

ObjectView ObjectView::Of(const Graph& g, const Value& v, std::string_view className, const Place& where) {
    if (!v.IsRef() || !IsClass(g, v.node, className)) {
        throw FormatError(where.Text() + ": expected class " + std::string(className) + ", found " +
                          g.DescribeValue(v));
    }
    // The class was just checked, so this takes the private constructor, which does not compare
    // the names again.
    return ObjectView(g, v.node);
}

const Value& ObjectView::Get(std::string_view member) const {
    const ClassInfo& cls = Class();
    // With members a, b, c asked for as a, c, b: a matches at 0 and moves _next to 1; c differs
    // from b, so Find gives 2 and _next becomes 3; b is then past the end and is searched for
    // again.
    if (_next < cls.memberNames.size() && SameName(cls.memberNames[_next], member)) {
        return _g->Values(_g->nodes[_node])[_next++];
    }
    int m = cls.Find(member);
    // Set before the failure test: a missing member gives -1, which puts the cursor back at 0.
    _next = static_cast<size_t>(m + 1);
    if (m < 0) throw FormatError(_g->Describe(_node) + " has no member '" + std::string(member) + "'");
    return _g->Values(_g->nodes[_node])[static_cast<size_t>(m)];
}

bool ObjectView::GetBool(std::string_view member) const {
    const Value& v = Get(member);
    if (!v.Is(PrimitiveType::Boolean)) {
        throw FormatError(Where(member) + ": expected Boolean, found " + _g->DescribeValue(v));
    }
    return v.i != 0;
}

int32_t ObjectView::GetInt32(std::string_view member) const {
    const Value& v = Get(member);
    if (!v.Is(PrimitiveType::Int32)) {
        throw FormatError(Where(member) + ": expected Int32, found " + _g->DescribeValue(v));
    }
    return static_cast<int32_t>(v.i);
}

std::optional<std::string> ObjectView::GetString(std::string_view member) const {
    return StringOf(*_g, Get(member), At(member));
}

std::optional<std::vector<uint8_t>> ObjectView::GetBytes(std::string_view member) const {
    return BytesOf(*_g, Get(member), At(member));
}

std::optional<std::string> StringOf(const Graph& g, const Value& v, const Place& where) {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::String) {
        throw FormatError(where.Text() + ": expected a string, found " + g.DescribeValue(v));
    }
    // Copies the characters, so the result stays valid even when the graph only borrows the
    // stream's bytes.
    return std::string(g.Data(g.nodes[v.node]));
}

std::optional<std::vector<uint8_t>> BytesOf(const Graph& g, const Value& v, const Place& where) {
    if (v.IsNull()) return std::nullopt;
    // The order matters: the node is looked up only for a reference, and its array data only once
    // the kind is known.
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::PrimitiveArray ||
        g.ArrayOf(g.nodes[v.node]).element.primitive != PrimitiveType::Byte ||
        g.ArrayOf(g.nodes[v.node]).Rank() != 1) {
        throw FormatError(where.Text() + ": expected a Byte array, found " + g.DescribeValue(v));
    }
    // Through byte pointers, so the copy is one memcpy.
    auto d = reinterpret_cast<const uint8_t*>(g.Data(g.nodes[v.node]).data());
    // Elements are single bytes, so dataSize is also the element count.
    return std::vector<uint8_t>(d, d + g.nodes[v.node].dataSize);
}

std::optional<std::span<const Value>> ElementsOf(const Graph& g, const Value& v, const Place& where) {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::ObjectArray ||
        g.ArrayOf(g.nodes[v.node]).Rank() != 1) {
        throw FormatError(where.Text() + ": expected an array of objects, found " + g.DescribeValue(v));
    }
    // Unlike the string and byte readers, this returns a view of the graph's own values, not a
    // copy.
    return g.Values(g.nodes[v.node]);
}

}  // namespace zellora::nrbf
