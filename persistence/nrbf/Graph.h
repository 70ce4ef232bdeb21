#pragma once
// The object model of a binary object stream: classes by name, members, strings, arrays and the
// references between them. The reader fills it, the writer walks it, the typed mappings of the
// catalogue and the records build and read it. Nodes refer to each other by index, so one node
// referenced from several places stays one instance.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zellora::nrbf {

// Any fault of a stream or of a graph handed to the writer; the message names what and where.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class ArrayKind : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The name used in messages, or "" for a value outside the enumeration.
const char* PrimitiveTypeName(PrimitiveType type);
// Bytes of one value in the stream; 0 for the variable-length Char and Decimal.
int PrimitiveSize(PrimitiveType type);
// True for the types a primitive member or array element can have (not Null, not String).
inline bool IsValuePrimitive(PrimitiveType type) {
    auto t = static_cast<uint8_t>(type);
    return t >= 1 && t <= 16 && t != 4;
}

// One member value or array element: null, a primitive, or a reference to a node.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    union {
        int64_t i;
        uint64_t u;
        double d;
        uint32_t node;
    };

    Value() : i(0) {}
    static Value Null() { return Value(); }
    static Value Ref(uint32_t node) {
        Value v;
        v.kind = Kind::Ref;
        v.node = node;
        return v;
    }
    static Value Bool(bool b) { return Int(PrimitiveType::Boolean, b ? 1 : 0); }
    static Value Int32(int32_t v) { return Int(PrimitiveType::Int32, v); }
    // Every integral type but UInt64, and Boolean, Char, TimeSpan, DateTime (raw 64-bit ticks).
    static Value Int(PrimitiveType type, int64_t x) {
        Value v;
        v.kind = Kind::Primitive;
        v.type = type;
        v.i = x;
        return v;
    }
    static Value UInt64(uint64_t x) {
        Value v;
        v.kind = Kind::Primitive;
        v.type = PrimitiveType::UInt64;
        v.u = x;
        return v;
    }
    static Value Real(PrimitiveType type, double x) {
        Value v;
        v.kind = Kind::Primitive;
        v.type = type;
        v.d = x;
        return v;
    }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsRef() const { return kind == Kind::Ref; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
};

// The declared type of a member or of array elements.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    // For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::Null;
    // For SystemClass and Class.
    std::string className;
    // For Class: index into Graph::libraries.
    int32_t library = -1;

    static MemberType Primitive(PrimitiveType t) { return {BinaryType::Primitive, t, {}, -1}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Null, {}, -1}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::Null, {}, -1}; }
    static MemberType PrimitiveArray(PrimitiveType t) { return {BinaryType::PrimitiveArray, t, {}, -1}; }
    static MemberType Class(std::string name, int32_t library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), library};
    }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), -1};
    }
    bool operator==(const MemberType&) const = default;
};

struct ClassInfo {
    std::string name;
    // Index into Graph::libraries; -1 for a system class.
    int32_t library = -1;
    std::vector<std::string> memberNames;
    // False when the stream gave member names only; every value is then a record of its own.
    bool hasTypes = true;
    std::vector<MemberType> memberTypes;

    // Index of the member, or -1.
    int Find(std::string_view member) const;
};

// The type of an array, shared by all arrays of that type.
struct ArrayInfo {
    ArrayKind kind = ArrayKind::Single;
    MemberType element;
    // Only for more than one dimension: the length of each (the elements are stored flat). A
    // one-dimension array's length is its element count.
    std::vector<int32_t> lengths;
    // Only for the offset kinds: one per dimension.
    std::vector<int32_t> lowerBounds;

    size_t Rank() const { return lengths.empty() ? 1 : lengths.size(); }
    bool operator==(const ArrayInfo&) const = default;
};

enum class NodeKind : uint8_t { Object, String, PrimitiveArray, ObjectArray };

struct Node {
    NodeKind kind = NodeKind::Object;
    // String and PrimitiveArray: the data lies in the borrowed stream (Graph::borrowed), not the blob.
    bool inStream = false;
    // Stream object id (0 for nodes built in memory); only for messages.
    int32_t id = 0;
    // Byte offset of the record that defined it; only for messages.
    uint32_t offset = 0;
    // Object: index into Graph::classes. Arrays: index into Graph::arrays.
    uint32_t info = 0;
    // A node has values or data, never both, so the two ranges share their place: a catalogue's
    // graph has a node per 28 bytes of stream.
    union {
        // Object: one value per member. ObjectArray: the elements. A range of Graph::values (see
        // Graph::Values).
        uint32_t valuesOffset = 0;
        // String: UTF-8 text. PrimitiveArray: the elements, little-endian, Char as UTF-16 units.
        // A range of Graph::blob (see Graph::Data).
        uint32_t dataOffset;
    };
    union {
        uint32_t valuesCount = 0;
        uint32_t dataSize;
    };
};

class Graph {
public:
    std::vector<std::string> libraries;
    std::vector<ClassInfo> classes;
    std::vector<ArrayInfo> arrays;
    std::vector<Node> nodes;
    // The member values and array elements of all nodes, each node's in one range.
    std::vector<Value> values;
    uint32_t root = 0;
    // The bytes of all strings and primitive arrays; a read graph keeps the whole stream here and
    // its nodes point into it, so reading copies no string or array.
    std::string blob;
    // A graph read with ReadBorrowed: the stream its nodes point into, which outlives the graph.
    std::string_view borrowed;

    std::span<const Value> Values(const Node& n) const {
        return {values.data() + n.valuesOffset, n.valuesCount};
    }
    std::span<Value> Values(const Node& n) { return {values.data() + n.valuesOffset, n.valuesCount}; }
    std::string_view Data(const Node& n) const {
        return std::string_view((n.inStream ? borrowed.data() : blob.data()) + n.dataOffset, n.dataSize);
    }
    // Appends to the blob and points `n` at the appended bytes.
    void SetData(Node& n, std::string_view bytes);
    // Appends to the value pool and points `n` at the appended values.
    void SetValues(Node& n, const std::vector<Value>& v);

    int32_t AddLibrary(std::string name);
    uint32_t AddClass(ClassInfo info);
    uint32_t AddObject(uint32_t classIndex, std::vector<Value> values);
    uint32_t AddString(std::string_view text);
    uint32_t AddBytes(std::span<const uint8_t> bytes);
    uint32_t AddPrimitiveArray(PrimitiveType type, std::string data, int32_t count);
    // A single-dimension array of references or nulls.
    uint32_t AddArray(MemberType element, std::vector<Value> elements);
    // The index of an equal array type, added when there is none.
    uint32_t ArrayType(const ArrayInfo& info);

    const ClassInfo& ClassOf(const Node& n) const { return classes[n.info]; }
    const ArrayInfo& ArrayOf(const Node& n) const { return arrays[n.info]; }
    // Element count of an array.
    size_t Count(const Node& n) const;
    // "class Level (object id 5 at offset 1234)", "Byte array (object id 7 at offset 99)", ...
    std::string Describe(uint32_t node) const;
    // What a value is, for messages: "null", "Int32", "string", "class Level", ...
    std::string DescribeValue(const Value& v) const;
};

}  // namespace zellora::nrbf
