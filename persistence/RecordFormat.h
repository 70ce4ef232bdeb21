#pragma once
// Record classes as single-object streams: one class record of the record's type name in our
// library, its fields as members in declaration order (Boolean and Int32 primitives, strings as
// string records). Each record type lists its fields in a RecordTraits specialisation.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "persistence/nrbf/Graph.h"
#include "persistence/nrbf/Guarded.h"
#include "persistence/nrbf/View.h"

namespace zellora {

// The library name of every stream the game writes.
inline constexpr std::string_view kLibraryName = "Zellora";

// Specialise with `static constexpr std::string_view typeName` (outer+Inner for a nested class)
// and `template <typename V, typename R> static void Fields(V& v, R& r)`, which calls
// v.Bool(name, r.field), v.Int32(name, r.field) or v.String(name, r.field) for each field in
// declaration order (R is T or const T).
template <typename T>
struct RecordTraits;

namespace detail {

struct SchemaVisitor {
    nrbf::ClassInfo& info;
    void Bool(std::string_view name, bool) {
        Add(name, nrbf::MemberType::Primitive(nrbf::PrimitiveType::Boolean));
    }
    void Int32(std::string_view name, int32_t) {
        Add(name, nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32));
    }
    void String(std::string_view name, const std::string&) { Add(name, nrbf::MemberType::String()); }
    void Add(std::string_view name, nrbf::MemberType type) {
        info.memberNames.emplace_back(name);
        info.memberTypes.push_back(std::move(type));
    }
};

struct ValueVisitor {
    nrbf::Graph& g;
    std::vector<nrbf::Value>& values;
    void Bool(std::string_view, bool b) { values.push_back(nrbf::Value::Bool(b)); }
    void Int32(std::string_view, int32_t i) { values.push_back(nrbf::Value::Int32(i)); }
    void String(std::string_view, const std::string& s) {
        values.push_back(nrbf::Value::Ref(g.AddString(s)));
    }
};

struct ReadVisitor {
    const nrbf::ObjectView& o;
    void Bool(std::string_view name, bool& b) { b = o.GetBool(name); }
    void Int32(std::string_view name, int32_t& i) { i = o.GetInt32(name); }
    void String(std::string_view name, std::string& s) { s = o.GetString(name).value_or(std::string()); }
};

}  // namespace detail

// Adds the record as an object of `g` (its class record shared with earlier records of its type)
// and returns the object's node.
template <typename T>
uint32_t AddRecordObject(nrbf::Graph& g, const T& record, int32_t library) {
    const std::string_view typeName = RecordTraits<T>::typeName;
    uint32_t cls = 0;
    while (cls < g.classes.size() && g.classes[cls].name != typeName) ++cls;
    if (cls == g.classes.size()) {
        nrbf::ClassInfo info;
        info.name = std::string(typeName);
        info.library = library;
        detail::SchemaVisitor schema{info};
        RecordTraits<T>::Fields(schema, record);
        g.AddClass(std::move(info));
    }
    std::vector<nrbf::Value> values;
    detail::ValueVisitor writer{g, values};
    RecordTraits<T>::Fields(writer, record);
    return g.AddObject(cls, std::move(values));
}

// The single-object stream graph of one record.
template <typename T>
nrbf::Graph RecordToGraph(const T& record) {
    nrbf::Graph g;
    int32_t library = g.AddLibrary(std::string(kLibraryName));
    g.root = AddRecordObject(g, record, library);
    return g;
}

// Reads the record held by the object `node`, inside a mapping over a graph: throws
// nrbf::FormatError when it is another class or a member is missing or of another type; a null
// string reads as "".
template <typename T>
T ReadRecordObject(const nrbf::Graph& g, uint32_t node) {
    nrbf::ObjectView o(g, node, RecordTraits<T>::typeName);
    T record{};
    detail::ReadVisitor reader{o};
    RecordTraits<T>::Fields(reader, record);
    return record;
}

// The record at the root of a single-object stream's graph; fails, naming the member and what was
// found, when the root holds no record of class T.
template <typename T>
eng::Result<T> RecordFromGraph(const nrbf::Graph& g) {
    if (g.root >= g.nodes.size()) return eng::Fail("the graph has no root object");
    return nrbf::Guarded([&] { return ReadRecordObject<T>(g, g.root); });
}

}  // namespace zellora
