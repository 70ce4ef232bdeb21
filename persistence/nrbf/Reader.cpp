/*
 * Parses the bytes of a binary object stream into a Graph in one forward pass, followed by a short
 * patching step. Run walks the top-level records; objects and arrays fetch their values through
 * Slot and Record, which recurse when a record is written in place. The nodes, values and position
 * are shared by all these steps, so an index stays usable across nested reads where a pointer
 * would not. References and library ids may point forward, so they are parked and resolved only
 * after the end record. A fault at any depth throws, and both entry points run the parser inside
 * Guarded.
 */
#include "persistence/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/nrbf/Guarded.h"
#include "persistence/nrbf/Records.h"

namespace zellora::nrbf {
namespace {

// Stands for "nothing here yet" in three places: an object id without a node, a reference not yet
// patched and an array type not yet added to the graph.
constexpr uint32_t kUnresolved = UINT32_MAX;

// Good for one stream only: Run moves the graph out at the end and nothing resets the position or
// the id tables.
class Parser {
public:
    // Only a view of the input is held. With `borrow` the finished graph still points into the
    // caller's bytes, so these must outlive the graph and not just the parser.
    Parser(std::span<const uint8_t> in, const ReadLimits& limits, bool borrow)
        : _in(in), _limits(limits), _borrow(borrow) {
        // Fills the three-dimensional table as one flat run of 6 * 8 * 19 = 912 entries. Zero
        // would not do as the empty mark, since 0 is the index of the first array type.
        std::fill(&_simpleTypes[0][0][0], &_simpleTypes[0][0][0] + sizeof(_simpleTypes) / sizeof(uint32_t),
                  kUnresolved);
    }

