#include "persistence/nrbf/View.h"

namespace zellora::nrbf {

bool IsClass(const Graph& g, uint32_t node, std::string_view className) {
    const Node& n = g.nodes[node];
    return n.kind == NodeKind::Object && g.classes[n.info].name == className;
}

ObjectView::ObjectView(const Graph& g, uint32_t node, std::string_view className) : _g(&g), _node(node) {
    if (!IsClass(g, node, className)) {
        throw FormatError(g.Describe(node) + " where class " + std::string(className) + " belongs");
    }
}

ObjectView ObjectView::Of(const Graph& g, const Value& v, std::string_view className, const std::string& where) {
    if (!v.IsRef() || !IsClass(g, v.node, className)) {
        throw FormatError(where + ": expected class " + std::string(className) + ", found " + g.DescribeValue(v));
    }
    return ObjectView(g, v.node, className);
}

std::string ObjectView::Where(std::string_view member) const {
    return "member '" + std::string(member) + "' of " + _g->Describe(_node);
}

const Value& ObjectView::Get(std::string_view member) const {
    int m = Class().Find(member);
    if (m < 0) throw FormatError(_g->Describe(_node) + " has no member '" + std::string(member) + "'");
    return _g->nodes[_node].values[static_cast<size_t>(m)];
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
    return StringOf(*_g, Get(member), Where(member));
}

std::optional<std::vector<uint8_t>> ObjectView::GetBytes(std::string_view member) const {
    return BytesOf(*_g, Get(member), Where(member));
}

std::optional<std::string> StringOf(const Graph& g, const Value& v, const std::string& where) {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::String) {
        throw FormatError(where + ": expected a string, found " + g.DescribeValue(v));
    }
    return g.nodes[v.node].data;
}

std::optional<std::vector<uint8_t>> BytesOf(const Graph& g, const Value& v, const std::string& where) {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::PrimitiveArray ||
        g.ArrayOf(g.nodes[v.node]).element.primitive != PrimitiveType::Byte ||
        g.ArrayOf(g.nodes[v.node]).Rank() != 1) {
        throw FormatError(where + ": expected a Byte array, found " + g.DescribeValue(v));
    }
    const std::string& d = g.nodes[v.node].data;
    return std::vector<uint8_t>(d.begin(), d.end());
}

const std::vector<Value>* ElementsOf(const Graph& g, const Value& v, const std::string& where) {
    if (v.IsNull()) return nullptr;
    if (!v.IsRef() || g.nodes[v.node].kind != NodeKind::ObjectArray || g.ArrayOf(g.nodes[v.node]).Rank() != 1) {
        throw FormatError(where + ": expected an array of objects, found " + g.DescribeValue(v));
    }
    return &g.nodes[v.node].values;
}

}  // namespace zellora::nrbf
