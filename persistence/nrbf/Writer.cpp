/*
 * Turns a graph into stream bytes by walking it breadth-first from the root. Run writes the header
 * and then empties a queue of nodes, each written by TopLevel as an object, string or array
 * record. While members and elements are written, Slot gives newly met nodes an id and queues
 * those that are not strings, which feeds the same loop. Ids for objects and libraries come from
 * one counter, and a table entry of 0 means none has been given yet. Any inconsistency is thrown
 * as a FormatError, so a half-built buffer is never returned.
 */
#include "persistence/nrbf/Writer.h"

#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "persistence/nrbf/Guarded.h"
#include "persistence/nrbf/Records.h"

namespace zellora::nrbf {
namespace {

// Good for one Run only: the id tables, the counter and the output buffer are not reset
// afterwards.
class Emitter {
public:
    explicit Emitter(const Graph& g)
        : _g(g),
          _ids(g.nodes.size(), 0),
          _libraryIds(g.libraries.size(), 0),
          _classIds(g.classes.size(), 0) {}

    std::vector<uint8_t> Run() {
        if (_g.root >= _g.nodes.size()) throw FormatError("writer: the graph has no root node");
        _out.reserve(256);
        Byte(kHeader);
        // This first number is the root's object id. It has to equal the id handed out below,
        // which holds because _nextId starts at 1 and nothing takes an id before the root.
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        _ids[_g.root] = _nextId++;
        _queue.push_back(_g.root);
        // Ends even when objects refer to each other in a circle, because a node is queued only
        // when its id changes from 0, which happens once.
        while (!_queue.empty()) {
            uint32_t n = _queue.front();
            _queue.pop_front();
            TopLevel(n);
        }
        Byte(kMessageEnd);
        return std::move(_out);
    }

private:
    void Byte(uint8_t b) { _out.push_back(b); }

    template <typename T>
    void Fixed(T v) {
        // Keeps an offset rather than a pointer, since resize may move the buffer. The bytes are
        // copied in the host's order, which is the stream's order on a little-endian machine.
        size_t at = _out.size();
        _out.resize(at + sizeof(T));
        std::memcpy(_out.data() + at, &v, sizeof(T));
    }

    void I32(int32_t v) { Fixed(v); }

    // Writes the length in bytes, not characters, seven bits at a time with the lowest first; the
    // high bit says that more follow. A length of 300 becomes 0xAC 0x02. The loop tests at its end
    // so that an empty string still writes its single 0 byte.
    void Text(std::string_view s) {
        auto length = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            Byte(length != 0 ? static_cast<uint8_t>(b | 0x80) : b);
        } while (length != 0);
        _out.insert(_out.end(), s.begin(), s.end());
    }