    Graph Run() {
        if (_in.empty()) Fail(0, "empty stream");
        // The bound lets every stream position fit 32 bits. Node offsets and data offsets are
        // stored that way, and a pending reference packs its offset into the upper half of a
        // 64-bit value.
        if (_in.size() > (1u << 31)) Fail(0, "a stream larger than 2 GB");
        // Strings and primitive arrays point into the stream, or into this copy of it.
        if (_borrow)
            _graph.borrowed = std::string_view(reinterpret_cast<const char*>(_in.data()), _in.size());
        else
            _graph.blob.assign(reinterpret_cast<const char*>(_in.data()), _in.size());
        // Checked before any field is read, so input of another format is reported by its first
        // byte and not as an odd version number.
        uint8_t first = _in[0];
        if (first != kHeader) {
            Fail(0, "not a binary object stream: the first record is " + RecordLabel(first) +
                        ", not the stream header");
        }
        // The header's type byte was looked at through _in[0] without moving, so it is stepped
        // over here.
        _pos = 1;
        // A guess from the size of typical streams (a catalogue has a node and a reference per 28
        // bytes and a value per 17); more simply grow the vectors.
        _graph.nodes.reserve(_in.size() / 24 + 1);
        // Most nodes are reached through one reference.
        _fixups.reserve(_in.size() / 24);
        // Reservations affect speed only. Code that appends must still expect the vectors to move.
        _graph.values.reserve(_in.size() / 16);
        // Ids count up from 1, about one per node.
        _dense.assign(std::min(_in.size() / 24 + 2, _in.size() + 1), kUnresolved);
        // The root id is only remembered here. The object it names comes later in the stream and
        // is looked up after everything has been read.
        int32_t rootId = I32("root id");
        I32("header id");
        int32_t major = I32("major version");
        int32_t minor = I32("minor version");
        if (major != 1 || minor != 0) {
            // Offset 9 is where the major version starts: one type byte, four bytes of root id and
            // four of header id come before it.
            Fail(9, "unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        }
        // Each turn starts with the position on a record's type byte, so every reader called below
        // must leave it exactly past its own record.
        while (true) {
            size_t offset = _pos;
            if (_pos >= _in.size()) Fail(offset, "truncated stream: the message end record is missing");
            uint8_t type = _in[_pos++];
            // The end record is accepted only here, between complete top-level records. Inside an
            // object or array it reaches Record's default case and fails.
            if (type == kMessageEnd) break;
            switch (type) {
                case kBinaryLibrary:
                    ReadLibrary(offset);
                    break;
                case kClassWithId:
                case kSystemClassWithMembers:
                case kClassWithMembers:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes:
                    // Top-level records start at depth 0, and Record adds one for each level
                    // written in place.
                    ReadClass(type, offset, 0);
                    break;
                case kBinaryObjectString:
                    ReadStringRecord(offset);
                    break;
                case kArraySinglePrimitive:
                    ReadPrimitiveArray(offset, 0);
                    break;
                case kBinaryArray:
                case kArraySingleObject:
                case kArraySingleString:
                    ReadArray(type, offset, 0);
                    break;
                // References, nulls and boxed primitives also end here: at top level there is no
                // member or element slot for them to fill.
                default:
                    Fail(offset, "unexpected " + RecordLabel(type) + " at top level");
            }
        }
        // The end record must be the last byte of the input, so two streams joined together are
        // refused, and the caller has to cut out exactly one.
        if (_pos != _in.size()) {
            Fail(_pos, std::to_string(_in.size() - _pos) + " trailing bytes after the message end record");
        }
        // Runs after the last record, when each id the stream defines is registered. Slots are
        // indexes into the value pool, so they still hold although the pool has grown since they
        // were noted.
        for (uint32_t slot : _fixups) {
            Value& v = _graph.values[slot];
            // Undoes Pending: for a payload of 0x0000002000000007 the low half gives id 7 and the
            // high half gives offset 0x20, which is used for the error message only.
            auto id = static_cast<int32_t>(static_cast<uint32_t>(v.u));
            uint32_t target = Lookup(id);
            if (target == kUnresolved) {
                Fail(static_cast<size_t>(v.u >> 32),
                     "reference to object id " + std::to_string(id) + ", which the stream never defines");
            }
            v = Value::Ref(target);
        }
        // Must wait for the whole stream as well, since a library may be declared after the
        // classes and arrays that name it.
        ResolveLibraries();
        // Any kind of node can be the root, a string or an array included. Only its existence is
        // checked.
        uint32_t root = Lookup(rootId);
        if (root == kUnresolved)
            Fail(1, "the root object id " + std::to_string(rootId) + " is never defined");
        _graph.root = root;
        // A member is not moved implicitly on return, so without std::move the whole graph would
        // be copied.
        return std::move(_graph);
    }

private:
    // Position in _pendingLibraries is what a placeholder encodes, so entries are only appended.
    // The offset is that of the first mention and serves the error message.
    struct PendingLibrary {
        int32_t id;
        size_t offset;
    };

    // A reference not resolved yet: the id it names and the offset of its record, kept in the
    // value itself until the whole stream is read.
    static Value Pending(int32_t id, size_t offset) {
        Value v = Value::Ref(kUnresolved);
        // The id goes through uint32_t first so that a negative one is not sign-extended over the
        // offset: -1 becomes 0xFFFFFFFF in the low half and leaves the high half alone.
        v.u = (static_cast<uint64_t>(offset) << 32) | static_cast<uint32_t>(id);
        return v;
    }

    // Kept out of line so that building the message adds no code to the hot readers that call it.
    [[noreturn]] [[gnu::noinline]] void Fail(size_t offset, const std::string& message) const {
        throw FormatError("offset " + std::to_string(offset) + ": " + message);
    }

    [[noreturn]] [[gnu::noinline]] [[gnu::cold]] void TooDeep(size_t offset) const {
        Fail(offset, "records nested deeper than " + std::to_string(_limits.maxDepth));
    }

    // Checks without moving. The position never passes the end of the input, so the subtraction
    // cannot wrap, whereas comparing _pos + n with the size could overflow for a huge n.
    void Need(size_t n, const char* what) const {
        if (_in.size() - _pos < n) [[unlikely]]
            Truncated(n, what);
    }

    [[noreturn]] [[gnu::noinline]] void Truncated(size_t n, const char* what) const {
        Fail(_pos, std::string("truncated stream: ") + what + " needs " + std::to_string(n) +
                       " bytes, only " + std::to_string(_in.size() - _pos) + " remain");
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return _in[_pos++];
    }

    template <typename T>
    T Fixed(const char* what) {
        // Fields lie at any byte position, so the value is copied out instead of read through a
        // cast pointer. The bytes are taken in the machine's own order, which has to be the
        // stream's little-endian one.
        Need(sizeof(T), what);
        T v;
        std::memcpy(&v, _in.data() + _pos, sizeof(T));
        _pos += sizeof(T);
        return v;
    }

    int32_t I32(const char* what) { return Fixed<int32_t>(what); }

    // A count or length: not negative and, when each item needs at least `minBytes`, no more items
    // than the remaining bytes can hold.
    int32_t Count(const char* what, size_t minBytes) {
        size_t offset = _pos;
        int32_t n = I32(what);
        if (n < 0) Fail(offset, std::string("negative ") + what + " " + std::to_string(n));
        // Stops a small stream from causing a huge reservation: a member count of 1000 with 600
        // bytes left fails at once. The product is taken in 64 bits so it cannot wrap. Array
        // lengths pass 0 for `minBytes`, as a few bytes of null run can stand for any number of
        // elements.
        if (minBytes > 0 && static_cast<uint64_t>(n) * minBytes > _in.size() - _pos) {
            Fail(offset, std::string(what) + " " + std::to_string(n) + " exceeds the " +
                             std::to_string(_in.size() - _pos) + " bytes that remain");
        }
        return n;
    }

    // A total over the whole stream, beside the limit on each single array. Object members and
    // object array elements are charged, and callers do so before resizing the value pool, so that
    // memory is not taken for a graph that is then refused.
    void Charge(int64_t slots, size_t offset) {
        _slots += slots;
        if (_slots > _limits.maxSlots) {
            Fail(offset, "the graph holds more than " + std::to_string(_limits.maxSlots) + " values");
        }
    }

    // Length-prefixed UTF-8 string.
    std::string Text(const char* what) {
        size_t length = TextLength(what);
        std::string text(reinterpret_cast<const char*>(_in.data() + _pos), length);
        _pos += length;
        return text;
    }

    // Reads and checks the length prefix and the UTF-8 text after it; leaves the position at the
    // text.
    size_t TextLength(const char* what) {
        size_t offset = _pos;
        uint32_t length = 0;
        // Seven bits per byte, lowest first, with the top bit saying that another byte follows.
        // The bytes 0x96 0x01 give 0x16 + (1 << 7) = 150.
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8(what);
            // The fifth byte may add only three bits, which keeps the length below 2^31. The test
            // also refuses a set continuation bit there, so the loop ends after five bytes at
            // most.
            if (shift == 28 && b > 0x07) Fail(offset, std::string("invalid length prefix of ") + what);
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        Need(length, what);
        // The result counts from the start of the text, so the position is added to report the
        // offending byte's place in the stream.
        size_t bad = InvalidUtf8(_in.data() + _pos, length);
        if (bad != SIZE_MAX) Fail(_pos + bad, std::string("invalid UTF-8 in ") + what);
        return length;
    }

    // Position of the first byte of an invalid sequence, or SIZE_MAX.
    static size_t InvalidUtf8(const uint8_t* s, size_t n) {
        size_t i = 0;
        while (i < n) {
            uint8_t c = s[i];
            if (c < 0x80) {
                ++i;
                continue;
            }
            size_t len;
            uint32_t cp;
            // Lead bytes 0xC0 and 0xC1 could only begin an overlong form of an ASCII character,
            // 0x80 to 0xBF are continuation bytes, and those above 0xF4 would lie past U+10FFFF.
            // All of them fall through to the last branch.
            if (c >= 0xC2 && c <= 0xDF) {
                len = 2;
                cp = c & 0x1F;
            } else if (c >= 0xE0 && c <= 0xEF) {
                len = 3;
                cp = c & 0x0F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                len = 4;
                cp = c & 0x07;
            } else {
                return i;
            }
            // A sequence cut off by the end of the text is reported at its lead byte, and the
            // continuation loop cannot read past the text.
            if (n - i < len) return i;
            for (size_t k = 1; k < len; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) return i;
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
            // Refuses overlong forms, surrogates and values past U+10FFFF. E0 80 80, for one,
            // decodes to 0 and fails the 0x800 test. Two-byte forms need no test, since a lead of
            // at least 0xC2 already gives 0x80 or more.
            if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
                return i;
            }
            i += len;
        }
        return SIZE_MAX;
    }

    // One UTF-16 unit written as UTF-8.
    uint16_t Char() {
        size_t offset = _pos;
        uint8_t c = U8("Char");
        if (c < 0x80) return c;
        // Only a first guess at the length: a stray continuation byte gets 2 and a four-byte lead
        // gets 3, and the validity check below refuses both.
        size_t len = c >= 0xE0 ? 3 : 2;
        Need(len - 1, "Char");
        // Four-byte characters do not fit in one UTF-16 unit. InvalidUtf8 refuses encoded
        // surrogates too, so a lone half of a pair is an error here.
        if (InvalidUtf8(_in.data() + offset, len) != SIZE_MAX || c >= 0xF0) {
            Fail(offset, "invalid Char value");
        }
        uint32_t cp = len == 2 ? (c & 0x1F) : (c & 0x0F);
        // For E2 82 AC the lead leaves 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
        // 0x20AC.
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (_in[offset + k] & 0x3F);
        // Set from the start of the value, because U8 has moved past the lead byte only.
        _pos = offset + len;
        return static_cast<uint16_t>(cp);
    }

    PrimitiveType PrimitiveTypeByte(const char* what) {
        size_t offset = _pos;
        auto t = static_cast<PrimitiveType>(U8(what));
        if (!IsValuePrimitive(t)) {
            Fail(offset, std::string("invalid primitive type ") + std::to_string(static_cast<int>(t)) +
                             " of " + what);
        }
        return t;
    }

    // The members every catalogue level has many of, read at once when the bytes are there and
    // valid; anything else takes the checked path below.
    Value Primitive(PrimitiveType t) {
        size_t left = _in.size() - _pos;
        if (t == PrimitiveType::Int32 && left >= 4) {
            int32_t v;
            std::memcpy(&v, _in.data() + _pos, 4);
            _pos += 4;
            return Value::Int(t, v);
        }
        // A byte above 1 is not consumed here. CheckedPrimitive reads the same byte again and
        // fails with its value, so the two paths accept the same input.
        if (t == PrimitiveType::Boolean && left >= 1 && _in[_pos] <= 1) return Value::Bool(_in[_pos++] != 0);
        return CheckedPrimitive(t);
    }

    [[gnu::noinline]] Value CheckedPrimitive(PrimitiveType t) {
        size_t offset = _pos;
        switch (t) {
            case PrimitiveType::Boolean: {
                uint8_t b = U8("Boolean");
                if (b > 1) Fail(offset, "invalid Boolean value " + std::to_string(b));
                return Value::Bool(b != 0);
            }
            case PrimitiveType::Byte:
                return Value::Int(t, U8("Byte"));
            case PrimitiveType::SByte:
                return Value::Int(t, Fixed<int8_t>("SByte"));
            case PrimitiveType::Int16:
                return Value::Int(t, Fixed<int16_t>("Int16"));
            case PrimitiveType::UInt16:
                return Value::Int(t, Fixed<uint16_t>("UInt16"));
            case PrimitiveType::Int32:
                return Value::Int(t, Fixed<int32_t>("Int32"));
            case PrimitiveType::UInt32:
                return Value::Int(t, Fixed<uint32_t>("UInt32"));
            case PrimitiveType::Int64:
                return Value::Int(t, Fixed<int64_t>("Int64"));
            case PrimitiveType::TimeSpan:
                return Value::Int(t, Fixed<int64_t>("TimeSpan"));
            // Kept as the raw 64 bits of the stream, with the kind bits not split from the ticks.
            case PrimitiveType::DateTime:
                return Value::Int(t, Fixed<int64_t>("DateTime"));
            // Takes its own constructor because values from 2^63 up do not fit a signed 64-bit
            // integer.
            case PrimitiveType::UInt64:
                return Value::UInt64(Fixed<uint64_t>("UInt64"));
            case PrimitiveType::Single:
                return Value::Real(t, Fixed<float>("Single"));
            case PrimitiveType::Double:
                return Value::Real(t, Fixed<double>("Double"));
            case PrimitiveType::Char:
                return Value::Int(t, Char());
            case PrimitiveType::Decimal: {
                // Kept as its text in a node of its own.
                Node text;
                text.kind = NodeKind::String;
                _graph.SetData(text, Text("Decimal"));
                // AppendNode is used and not NewNode because this text has no object id in the
                // stream, so no reference can name it.
                Value v = Value::Ref(AppendNode(text));
                // Ref first stores the node's index, then kind and type are overwritten. The
                // result counts as a primitive yet still leads to its text, so code that follows
                // or renumbers nodes must handle Decimal besides real references.
                v.kind = Value::Kind::Primitive;
                v.type = PrimitiveType::Decimal;
                return v;
            }
            default:
                Fail(offset, "invalid primitive type");
        }
    }

    uint32_t Lookup(int32_t id) const {
        // Entries of the flat table that were not set hold kUnresolved. An id that would belong in
        // it but lies past its present end is not found among the sparse ones either, so both
        // cases answer "not defined".
        if (id > 0 && static_cast<size_t>(id) < _dense.size()) return _dense[static_cast<size_t>(id)];
        auto it = _sparse.find(id);
        return it == _sparse.end() ? kUnresolved : it->second;
    }

    [[gnu::noinline]] void Register(int32_t id, uint32_t node, size_t offset) {
        // Refusing a second definition keeps references unambiguous, since they are matched to ids
        // only after the whole stream is read.
        if (Lookup(id) != kUnresolved) Fail(offset, "object id " + std::to_string(id) + " is defined twice");
        // Ids of real streams count up from 1; a flat table serves them, bounded by the input size
        // (and never longer, so an id beyond it is always looked up among the sparse ones).
        if (id > 0 && static_cast<size_t>(id) <= _in.size()) {
            if (static_cast<size_t>(id) >= _dense.size()) {
                // At least doubles, so that rising ids do not resize it each time. With 2400 input
                // bytes the table starts at 102 entries; id 150 asks for max(151, 204) and gets
                // 204. The cap below still covers the id, which is no larger than the input size.
                size_t grown = std::max<size_t>(static_cast<size_t>(id) + 1, _dense.size() * 2);
                _dense.resize(std::min(grown, _in.size() + 1), kUnresolved);
            }
            _dense[static_cast<size_t>(id)] = node;
        } else {
            // Takes zero, negative ids and ids above the input size, which would make the flat
            // table far larger than the stream itself.
            _sparse[id] = node;
        }
    }

    uint32_t AppendNode(const Node& n) {
        auto index = static_cast<uint32_t>(_graph.nodes.size());
        _graph.nodes.push_back(n);
        return index;
    }

    // Inlined: a call's saving of registers cost as much as the work in it. The fields are set in
    // the node's own place (a node put together aside and copied in is read back before its parts
    // are stored); `start` and `count` are its range of values or of data.
    [[gnu::always_inline]] uint32_t NewNode(NodeKind kind, int32_t id, size_t offset, uint32_t info,
                                            size_t start = 0, size_t count = 0, bool inStream = false) {
        // The node is added and its id registered before the caller reads any members, so a parent
        // comes ahead of the records nested in it, and those may already use it as the source of
        // their class.
        auto index = static_cast<uint32_t>(_graph.nodes.size());
        Node& n = _graph.nodes.emplace_back();
        n.kind = kind;
        n.inStream = inStream;
        n.id = id;
        n.offset = static_cast<uint32_t>(offset);
        // What this indexes depends on the kind: the graph's classes for an object, its arrays for
        // either array kind. Strings pass 0.
        n.info = info;
        n.valuesOffset = static_cast<uint32_t>(start);
        n.valuesCount = static_cast<uint32_t>(count);
        // The common case, a new id within the flat table, without the call.
        if (id > 0 && static_cast<size_t>(id) < _dense.size() &&
            _dense[static_cast<size_t>(id)] == kUnresolved)
            _dense[static_cast<size_t>(id)] = index;
        else
            Register(id, index, offset);
        return index;
    }

    // The graph's index of a library, or, for one the stream has not declared yet (a later record
    // may), a placeholder below -1 that ResolveLibraries replaces once the whole stream is read.
    int32_t LibraryIndex(int32_t streamId, size_t offset) {
        // Declared libraries are tried first, so a placeholder is handed out only while the
        // declaration is still ahead. Repeated mentions of one undeclared id share one pending
        // entry.
        auto it = _libraries.find(streamId);
        if (it != _libraries.end()) return it->second;
        for (size_t i = 0; i < _pendingLibraries.size(); ++i) {
            if (_pendingLibraries[i].id == streamId) return Placeholder(i);
        }
        _pendingLibraries.push_back({streamId, offset});
        return Placeholder(_pendingLibraries.size() - 1);
    }

    // The first pending library gives -2 and the second -3. ResolveLibraries applies the same
    // formula backwards: -2 - (-3) = 1.
    static int32_t Placeholder(size_t pending) { return -2 - static_cast<int32_t>(pending); }

    void ResolveLibraries() {
        if (_pendingLibraries.empty()) return;
        std::vector<int32_t> resolved;
        // Builds a list parallel to _pendingLibraries, so that a decoded placeholder can index it
        // directly.
        for (const PendingLibrary& p : _pendingLibraries) {
            auto it = _libraries.find(p.id);
            if (it == _libraries.end()) {
                Fail(p.offset, "library id " + std::to_string(p.id) + " was never declared");
            }
            resolved.push_back(it->second);
        }
        auto fix = [&](int32_t& library) {
            // Real indexes and -1 stay as they are. Only values that Placeholder made are
            // replaced.
            if (library <= -2) library = resolved[static_cast<size_t>(-2 - library)];
        };
        // Library indexes are stored in classes, in their member types and in array element types.
        // A further place that keeps the result of LibraryIndex would have to be fixed here too.
        for (ClassInfo& c : _graph.classes) {
            fix(c.library);
            for (MemberType& t : c.memberTypes) fix(t.library);
        }
        for (ArrayInfo& a : _graph.arrays) fix(a.element.library);
    }

    void ReadLibrary(size_t offset) {
        int32_t id = I32("library id");
        std::string name = Text("library name");
        // Library ids are kept in a map of their own, so a library and an object may bear the same
        // number without a clash.
        if (_libraries.count(id) != 0)
            Fail(offset, "library id " + std::to_string(id) + " is declared twice");
        _libraries[id] = _graph.AddLibrary(std::move(name));
    }

    MemberType AdditionalInfo(BinaryType binary) {
        MemberType t;
        t.binary = binary;
        // Only primitives, primitive arrays and the two class types have bytes after the type
        // list. The others must consume nothing, or each later field would be read from the wrong
        // place.
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = PrimitiveTypeByte("member type");
                break;
            case BinaryType::SystemClass:
                t.className = Text("class name");
                break;
            case BinaryType::Class: {
                t.className = Text("class name");
                size_t at = _pos;
                t.library = LibraryIndex(I32("library id"), at);
                break;
            }
            default:
                break;
        }
        return t;
    }

