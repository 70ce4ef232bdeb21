/*
 * Builds and describes a graph stored in flat pools, where a node holds only offsets, counts and
 * indexes. The Add methods for nodes copy the payload into the value pool or the blob, append the
 * node and return its index, which a Value::Ref can then carry. Nothing here removes or reorders
 * entries, so indexes stay valid while the pools grow. Libraries and array types are shared when
 * equal; classes and nodes are added anew on each call.
 */
#include "persistence/nrbf/Graph.h"

#include <string>

namespace zellora::nrbf {

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached only by a number without an enumerator, such as 4; every named type has returned
    // above.
    return "";
}

int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Null and String also land here, so a caller has to test for 0 before dividing by the
        // size.
        default:
            return 0;
    }
}

// Exact, case-sensitive match; the first one wins. The result also indexes the object's Values,
// which hold one entry per member.
int ClassInfo::Find(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == member) return static_cast<int>(i);
    }
    return -1;
}

// Reuses the index of an equal name. MemberType compares libraries by index, so a second entry for
// one name would make equal types look different.
int32_t Graph::AddLibrary(std::string name) {
    for (size_t i = 0; i < libraries.size(); ++i) {
        if (libraries[i] == name) return static_cast<int32_t>(i);
    }
    libraries.push_back(std::move(name));
    return static_cast<int32_t>(libraries.size() - 1);
}

// Adds without looking for an equal class; to share one among objects, keep the returned index.
uint32_t Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<uint32_t>(classes.size() - 1);
}

// The values must follow the order of the class's memberNames, one for each; this is not checked
// here.
uint32_t Graph::AddObject(uint32_t classIndex, std::vector<Value> values) {
    Node n;
    n.kind = NodeKind::Object;
    n.info = classIndex;
    // Here "values" is the parameter, which hides the pool of the same name; SetValues appends it
    // to that pool.
    SetValues(n, values);
    nodes.push_back(std::move(n));
    return static_cast<uint32_t>(nodes.size() - 1);
}

uint32_t Graph::AddString(std::string_view text) {
    Node n;
    n.kind = NodeKind::String;
    SetData(n, text);
    nodes.push_back(std::move(n));
    return static_cast<uint32_t>(nodes.size() - 1);
}

uint32_t Graph::AddBytes(std::span<const uint8_t> bytes) {
    // The string serves as a byte container; built from a range, it keeps zero bytes.
    return AddPrimitiveArray(PrimitiveType::Byte, std::string(bytes.begin(), bytes.end()),
                             static_cast<int32_t>(bytes.size()));
}

// Equality covers kind, element type, lengths and lower bounds. Adding a type may move the vector,
// so a reference from ArrayOf should not be held across this call.
uint32_t Graph::ArrayType(const ArrayInfo& info) {
    for (size_t i = 0; i < arrays.size(); ++i) {
        if (arrays[i] == info) return static_cast<uint32_t>(i);
    }
    arrays.push_back(info);
    return static_cast<uint32_t>(arrays.size() - 1);
}

// The data must already be in the node's stored form. No element count is kept, as Count derives
// it from the byte length: 12 bytes of Int32 are 3 elements.
uint32_t Graph::AddPrimitiveArray(PrimitiveType type, std::string data, int32_t) {
    ArrayInfo a;
    a.element = MemberType::Primitive(type);
    Node n;
    n.kind = NodeKind::PrimitiveArray;
    n.info = ArrayType(a);
    SetData(n, data);
    nodes.push_back(std::move(n));
    return static_cast<uint32_t>(nodes.size() - 1);
}

uint32_t Graph::AddArray(MemberType element, std::vector<Value> elements) {
    ArrayInfo a;
    a.element = std::move(element);
    Node n;
    n.kind = NodeKind::ObjectArray;
    n.info = ArrayType(a);
    SetValues(n, elements);
    nodes.push_back(std::move(n));
    return static_cast<uint32_t>(nodes.size() - 1);
}

size_t Graph::Count(const Node& n) const {
    if (n.kind == NodeKind::ObjectArray) return n.valuesCount;
    if (n.kind != NodeKind::PrimitiveArray) return 0;
    PrimitiveType t = arrays[n.info].element.primitive;
    // Char has no fixed size in the stream but is held here as 2-byte UTF-16 units, hence the
    // exception.
    int size = t == PrimitiveType::Char ? 2 : PrimitiveSize(t);
    // A type without a fixed size, such as Decimal, counts 0 instead of dividing by zero.
    return size == 0 ? 0 : n.dataSize / static_cast<size_t>(size);
}

void Graph::SetValues(Node& n, const std::vector<Value>& v) {
    // Tested before anything changes, because offsets and counts are stored in 32 bits and would
    // be cut silently.
    if (values.size() + v.size() > UINT32_MAX) throw FormatError("the graph holds more than 2^32 values");
    // The offset is the pool's old end, so it must be taken before the insert. The insert may move
    // the pool, which invalidates spans obtained earlier from Values.
    n.valuesOffset = static_cast<uint32_t>(values.size());
    n.valuesCount = static_cast<uint32_t>(v.size());
    values.insert(values.end(), v.begin(), v.end());
}

// Meant for nodes whose inStream is false: the flag is left alone, and Data would otherwise look
// in the borrowed stream. Views into the blob may dangle after the append.
void Graph::SetData(Node& n, std::string_view bytes) {
    if (blob.size() + bytes.size() > UINT32_MAX) throw FormatError("the graph holds more than 4 GB of data");
    n.dataOffset = static_cast<uint32_t>(blob.size());
    n.dataSize = static_cast<uint32_t>(bytes.size());
    blob.append(bytes);
}

std::string Graph::Describe(uint32_t index) const {
    const Node& n = nodes[index];
    std::string what;
    switch (n.kind) {
        case NodeKind::Object:
            what = "class " + classes[n.info].name;
            break;
        case NodeKind::String:
            what = "string";
            break;
        case NodeKind::PrimitiveArray:
            what = std::string(PrimitiveTypeName(arrays[n.info].element.primitive)) + " array";
            break;
        case NodeKind::ObjectArray:
            what = "object array";
            break;
    }
    // Id 0 marks a node built in memory, which has no stream position to report.
    if (n.id == 0) return what;
    return what + " (object id " + std::to_string(n.id) + " at offset " + std::to_string(n.offset) + ")";
}

std::string Graph::DescribeValue(const Value& v) const {
    switch (v.kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Primitive:
            return PrimitiveTypeName(v.type);
        case Value::Kind::Ref:
            return Describe(v.node);
    }
    return "?";
}

}  // namespace zellora::nrbf