    void CharUtf8(uint32_t c) {
        // A Char is one UTF-16 unit, and half of a surrogate pair has no UTF-8 form of its own.
        // This is also why no four-byte branch exists: 0x20AC, for instance, takes the last branch
        // and gives E2 82 AC.
        if (c >= 0xD800 && c <= 0xDFFF) throw FormatError("writer: a Char holds an unpaired surrogate");
        if (c < 0x80) {
            Byte(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            Byte(static_cast<uint8_t>(0xC0 | (c >> 6)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
            Byte(static_cast<uint8_t>(0xE0 | (c >> 12)));
            Byte(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            Byte(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    // Writes the bare value without its type. The reader must know the type already, from the
    // class, from the array header or from the type byte Slot puts in front.
    void Primitive(const Value& v) {
        switch (v.type) {
            case PrimitiveType::Boolean:
                Byte(v.i != 0 ? 1 : 0);
                break;
            case PrimitiveType::Byte:
                Byte(static_cast<uint8_t>(v.i));
                break;
            case PrimitiveType::SByte:
                Fixed(static_cast<int8_t>(v.i));
                break;
            case PrimitiveType::Int16:
                Fixed(static_cast<int16_t>(v.i));
                break;
            case PrimitiveType::UInt16:
                Fixed(static_cast<uint16_t>(v.i));
                break;
            case PrimitiveType::Int32:
                Fixed(static_cast<int32_t>(v.i));
                break;
            case PrimitiveType::UInt32:
                Fixed(static_cast<uint32_t>(v.i));
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                Fixed(v.i);
                break;
            case PrimitiveType::UInt64:
                Fixed(v.u);
                break;
            case PrimitiveType::Single:
                Fixed(static_cast<float>(v.d));
                break;
            case PrimitiveType::Double:
                Fixed(v.d);
                break;
            case PrimitiveType::Char:
                CharUtf8(static_cast<uint32_t>(v.i));
                break;
            case PrimitiveType::Decimal:
                // A Decimal is kept as text in a node of its own, so v.node is an index here
                // although the value is not a reference.
                Text(_g.Data(_g.nodes.at(v.node)));
                break;
            default:
                throw FormatError("writer: a value of no primitive type");
        }
    }

    // Writes a complete record the first time a library is needed and nothing after that. It must
    // therefore be called before the record that uses the library is begun, or its bytes would
    // land in the middle of that record. A negative index stands for a system class, which has no
    // library.
    void Library(int32_t library) {
        if (library < 0) return;
        if (static_cast<size_t>(library) >= _g.libraries.size()) throw FormatError("writer: unknown library");
        if (_libraryIds[static_cast<size_t>(library)] != 0) return;
        int32_t id = _nextId++;
        _libraryIds[static_cast<size_t>(library)] = id;
        Byte(kBinaryLibrary);
        I32(id);
        Text(_g.libraries[static_cast<size_t>(library)]);
    }

    void TypeInfo(const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                Text(t.className);
                break;
            case BinaryType::Class:
                if (t.library < 0 || static_cast<size_t>(t.library) >= _libraryIds.size()) {
                    throw FormatError("writer: class type " + t.className + " names no library");
                }
                Text(t.className);
                // Only looks the id up. Library must have run for t.library before, otherwise 0 is
                // written.
                I32(_libraryIds[static_cast<size_t>(t.library)]);
                break;
            // The other kinds are fully described by their binary type byte and add nothing.
            default:
                break;
        }
    }

    void TopLevel(uint32_t n) {
        const Node& node = _g.nodes[n];
        switch (node.kind) {
            case NodeKind::Object:
                Object(n);
                break;
            case NodeKind::String:
                // Only a root that is itself a string gets here, because Slot writes the others
                // inline and never queues them.
                Byte(kBinaryObjectString);
                I32(_ids[n]);
                Text(_g.Data(node));
                break;
            case NodeKind::PrimitiveArray:
            case NodeKind::ObjectArray:
                Array(n);
                break;
        }
    }

    void Object(uint32_t n) {
        const Node& node = _g.nodes[n];
        if (node.info >= _g.classes.size()) throw FormatError("writer: an object of no class");
        const ClassInfo& cls = _g.classes[node.info];
        auto values = _g.Values(node);
        // Checked before anything is written, so the loops below can index names, types and values
        // with the same m.
        if (values.size() != cls.memberNames.size() ||
            (cls.hasTypes && cls.memberTypes.size() != cls.memberNames.size())) {
            throw FormatError("writer: class " + cls.name + " has members that do not match its values");
        }
        int32_t id = _ids[n];
        // Stays 0 until the first object of the class is written, then holds that object's id.
        // Later objects name this id instead of repeating the member names and types.
        int32_t& metadata = _classIds[node.info];
        if (metadata != 0) {
            Byte(kClassWithId);
            I32(id);
            I32(metadata);
        } else {
            Library(cls.library);
            // Libraries named by member types need their records now too, since TypeInfo will
            // write their ids inside the class record.
            for (const MemberType& t : cls.memberTypes) {
                if (t.binary == BinaryType::Class) Library(t.library);
            }
            bool system = cls.library < 0;
            if (cls.hasTypes) {
                Byte(system ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
            } else {
                Byte(system ? kSystemClassWithMembers : kClassWithMembers);
            }
            I32(id);
            Text(cls.name);
            I32(static_cast<int32_t>(cls.memberNames.size()));
            for (const std::string& m : cls.memberNames) Text(m);
            if (cls.hasTypes) {
                for (const MemberType& t : cls.memberTypes) Byte(static_cast<uint8_t>(t.binary));
                // A second pass, because the stream wants all binary type bytes before any extra
                // type data. An Int32 member followed by a String member gives two binary type
                // bytes and then one byte for Int32.
                for (const MemberType& t : cls.memberTypes) TypeInfo(t);
            }
            if (!system) I32(_libraryIds[static_cast<size_t>(cls.library)]);
            metadata = id;
        }
        for (size_t m = 0; m < values.size(); ++m) {
            const Value& v = values[m];
            if (cls.hasTypes && cls.memberTypes[m].binary == BinaryType::Primitive) {
                // A declared primitive is written without a type byte, so a value of another size
                // would shift everything after it for the reader.
                if (!v.Is(cls.memberTypes[m].primitive)) {
                    throw FormatError("writer: member '" + cls.memberNames[m] + "' of class " + cls.name +
                                      " is declared " + PrimitiveTypeName(cls.memberTypes[m].primitive) +
                                      " but holds " + _g.DescribeValue(v));
                }
                Primitive(v);
            } else {
                // Without declared types, members count as Object, which lets primitives through
                // with their own type byte.
                Slot(v, cls.hasTypes ? cls.memberTypes[m].binary : BinaryType::Object);
            }
        }
    }

    void Slot(const Value& v, BinaryType declared) {
        switch (v.kind) {
            case Value::Kind::Null:
                Byte(kObjectNull);
                return;
            case Value::Kind::Primitive:
                // Only an Object slot can hold any kind of value; a slot declared as a string,
                // class or array has no room for a primitive.
                if (declared != BinaryType::Object)
                    throw FormatError("writer: a primitive where a reference belongs");
                Byte(kMemberPrimitiveTyped);
                Byte(static_cast<uint8_t>(v.type));
                Primitive(v);
                return;
            case Value::Kind::Ref:
                break;
        }
        if (v.node >= _g.nodes.size()) throw FormatError("writer: a reference to no node");
        int32_t& id = _ids[v.node];
        const Node& target = _g.nodes[v.node];
        // The first use of a string node writes it in place and gives it an id. If the same node
        // is met again, id is no longer 0 and a reference is written, so sharing survives.
        if (target.kind == NodeKind::String && id == 0) {
            id = _nextId++;
            Byte(kBinaryObjectString);
            I32(id);
            Text(_g.Data(target));
            return;
        }
        // The id is fixed at the first mention, before the record exists. The reference may thus
        // point forward, and TopLevel later writes the record under the same id.
        if (id == 0) {
            id = _nextId++;
            _queue.push_back(v.node);
        }
        Byte(kMemberReference);
        I32(id);
    }

    void Array(uint32_t n) {
        const Node& node = _g.nodes[n];
        if (node.info >= _g.arrays.size()) throw FormatError("writer: an array without shape");
        const ArrayInfo& a = _g.arrays[node.info];
        int64_t count = static_cast<int64_t>(_g.Count(node));
        // Lengths of 2 and 3 require 6 elements. With one dimension the element count itself is
        // written as the length, so there is nothing to compare.
        if (a.Rank() > 1) {
            int64_t product = 1;
            for (int32_t l : a.lengths) product *= l;
            if (product != count)
                throw FormatError("writer: an array whose elements do not match its lengths");
        }
        // The compact array records have no field for kind, rank or lower bounds, so only plain
        // one-dimensional arrays may use them.
        bool single = a.kind == ArrayKind::Single && a.Rank() == 1;
        if (node.kind == NodeKind::PrimitiveArray) {
            PrimitiveType t = a.element.primitive;
            // The graph holds a Char as two bytes, though in the stream it takes one to three. A
            // size of 0 means the type has no fixed width, and it must be ruled out before the
            // division below.
            int size = t == PrimitiveType::Char ? 2 : PrimitiveSize(t);
            std::string_view data = _g.Data(node);
            if (size == 0 || data.size() % static_cast<size_t>(size) != 0) {
                throw FormatError("writer: a primitive array of partial elements");
            }
            if (single) {
                Byte(kArraySinglePrimitive);
                I32(_ids[n]);
                I32(static_cast<int32_t>(count));
                Byte(static_cast<uint8_t>(t));
            } else {
                BinaryArrayHeader(n, a, count);
            }
            if (t == PrimitiveType::Char) {
                for (int64_t i = 0; i < count; ++i) {
                    uint16_t c;
                    std::memcpy(&c, data.data() + i * 2, 2);
                    CharUtf8(c);
                }
            } else {
                // Fixed-width elements already lie in the graph as the stream wants them and are
                // copied in one go.
                _out.insert(_out.end(), data.begin(), data.end());
            }
            return;
        }
        if (single && a.element.binary == BinaryType::Object) {
            Byte(kArraySingleObject);
            I32(_ids[n]);
            I32(static_cast<int32_t>(count));
        } else if (single && a.element.binary == BinaryType::String) {
            Byte(kArraySingleString);
            I32(_ids[n]);
            I32(static_cast<int32_t>(count));
        } else {
            BinaryArrayHeader(n, a, count);
        }
        auto values = _g.Values(node);
        for (size_t i = 0; i < values.size();) {
            if (!values[i].IsNull()) {
                Slot(values[i], a.element.binary);
                ++i;
                continue;
            }
            size_t run = 1;
            while (i + run < values.size() && values[i + run].IsNull()) ++run;
            // One null takes 1 byte, a run of 2 to 255 takes 2, and a longer one takes 5. For x,
            // null, null, null, y the three nulls become one record with count 3, and i moves
            // straight to y.
            if (run == 1) {
                Byte(kObjectNull);
            } else if (run < 256) {
                Byte(kObjectNullMultiple256);
                Byte(static_cast<uint8_t>(run));
            } else {
                Byte(kObjectNullMultiple);
                I32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    void BinaryArrayHeader(uint32_t n, const ArrayInfo& a, int64_t count) {
        // Has to come before the kBinaryArray byte, since it may write a whole library record.
        if (a.element.binary == BinaryType::Class) Library(a.element.library);
        Byte(kBinaryArray);
        I32(_ids[n]);
        Byte(static_cast<uint8_t>(a.kind));
        I32(static_cast<int32_t>(a.Rank()));
        if (a.Rank() == 1) {
            I32(static_cast<int32_t>(count));
        } else {
            for (int32_t l : a.lengths) I32(l);
        }
        // Relies on the enum listing the kinds with lower bounds from SingleOffset onward. Bounds
        // absent from the graph are written as 0, so that there is one for every dimension.
        if (a.kind >= ArrayKind::SingleOffset) {
            for (size_t r = 0; r < a.Rank(); ++r) I32(r < a.lowerBounds.size() ? a.lowerBounds[r] : 0);
        }
        Byte(static_cast<uint8_t>(a.element.binary));
        TypeInfo(a.element);
    }

    const Graph& _g;
    std::vector<uint8_t> _out;
    std::vector<int32_t> _ids;
    std::vector<int32_t> _libraryIds;
    std::vector<int32_t> _classIds;
    std::deque<uint32_t> _queue;
    int32_t _nextId = 1;
};

}  // namespace

// Each call makes its own Emitter, so ids start afresh. The emitter reports errors by throwing,
// which is why it runs inside Guarded.
eng::Result<std::vector<uint8_t>> Write(const Graph& graph) {
    return Guarded([&] { return Emitter(graph).Run(); });
}

}  // namespace zellora::nrbf