    BinaryType BinaryTypeByte() {
        size_t offset = _pos;
        uint8_t b = U8("binary type");
        // Besides refusing bad input, the bound keeps the value usable as the second index of
        // _simpleTypes.
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(offset, "invalid binary type " + std::to_string(b));
        }
        return static_cast<BinaryType>(b);
    }

    // Settles the class first, from an earlier object or from the definition in this record, then
    // reads one value per member in the class's order. Returns the node's index.
    uint32_t ReadClass(uint8_t type, size_t offset, int depth) {
        if (depth > _limits.maxDepth) [[unlikely]]
            TooDeep(offset);
        int32_t id = I32("object id");
        uint32_t cls;
        if (type == kClassWithId) [[likely]] {
            size_t at = _pos;
            int32_t metadataId = I32("metadata id");
            // Any earlier object gives its class; its record need not be the one that spelt it out.
            uint32_t earlier = Lookup(metadataId);
            // The lookup is immediate, so the metadata id must belong to an object already begun.
            // It cannot be this record's own id, which NewNode registers further down. Strings and
            // arrays are refused because their `info` is not a class index.
            if (earlier == kUnresolved || _graph.nodes[earlier].kind != NodeKind::Object) {
                Fail(at, "class metadata id " + std::to_string(metadataId) +
                             " refers to no earlier class record");
            }
            cls = _graph.nodes[earlier].info;
        } else {
            ClassInfo info;
            info.name = Text("class name");
            // Every member name takes at least its length byte.
            int32_t count = Count("member count", 1);
            // The count was held against the remaining bytes just above, so this reservation stays
            // in proportion to the input.
            info.memberNames.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) info.memberNames.push_back(Text("member name"));
            info.hasTypes = type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes;
            if (info.hasTypes) {
                Need(static_cast<size_t>(count), "member types");
                std::vector<BinaryType> binaries;
                binaries.reserve(static_cast<size_t>(count));
                // The stream lists the binary types of all members first and only then their extra
                // data, hence two loops. Members typed Primitive, String, Primitive give three
                // type bytes followed by two primitive type bytes.
                for (int32_t i = 0; i < count; ++i) binaries.push_back(BinaryTypeByte());
                info.memberTypes.reserve(static_cast<size_t>(count));
                for (BinaryType b : binaries) info.memberTypes.push_back(AdditionalInfo(b));
            }
            if (type == kClassWithMembers || type == kClassWithMembersAndTypes) {
                // The library id comes last in the record's class part, after the member types.
                // Records of system classes have none.
                size_t at = _pos;
                info.library = LibraryIndex(I32("library id"), at);
            }
            // Each member's binary type and primitive type in one code, read by the loop below
            // instead of the class's member types.
            _codesAt.push_back(static_cast<uint32_t>(_memberCodes.size()));
            // Adds exactly one code per member name, in order, so that a class's start in _codesAt
            // plus the member's number finds its code.
            for (size_t m = 0; m < info.memberNames.size(); ++m) {
                if (!info.hasTypes) {
                    // Without declared types each member is read as Object, the one binary type
                    // for which Expect accepts every kind of value record, boxed primitives
                    // included.
                    _memberCodes.push_back(static_cast<uint16_t>(BinaryType::Object));
                    continue;
                }
                const MemberType& t = info.memberTypes[m];
                // The binary type sits in the low byte and the primitive type in the high byte.
                // The member loop takes them apart with & 0xFF and >> 8.
                _memberCodes.push_back(static_cast<uint16_t>(static_cast<unsigned>(t.binary) |
                                                             static_cast<unsigned>(t.primitive) << 8));
            }
            // The index returned is also used for _codesAt, so the two must grow in step: adding a
            // class without an entry there would give later classes the wrong codes.
            cls = _graph.AddClass(std::move(info));
        }
        // The members get one unbroken range starting here. It is reserved in full before any is
        // read, so that values of nested records land behind it and not in between.
        auto base = static_cast<uint32_t>(_graph.values.size());
        size_t count = _graph.classes[cls].memberNames.size();
        uint32_t node = NewNode(NodeKind::Object, id, offset, cls, base, count);
        // The member count can come from an earlier definition and thus owe nothing to the bytes
        // that remain, so the total limit is applied before the pool grows.
        Charge(static_cast<int64_t>(count), offset);
        _graph.values.resize(base + count);
        // Slots still covered by the latest null run. If three string members are given by one run
        // of 3, the first Slot call returns null and sets this to 2, and the next two members read
        // nothing and keep the default value from the resize.
        int64_t nulls = 0;
        const size_t codesAt = _codesAt[cls];
        for (size_t m = 0; m < count; ++m) {
            // Nested records may add classes (and codes), so the code is indexed afresh.
            uint16_t code = _memberCodes[codesAt + m];
            auto binary = static_cast<BinaryType>(code & 0xFF);
            if (binary == BinaryType::Primitive) {
                // Primitive members are written as bare values with no record type, so a run that
                // reaches one would leave it unclear whether its bytes are present.
                if (nulls > 0) [[unlikely]]
                    NullRunOverPrimitive(cls, m);
                Value v = Primitive(static_cast<PrimitiveType>(code >> 8));
                _graph.values[base + m] = v;
            } else if (nulls > 0) {
                --nulls;
            } else {
                // Nested records append to the value pool, so the slot is indexed afresh.
                Value v = Slot(binary, depth, static_cast<uint32_t>(base + m), nulls);
                _graph.values[base + m] = v;
            }
        }
        // A run belongs to one object. What is left of it cannot carry over to whatever follows.
        if (nulls > 0) [[unlikely]]
            Fail(_pos, "a null run reaches past the last member of class " + _graph.classes[cls].name);
        return node;
    }

    [[noreturn]] [[gnu::noinline]] [[gnu::cold]] void NullRunOverPrimitive(uint32_t cls, size_t m) const {
        Fail(_pos, "a null run covers the primitive member '" + _graph.classes[cls].memberNames[m] + "'");
    }

    uint32_t ReadStringRecord(size_t offset) {
        int32_t id = I32("object id");
        size_t length = TextLength("string");
        // The node stores only the range of the text. The same offset works in both modes, because
        // the owned blob begins as an exact copy of the stream, and the last argument says which
        // of the two it refers to.
        uint32_t node = NewNode(NodeKind::String, id, offset, 0, _pos, length, _borrow);
        _pos += length;
        return node;
    }

    void CheckLength(int64_t length, size_t offset) {
        if (length > _limits.maxArrayLength) {
            Fail(offset, "array length " + std::to_string(length) + " exceeds the limit of " +
                             std::to_string(_limits.maxArrayLength));
        }
    }

    // The header of a one-dimension array whose type an earlier array already gave, read at once
    // when every check below would pass: the array type's index and the length, with the position
    // past the header. Anything else (and any fault) leaves the position and takes the full path.
    [[gnu::always_inline]] bool KnownArrayHeader(uint8_t type, uint32_t& arrayIndex, int32_t& length) {
        const uint8_t* p = _in.data() + _pos;
        size_t left = _in.size() - _pos;
        // `primitive` stays Null for elements that have no primitive type. That has to be the
        // index under which ArrayTypeIndex files them, or the lookup would miss.
        size_t kind = 0, binary, primitive = static_cast<size_t>(PrimitiveType::Null), size;
        if (type == kBinaryArray) {
            // Kind, rank, length and element type, and a primitive type for primitive elements.
            if (left < 10 || p[0] > static_cast<uint8_t>(ArrayKind::Jagged)) return false;
            int32_t rank;
            std::memcpy(&rank, p + 1, 4);
            if (rank != 1) return false;
            // With rank 1 the fields have fixed places: kind at 0, rank at 1, length at 5, element
            // type at 9 and the primitive type, if there is one, at 10.
            kind = p[0];
            std::memcpy(&length, p + 5, 4);
            binary = p[9];
            size = 10;
            if (binary == static_cast<size_t>(BinaryType::Primitive) ||
                binary == static_cast<size_t>(BinaryType::PrimitiveArray)) {
                if (left < 11 || !IsValuePrimitive(static_cast<PrimitiveType>(p[10]))) return false;
                primitive = p[10];
                size = 11;
            } else if (binary == static_cast<size_t>(BinaryType::SystemClass) ||
                       binary == static_cast<size_t>(BinaryType::Class) ||
                       binary > static_cast<size_t>(BinaryType::PrimitiveArray)) {
                // Element types with a class name need text read to tell them apart, and a value
                // past PrimitiveArray would index outside the table.
                return false;
            }
        } else {
            if (left < 4) return false;
            std::memcpy(&length, p, 4);
            binary = static_cast<size_t>(type == kArraySingleString ? BinaryType::String : BinaryType::Object);
            size = 4;
        }
        // Repeats the limits of the full path. A length that breaks them is left unread, so that
        // the full path can report it at the right offset.
        if (length < 0 || length > _limits.maxArrayLength) return false;
        arrayIndex = _simpleTypes[kind][binary][primitive];
        // The first array of each type takes this exit, and ArrayTypeIndex then fills the entry
        // for later ones.
        if (arrayIndex == kUnresolved) return false;
        // The position moves only once every test has passed, which is what allows the full path
        // to start over from the same place.
        _pos += size;
        return true;
    }

    uint32_t ReadArray(uint8_t type, size_t offset, int depth) {
        if (depth > _limits.maxDepth) [[unlikely]]
            TooDeep(offset);
        if (type == kArraySinglePrimitive) return ReadPrimitiveArray(offset, depth);
        int32_t id = I32("object id");
        uint32_t known;
        int32_t knownLength;
        if (KnownArrayHeader(type, known, knownLength)) [[likely]] {
            // Refers into the graph's list of array types, which nested arrays may grow and move.
            // Only copies of its fields are passed on, and it must not be read again after
            // ObjectElements.
            const MemberType& element = _graph.arrays[known].element;
            if (element.binary == BinaryType::Primitive) {
                uint32_t node = NewNode(NodeKind::PrimitiveArray, id, offset, known);
                PrimitiveElements(node, element.primitive, static_cast<size_t>(knownLength), offset);
                return node;
            }
            return ObjectElements(element.binary, id, offset, known, knownLength, depth);
        }
        ArrayInfo info;
        int64_t total = 1;
        if (type == kBinaryArray) {
            size_t at = _pos;
            uint8_t kind = U8("array kind");
            if (kind > static_cast<uint8_t>(ArrayKind::RectangularOffset)) {
                Fail(at, "invalid array kind " + std::to_string(kind));
            }
            info.kind = static_cast<ArrayKind>(kind);
            at = _pos;
            int32_t rank = I32("array rank");
            bool rectangular =
                info.kind == ArrayKind::Rectangular || info.kind == ArrayKind::RectangularOffset;
            // Rectangular kinds may have 1 to 32 dimensions, while single and jagged arrays must
            // have one.
            if (rank < 1 || rank > 32 || (!rectangular && rank != 1)) {
                Fail(at, "invalid array rank " + std::to_string(rank));
            }
            for (int32_t r = 0; r < rank; ++r) {
                at = _pos;
                int32_t length = Count("array length", 0);
                // A 3 by 4 by 5 array runs through 3, 12 and 60. The limit is applied after each
                // factor, so the product is still bounded when the next one multiplies it. A
                // length of zero makes the total zero.
                total *= length;
                CheckLength(total, at);
                // With one dimension the length is left to the node's own range, and the empty
                // list is what lets ArrayTypeIndex share the type between arrays of different
                // lengths.
                if (rank > 1) info.lengths.push_back(length);
            }
            // Relies on the order of ArrayKind, in which the kinds with lower bounds come last.
            if (info.kind >= ArrayKind::SingleOffset) {
                for (int32_t r = 0; r < rank; ++r) info.lowerBounds.push_back(I32("array lower bound"));
            }
            info.element = AdditionalInfo(BinaryTypeByte());
        } else {
            size_t at = _pos;
            total = Count("array length", 0);
            CheckLength(total, at);
            if (type == kArraySinglePrimitive) {
                info.element = MemberType::Primitive(PrimitiveTypeByte("array element type"));
            } else {
                info.element = type == kArraySingleString ? MemberType::String() : MemberType::Object();
            }
        }
        // Copied because `info` is moved away on the next line while the element type is still
        // needed.
        MemberType element = info.element;
        uint32_t arrayIndex = ArrayTypeIndex(std::move(info));
        if (element.binary == BinaryType::Primitive) {
            uint32_t node = NewNode(NodeKind::PrimitiveArray, id, offset, arrayIndex);
            PrimitiveElements(node, element.primitive, static_cast<size_t>(total), offset);
            return node;
        }
        return ObjectElements(element.binary, id, offset, arrayIndex, total, depth);
    }

    uint32_t ObjectElements(BinaryType element, int32_t id, size_t offset, uint32_t arrayIndex, int64_t total,
                            int depth) {
        // As with an object's members, the whole range is taken before the first element is read,
        // so nested records append behind it.
        auto base = static_cast<uint32_t>(_graph.values.size());
        uint32_t node =
            NewNode(NodeKind::ObjectArray, id, offset, arrayIndex, base, static_cast<size_t>(total));
        // The length is not tied to the bytes that remain, so this limit is what holds back a
        // short stream of long, null-filled arrays.
        Charge(total, offset);
        _graph.values.resize(base + static_cast<size_t>(total));
        // With five elements given as a reference, a null run of 3 and a string, `i` goes 0, 1, 4,
        // 5. The elements a run covers are skipped and keep the default value from the resize.
        for (int64_t i = 0; i < total;) {
            int64_t nulls = 0;
            Value v = Slot(element, depth, static_cast<uint32_t>(base + i), nulls);
            _graph.values[static_cast<size_t>(base + i)] = v;
            // total - i - 1 slots follow the current one. In a five-element array a run that
            // starts at index 3 can cover one more, so a run of 3, which leaves `nulls` at 2,
            // fails.
            if (nulls > total - i - 1) [[unlikely]]
                Fail(_pos, "a null run reaches past the end of the array");
            i += 1 + nulls;
        }
        return node;
    }

    // The common case (every byte array of a catalogue), kept small, inlined where it is read and
    // without an ArrayInfo.
    [[gnu::always_inline]] uint32_t ReadPrimitiveArray(size_t offset, int depth) {
        if (depth > _limits.maxDepth) [[unlikely]]
            TooDeep(offset);
        // A byte array the checks below would pass, once its type is known: id, length and type in
        // one read.
        uint32_t byteArrays = _simpleTypes[0][0][static_cast<size_t>(PrimitiveType::Byte)];
        // Nine bytes are the id, the length and the element type, which puts the type at _pos + 8.
        // Until some byte array has registered its type, the longer path is taken.
        if (_in.size() - _pos >= 9 && byteArrays != kUnresolved &&
            _in[_pos + 8] == static_cast<uint8_t>(PrimitiveType::Byte)) {
            int32_t id, length;
            std::memcpy(&id, _in.data() + _pos, 4);
            std::memcpy(&length, _in.data() + _pos + 4, 4);
            // If a test fails, nothing has been consumed, and ReadAnyPrimitiveArray reads the same
            // header again and names the fault.
            if (length >= 0 && length <= _limits.maxArrayLength &&
                static_cast<size_t>(length) <= _in.size() - _pos - 9) {
                _pos += 9;
                uint32_t node = NewNode(NodeKind::PrimitiveArray, id, offset, byteArrays, _pos,
                                        static_cast<size_t>(length), _borrow);
                _pos += static_cast<size_t>(length);
                return node;
            }
        }
        return ReadAnyPrimitiveArray(offset);
    }

    [[gnu::noinline]] uint32_t ReadAnyPrimitiveArray(size_t offset) {
        int32_t id = I32("object id");
        size_t at = _pos;
        // The element type comes after the length, so the length cannot yet be held against the
        // remaining bytes. That happens once the element size is known.
        int32_t length = Count("array length", 0);
        CheckLength(length, at);
        PrimitiveType t = PrimitiveTypeByte("array element type");
        // The entry ArrayTypeIndex uses for a plain single-dimension primitive array as well, so
        // both ways of writing such an array share one ArrayInfo.
        uint32_t& arrayType = _simpleTypes[0][0][static_cast<size_t>(t)];
        if (arrayType == kUnresolved) {
            ArrayInfo info;
            info.element = MemberType::Primitive(t);
            _graph.arrays.push_back(std::move(info));
            arrayType = static_cast<uint32_t>(_graph.arrays.size() - 1);
        }
        uint32_t node = NewNode(NodeKind::PrimitiveArray, id, offset, arrayType);
        // Bytes need neither a size calculation nor a check of their values, so only their range
        // is recorded.
        if (t == PrimitiveType::Byte) {
            Need(static_cast<size_t>(length), "array elements");
            // Taken after NewNode, since adding a node may move the others.
            Node& n = _graph.nodes[node];
            n.inStream = _borrow;
            n.dataOffset = static_cast<uint32_t>(_pos);
            n.dataSize = static_cast<uint32_t>(length);
            _pos += static_cast<size_t>(length);
        } else {
            PrimitiveElements(node, t, static_cast<size_t>(length), offset);
        }
        return node;
    }

    // Arrays of one type share one ArrayInfo; multi-dimensional ones keep their own lengths.
    uint32_t ArrayTypeIndex(ArrayInfo info) {
        // Several dimensions mean the lengths are part of the ArrayInfo, so each such array gets
        // an entry of its own and is not put in either lookup table.
        if (!info.lengths.empty()) {
            _graph.arrays.push_back(std::move(info));
            return static_cast<uint32_t>(_graph.arrays.size() - 1);
        }
        if (info.element.className.empty() && info.lowerBounds.empty()) {
            uint32_t& slot =
                _simpleTypes[static_cast<size_t>(info.kind)][static_cast<size_t>(info.element.binary)]
                            [static_cast<size_t>(info.element.primitive)];
            if (slot == kUnresolved) {
                _graph.arrays.push_back(std::move(info));
                slot = static_cast<uint32_t>(_graph.arrays.size() - 1);
            }
            return slot;
        }
        // The library index keeps classes of one name from two libraries apart, and the lower
        // bound separates arrays that start at different indexes. Only one-dimension arrays get
        // this far, so there is at most one bound.
        std::string key;
        key.push_back(static_cast<char>(info.kind));
        key.push_back(static_cast<char>(info.element.binary));
        key.push_back(static_cast<char>(info.element.primitive));
        key.append(reinterpret_cast<const char*>(&info.element.library), 4);
        for (int32_t b : info.lowerBounds) key.append(reinterpret_cast<const char*>(&b), 4);
        key.push_back('|');
        key += info.element.className;
        auto it = _arrayTypes.find(key);
        if (it != _arrayTypes.end()) return it->second;
        _graph.arrays.push_back(std::move(info));
        auto index = static_cast<uint32_t>(_graph.arrays.size() - 1);
        _arrayTypes.emplace(std::move(key), index);
        return index;
    }

    // Fills in the data of a node the caller has already made. No element becomes a Value; the
    // array stays one block of bytes.
    void PrimitiveElements(uint32_t node, PrimitiveType t, size_t count, size_t offset) {
        if (t == PrimitiveType::Decimal) Fail(offset, "Decimal arrays are not supported");
        if (t == PrimitiveType::Char) {
            // Each Char takes at least one byte in the stream, so the buffer below is at most
            // twice as large as the input that remains.
            Need(count, "Char array");
            std::string out(count * 2, '\0');
            for (size_t i = 0; i < count; ++i) {
                uint16_t c = Char();
                std::memcpy(out.data() + i * 2, &c, 2);
            }
            // Chars take one to three bytes in the stream and two here, so the result exists
            // nowhere in the input and cannot be given as a range of it.
            _graph.SetData(_graph.nodes[node], out);
            return;
        }
        size_t bytes = count * static_cast<size_t>(PrimitiveSize(t));
        Need(bytes, "array elements");
        const uint8_t* p = _in.data() + _pos;
        // The bytes are kept as they stand, so an array is held here to the same 0 or 1 rule as a
        // single Boolean.
        if (t == PrimitiveType::Boolean) {
            for (size_t i = 0; i < count; ++i) {
                if (p[i] > 1) Fail(_pos + i, "invalid Boolean value " + std::to_string(p[i]));
            }
        }
        // From here on the elements stay where they are in the stream or its copy, and the node
        // only records their range.
        _graph.nodes[node].inStream = _borrow;
        _graph.nodes[node].dataOffset = static_cast<uint32_t>(_pos);
        _graph.nodes[node].dataSize = static_cast<uint32_t>(bytes);
        _pos += bytes;
    }

    // One member value or array element given as a record. `nulls` receives how many further
    // slots a null run covers.
    [[gnu::always_inline]] Value Slot(BinaryType expected, int depth, uint32_t slot, int64_t& nulls) {
        // Most slots are references to records later in the stream.
        if (_in.size() - _pos >= 5 && _in[_pos] == kMemberReference) {
            int32_t id;
            std::memcpy(&id, _in.data() + _pos + 1, 4);
            // Noted before the value is stored, which works because the caller writes the returned
            // value into this very slot. The declared type is not compared with the target, which
            // may not have been read yet.
            _fixups.push_back(slot);
            Value v = Pending(id, _pos);
            _pos += 5;
            return v;
        }
        return Record(expected, depth, slot, nulls);
    }

    [[gnu::noinline]] Value Record(BinaryType expected, int depth, uint32_t slot, int64_t& nulls) {
        // Loops because a library record may stand in front of the value. It fills no slot, so
        // reading goes on until a record does.
        while (true) {
            size_t offset = _pos;
            uint8_t type = U8("record type");
            switch (type) {
                case kBinaryLibrary:
                    ReadLibrary(offset);
                    continue;
                case kClassWithId:
                case kSystemClassWithMembers:
                case kClassWithMembers:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes:
                    // System classes and library classes are not told apart, and the class name is
                    // not compared with the declared one.
                    Expect(expected == BinaryType::Object || expected == BinaryType::Class ||
                               expected == BinaryType::SystemClass,
                           type, expected, offset);
                    return Value::Ref(ReadClass(type, offset, depth + 1));
                case kBinaryObjectString:
                    Expect(expected == BinaryType::Object || expected == BinaryType::String, type, expected,
                           offset);
                    return Value::Ref(ReadStringRecord(offset));
                case kArraySinglePrimitive:
                    // Every declared type except String lets an array through, so a member typed
                    // by a class name can hold an array.
                    Expect(expected != BinaryType::String, type, expected, offset);
                    return Value::Ref(ReadPrimitiveArray(offset, depth + 1));
                case kBinaryArray:
                case kArraySingleObject:
                case kArraySingleString:
                    Expect(expected != BinaryType::String, type, expected, offset);
                    return Value::Ref(ReadArray(type, offset, depth + 1));
                case kMemberPrimitiveTyped: {
                    // A boxed value brings its own primitive type, which is needed only where the
                    // slot is declared as Object.
                    Expect(expected == BinaryType::Object, type, expected, offset);
                    return Primitive(PrimitiveTypeByte("boxed value type"));
                }
                // Slot takes most references itself. This case serves one that follows a library
                // record, and one cut short by the end of the stream, which I32 then reports.
                case kMemberReference: {
                    int32_t id = I32("reference id");
                    _fixups.push_back(slot);
                    return Pending(id, offset);
                }
                case kObjectNull:
                    return Value::Null();
                case kObjectNullMultiple256: {
                    uint8_t n = U8("null count");
                    if (n == 0) Fail(offset, "null run of length 0");
                    // The count includes the slot being filled: a run of 3 returns null for this
                    // one and leaves 2 for the caller to skip. A count of 0 is refused above
                    // because it would leave -1.
                    nulls = n - 1;
                    return Value::Null();
                }
                case kObjectNullMultiple: {
                    int32_t n = I32("null count");
                    // The count is signed here, so negative values are refused along with zero.
                    if (n <= 0) Fail(offset, "null run of length " + std::to_string(n));
                    nulls = n - 1;
                    return Value::Null();
                }
                default:
                    Fail(offset, "unexpected " + RecordLabel(type) + " where a value belongs");
            }
        }
    }

    // The names for the message are built only after the test has failed, so a matching record
    // costs one comparison.
    void Expect(bool ok, uint8_t record, BinaryType expected, size_t offset) const {
        if (!ok) {
            Fail(offset, "type mismatch: a " + RecordLabel(record) + " where the declared type is " +
                             BinaryTypeName(expected));
        }
    }

    // The caller's memory, not a copy. The parser reads from it even when the graph keeps a blob
    // of its own.
    std::span<const uint8_t> _in;
    ReadLimits _limits;
    bool _borrow = false;
    // The next byte to read. Fast paths move it only when they succeed, so the fallback can start
    // from the same byte.
    size_t _pos = 0;
    int64_t _slots = 0;
    Graph _graph;
    // Node index by object id, for positive ids up to the input size. Grown by Register as ids
    // appear.
    std::vector<uint32_t> _dense;
    // By class index: where the class's member codes start in _memberCodes.
    std::vector<uint32_t> _codesAt;
    // One code per member, with the classes laid end to end.
    std::vector<uint16_t> _memberCodes;
    std::unordered_map<int32_t, uint32_t> _sparse;
    // The graph's library index by the id the stream uses for it.
    std::unordered_map<int32_t, int32_t> _libraries;
    // The slots of Graph::values that hold a pending reference.
    std::vector<uint32_t> _fixups;
    std::vector<PendingLibrary> _pendingLibraries;
    // Array types with a class name or a lower bound, by the key ArrayTypeIndex builds.
    std::unordered_map<std::string, uint32_t> _arrayTypes;
    // Array types without a class name, by kind, binary type and primitive type.
    uint32_t _simpleTypes[6][8][19];
};

}  // namespace

// The graph gets its own copy of the stream's bytes, so `bytes` may be released once this returns.
eng::Result<Graph> Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return Guarded([&] { return Parser(bytes, limits, false).Run(); });
}

// Saves that copy: strings and most primitive arrays stay in `bytes`, which must remain unchanged
// and alive as long as the graph is used.
eng::Result<Graph> ReadBorrowed(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return Guarded([&] { return Parser(bytes, limits, true).Run(); });
}

}  // namespace zellora::nrbf
