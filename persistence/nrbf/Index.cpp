/*
 * Finds objects in a binary object stream and cuts parts out of it without building a graph. Build
 * walks the stream once and notes, for each object id, the top-level record that holds it, along
 * with the class layouts and library records met on the way. Object, Elements and String later
 * walk just that one top-level record again and collect the item asked for, while SubStream
 * follows references from record to record and copies those it reaches into a new stream. These
 * later walks rely on the class table, so a finished Build has to come first. The index borrows
 * the bytes it was built from, so they must outlive it and the text views it returns.
 */
#include "persistence/nrbf/Index.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "persistence/nrbf/Guarded.h"
#include "persistence/nrbf/Records.h"

namespace zellora::nrbf {
namespace {

// Class and array records recurse into each other through Slot, so this bounds the call stack a
// deeply nested stream can use. Top-level records count as depth 0.
constexpr int kMaxDepth = 64;
// 4,194,304 elements. A null run of a few bytes can stand for millions of elements, so the size of
// the stream alone does not bound what collecting an array allocates.
constexpr int64_t kMaxArrayLength = 1 << 22;

// A class as far as walking its objects needs it.
struct WalkClass {
    // This view and those in `names` point into the stream.
    std::string_view name;
    bool hasTypes = true;
    // One BinaryType per member, parallel to `names`; empty when hasTypes is false.
    std::vector<uint8_t> binary;
    // The PrimitiveType byte for Primitive and PrimitiveArray members, 0 for the others.
    std::vector<uint8_t> primitive;
    std::vector<std::string_view> names;
};

// The byte range of a library record, type byte included, so that SubStream can copy it verbatim.
struct Library {
    int32_t id = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
    // The top-level record it is written in (its own offset when it is one).
    uint32_t top = 0;
};

}  // namespace

// Filled by the indexing walk of Build and only read by later walks.
struct StreamIndex::State {
    std::span<const uint8_t> in;
    int32_t root = 0;
    // By object id: 1 + the offset of the top-level record that holds it, 0 for none.
    std::vector<uint32_t> dense;
    // Holds the ids that are zero, negative or larger than the stream's byte count, which `dense`
    // does not take.
    std::unordered_map<int32_t, uint32_t> sparse;
    std::vector<WalkClass> classes;
    // By the object id of a record that spells its class out.
    std::unordered_map<int32_t, uint32_t> classOf;
    std::vector<Library> libraries;

    // The offset is stored plus one so that 0 can mean "not defined"; callers subtract 1 before
    // they walk. An id past the end of `dense` falls through to the map, which has no entry for it
    // unless Define put it there.
    uint32_t Top(int32_t id) const {
        if (id > 0 && static_cast<size_t>(id) < dense.size()) return dense[static_cast<size_t>(id)];
        auto it = sparse.find(id);
        return it == sparse.end() ? 0 : it->second;
    }
};

namespace {

// Walks records in one of two modes. With `indexing` set it fills the State; without it the State
// stays unchanged, and the walk serves to collect references or one wanted item. A non-indexing
// walk looks its classes up in the State, so it works only on a stream that has been indexed.
class Walker {
public:
    Walker(StreamIndex::State& s, bool indexing) : _s(s), _in(s.in), _indexing(indexing) {}

    // What a walk collects besides skipping.
    std::vector<int32_t>* refs = nullptr;
    // The object id to collect; it matters only while one of the three pointers below is set.
    int32_t want = 0;
    ObjectItems* wantObject = nullptr;
    std::vector<Item>* wantElements = nullptr;
    std::string_view* wantString = nullptr;
    // Set once the record asked for is read (the walk goes on to the end of its top-level record).
    bool found = false;

    // Set by the caller to the type byte of a record before TopRecord. It never passes the end of
    // the stream, because each advance is checked first; the subtractions from the stream size
    // depend on that.
    size_t pos = 0;

    // The record at `pos`, written at top level; returns its end.
    size_t TopRecord() {
        // Set before anything is read, because Define and ReadLibrary store it for whatever is
        // nested in this record.
        _top = static_cast<uint32_t>(pos);
        size_t offset = pos;
        uint8_t type = U8();
        switch (type) {
            case kBinaryLibrary:
                ReadLibrary(offset);
                break;
            case kClassWithId:
            case kSystemClassWithMembers:
            case kClassWithMembers:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes:
                ClassRecord(type, 0);
                break;
            case kBinaryObjectString:
                StringRecord();
                break;
            case kArraySinglePrimitive:
            case kBinaryArray:
            case kArraySingleObject:
            case kArraySingleString:
                ArrayRecord(type, 0);
                break;
            default:
                Fail("unexpected record at top level");
        }
        return pos;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError("offset " + std::to_string(pos) + ": " + what);
    }
    // Compares with the bytes left rather than adding to `pos`, so a huge `n` cannot wrap around.
    void Need(size_t n) const {
        if (_in.size() - pos < n) Fail("truncated stream");
    }
    uint8_t U8() {
        Need(1);
        return _in[pos++];
    }
    // Copied with memcpy because stream values lie at arbitrary, possibly misaligned offsets.
    int32_t I32() {
        Need(4);
        int32_t v;
        std::memcpy(&v, _in.data() + pos, 4);
        pos += 4;
        return v;
    }
    int32_t Count() {
        int32_t n = I32();
        if (n < 0) Fail("negative count");
        return n;
    }
    // The length comes in groups of 7 bits, lowest first, with the high bit saying that another
    // byte follows: 0xAC 0x02 is 44 + (2 << 7) = 300. The result is a view into the stream, not a
    // copy.
    std::string_view Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8();
            // The fifth byte may add only 3 more bits, which keeps the length below 2^31. It also
            // ends the loop, as a byte of at most 7 has no continuation bit.
            if (shift == 28 && b > 0x07) Fail("invalid length prefix");
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        Need(length);
        std::string_view text(reinterpret_cast<const char*>(_in.data() + pos), length);
        pos += length;
        return text;
    }

    void Define(int32_t id) {
        // A later walk passes over ids that are already in the index, so checking them again would
        // report each as a duplicate.
        if (!_indexing) return;
        if (_s.Top(id) != 0) Fail("object id " + std::to_string(id) + " is defined twice");
        // Bounding the table by the stream's size keeps one huge id in a small stream from asking
        // for a huge allocation. In a 1600-byte stream a first id of 5 sizes the table to max(6,
        // 0, 100) = 100 entries; later growth at least doubles it, up to the stream size plus one.
        if (id > 0 && static_cast<size_t>(id) <= _in.size()) {
            // Streams of catalogues hold about one object per 16 bytes.
            if (static_cast<size_t>(id) >= _s.dense.size())
                _s.dense.resize(
                    std::min(std::max({static_cast<size_t>(id) + 1, _s.dense.size() * 2, _in.size() / 16}),
                             _in.size() + 1),
                    0);
            _s.dense[static_cast<size_t>(id)] = _top + 1;
        } else {
            _s.sparse[id] = _top + 1;
        }
    }

    // `offset` is that of the type byte, which the caller has already consumed. The record may sit
    // inside another one, in which case `_top` differs from `offset`.
    void ReadLibrary(size_t offset) {
        int32_t id = I32();
        Text();
        if (!_indexing) return;
        for (const Library& l : _s.libraries)
            if (l.id == id) Fail("library id declared twice");
        _s.libraries.push_back(
            {id, static_cast<uint32_t>(offset), static_cast<uint32_t>(pos - offset), _top});
    }

    // One value of a primitive type; its raw bits for the real types.
    int64_t Primitive(uint8_t type) {
        switch (static_cast<PrimitiveType>(type)) {
            case PrimitiveType::Boolean: {
                uint8_t b = U8();
                if (b > 1) Fail("invalid Boolean");
                return b;
            }
            case PrimitiveType::Byte:
                return U8();
            case PrimitiveType::SByte:
                return static_cast<int8_t>(U8());
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: {
                Need(2);
                int16_t v;
                std::memcpy(&v, _in.data() + pos, 2);
                pos += 2;
                // The bytes FF FF become 65535 as UInt16 and -1 as Int16.
                return static_cast<PrimitiveType>(type) == PrimitiveType::UInt16 ? static_cast<uint16_t>(v)
                                                                                 : v;
            }
            case PrimitiveType::Int32:
                return I32();
            case PrimitiveType::UInt32:
                return static_cast<uint32_t>(I32());
            case PrimitiveType::Single:
                // Zero-extended bits, not a number: 1.0f arrives as 0x3F800000.
                return static_cast<uint32_t>(I32());
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: {
                Need(8);
                int64_t v;
                std::memcpy(&v, _in.data() + pos, 8);
                pos += 8;
                return v;
            }
            case PrimitiveType::Char: {
                uint8_t c = U8();
                // The lead byte gives the length: 0x41 stands alone, 0xC3 has one byte after it
                // and 0xE2 has two.
                size_t more = c < 0x80 ? 0 : c >= 0xE0 ? 2 : 1;
                Need(more);
                pos += more;
                return c;
            }
            case PrimitiveType::Decimal:
                // A Decimal is written as length-prefixed text; it is stepped over and its value
                // is not kept.
                Text();
                return 0;
            default:
                Fail("invalid primitive type");
        }
    }

    void SkipPrimitives(uint8_t type, int64_t count) {
        auto t = static_cast<PrimitiveType>(type);
        // Char elements vary in length and Booleans are checked to be 0 or 1, so both go one by
        // one; the other types are skipped in a single jump.
        if (t == PrimitiveType::Char || t == PrimitiveType::Boolean) {
            for (int64_t i = 0; i < count; ++i) Primitive(type);
            return;
        }
        int size = PrimitiveSize(t);
        // Decimal has no fixed size and so is rejected here as an element type, although a single
        // Decimal value can be read.
        if (size <= 0 || !IsValuePrimitive(t)) Fail("unsupported array element type");
        if (static_cast<uint64_t>(count) * static_cast<uint64_t>(size) > _in.size() - pos)
            Fail("array elements past the end");
        pos += static_cast<size_t>(count) * static_cast<size_t>(size);
    }

    // Consumes what follows a type byte in the stream, which depends on the type: a primitive type
    // byte, a class name, or a class name and library id. The remaining types have nothing, so
    // reading too much or too little here would shift all that comes after.
    void AdditionalInfo(uint8_t binary, uint8_t* primitive) {
        switch (static_cast<BinaryType>(binary)) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t t = U8();
                if (!IsValuePrimitive(static_cast<PrimitiveType>(t))) Fail("invalid member type");
                if (primitive) *primitive = t;
                break;
            }
            case BinaryType::SystemClass:
                Text();
                break;
            case BinaryType::Class:
                Text();
                I32();
                break;
            default:
                break;
        }
    }

    void ClassRecord(uint8_t type, int depth) {
        if (depth > kMaxDepth) Fail("records nested too deep");
        int32_t id = I32();
        uint32_t cls = 0;
        if (type == kClassWithId) {
            int32_t metadata = I32();
            // The layout is borrowed from the record with this id. During indexing that record
            // must already have been walked, so it has to come earlier in the stream.
            auto it = _s.classOf.find(metadata);
            // Only a record that spells its class out is followed here.
            if (it == _s.classOf.end())
                Fail("class metadata id " + std::to_string(metadata) + " not followed");
            cls = it->second;
            // Counts as a reference, so that SubStream also takes the record that spells out the
            // layout; without it the copied object could not be read.
            if (refs) refs->push_back(metadata);
        } else {
            WalkClass c;
            c.name = Text();
            int32_t count = Count();
            // Each name takes at least its one length byte, so a count above the bytes left is
            // rejected before the loop starts.
            if (static_cast<size_t>(count) > _in.size() - pos) Fail("member count past the end");
            for (int32_t i = 0; i < count; ++i) c.names.push_back(Text());
            c.hasTypes = type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes;
            if (c.hasTypes) {
                Need(static_cast<size_t>(count));
                // The type bytes of all members come first and their additional information
                // follows as a second block, hence two loops.
                for (int32_t i = 0; i < count; ++i) {
                    uint8_t b = U8();
                    if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("invalid binary type");
                    c.binary.push_back(b);
                }
                c.primitive.assign(static_cast<size_t>(count), 0);
                for (int32_t i = 0; i < count; ++i)
                    AdditionalInfo(c.binary[static_cast<size_t>(i)], &c.primitive[static_cast<size_t>(i)]);
            }
            // The library id, which the system class records do not carry. It is read only to move
            // past it.
            if (type == kClassWithMembers || type == kClassWithMembersAndTypes) I32();
            if (_indexing) {
                if (_s.classOf.count(id) != 0) Fail("object id " + std::to_string(id) + " is defined twice");
                _s.classes.push_back(std::move(c));
                cls = static_cast<uint32_t>(_s.classes.size() - 1);
                _s.classOf[id] = cls;
            } else {
                // The record was parsed again just to get past it; the layout used is the one
                // stored while indexing.
                auto it = _s.classOf.find(id);
                if (it == _s.classOf.end()) Fail("a class record the index has not met");
                cls = it->second;
            }
        }
        Define(id);
        // Decided before the members are read and kept for the whole loop, since nested records
        // are walked in between. `found` is set only after the last member.
        bool collect = wantObject && id == want && !found;
        if (collect) {
            const WalkClass& c = _s.classes[cls];
            wantObject->className = c.name;
            wantObject->memberNames = c.names;
            wantObject->values.clear();
        }
        size_t count = _s.classes[cls].names.size();
        // Members still covered by the last null run. A run of 3 read at member 1 leaves 2 here,
        // and members 2 and 3 then become null without reading a byte.
        int64_t nulls = 0;
        for (size_t m = 0; m < count; ++m) {
            // Looked up anew for each member: while indexing, a nested record can append to
            // `classes` and move its elements, which would leave an older reference dangling.
            const WalkClass& c = _s.classes[cls];
            // Without type information each member is a record of its own, as for a member
            // declared Object.
            uint8_t binary = c.hasTypes ? c.binary[m] : static_cast<uint8_t>(BinaryType::Object);
            Item item;
            if (binary == static_cast<uint8_t>(BinaryType::Primitive)) {
                // Primitive members are written inline without a record, so a null run cannot
                // stand for one.
                if (nulls > 0) Fail("a null run covers a primitive member");
                item.kind = Item::Kind::Primitive;
                item.value = Primitive(c.primitive[m]);
            } else if (nulls > 0) {
                --nulls;
            } else {
                item = Slot(depth, nulls);
            }
            if (collect) wantObject->values.push_back(item);
        }
        if (nulls > 0) Fail("a null run reaches past the last member");
        if (collect) found = true;
    }

    void StringRecord() {
        int32_t id = I32();
        std::string_view text = Text();
        Define(id);
        // Kept so that Slot can hand out the text along with the id.
        _lastString = text;
        if (wantString && id == want) {
            *wantString = text;
            found = true;
        }
    }

    void ArrayRecord(uint8_t type, int depth) {
        if (depth > kMaxDepth) Fail("records nested too deep");
        int32_t id = I32();
        Define(id);
        // Elements of a primitive array are skipped and never collected, so Elements reports such
        // an array as not being an array of objects.
        if (type == kArraySinglePrimitive) {
            int32_t length = Count();
            if (length > kMaxArrayLength) Fail("array too long");
            SkipPrimitives(U8(), length);
            return;
        }
        int64_t total = 1;
        uint8_t element = static_cast<uint8_t>(BinaryType::Object);
        uint8_t primitive = 0;
        if (type == kBinaryArray) {
            uint8_t kind = U8();
            if (kind > static_cast<uint8_t>(ArrayKind::RectangularOffset)) Fail("invalid array kind");
            int32_t rank = I32();
            bool rectangular = kind == static_cast<uint8_t>(ArrayKind::Rectangular) ||
                               kind == static_cast<uint8_t>(ArrayKind::RectangularOffset);
            if (rank < 1 || rank > 32 || (!rectangular && rank != 1)) Fail("invalid array rank");
            for (int32_t r = 0; r < rank; ++r) {
                // Checked after each dimension, so the product cannot overflow: at most 2^22 times
                // a count below 2^31 stays under 2^53.
                total *= Count();
                if (total > kMaxArrayLength) Fail("array too long");
            }
            // The offset kinds carry one lower bound per dimension; they are passed over because
            // elements are addressed by flat position.
            if (kind >= static_cast<uint8_t>(ArrayKind::SingleOffset))
                for (int32_t r = 0; r < rank; ++r) I32();
            element = U8();
            if (element > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("invalid binary type");
            AdditionalInfo(element, &primitive);
        } else {
            // Arrays of objects or strings give just a length; `element` stays Object, so each
            // element is read through Slot.
            total = Count();
            if (total > kMaxArrayLength) Fail("array too long");
        }
        if (element == static_cast<uint8_t>(BinaryType::Primitive)) {
            SkipPrimitives(primitive, total);
            return;
        }
        bool collect = wantElements && id == want && !found;
        if (collect) wantElements->clear();
        for (int64_t i = 0; i < total;) {
            int64_t nulls = 0;
            Item item = Slot(depth, nulls);
            // Tested before the insert, so a run cannot grow the collected list beyond `total`.
            // With 5 elements, a run of 3 at i = 1 has nulls = 2, within the 3 places left after
            // it, and moves i to 4.
            if (nulls > total - i - 1) Fail("a null run reaches past the end of the array");
            if (collect) wantElements->insert(wantElements->end(), static_cast<size_t>(1 + nulls), item);
            i += 1 + nulls;
        }
        if (collect) found = true;
    }

    // Reads one member value or array element. `nulls` receives how many further places the same
    // null run covers, beyond the one returned; it is left untouched for other records. The caller
    // must consume that number before it calls again.
    Item Slot(int depth, int64_t& nulls) {
        while (true) {
            size_t offset = pos;
            uint8_t type = U8();
            Item item;
            switch (type) {
                case kBinaryLibrary:
                    ReadLibrary(offset);
                    // A library record may stand in front of a value without being one, so the
                    // loop goes on to the next record.
                    continue;
                case kClassWithId:
                case kSystemClassWithMembers:
                case kClassWithMembers:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes:
                    item.kind = Item::Kind::Ref;
                    // The id is the first field of class, string and array records alike. It is
                    // peeked because the record reader called next has to consume it itself.
                    item.id = PeekId();
                    ClassRecord(type, depth + 1);
                    return item;
                case kBinaryObjectString:
                    item.kind = Item::Kind::Ref;
                    item.id = PeekId();
                    StringRecord();
                    item.text = _lastString;
                    item.isString = true;
                    return item;
                case kArraySinglePrimitive:
                case kBinaryArray:
                case kArraySingleObject:
                case kArraySingleString:
                    item.kind = Item::Kind::Ref;
                    item.id = PeekId();
                    ArrayRecord(type, depth + 1);
                    return item;
                case kMemberPrimitiveTyped: {
                    uint8_t t = U8();
                    if (!IsValuePrimitive(static_cast<PrimitiveType>(t))) Fail("invalid primitive type");
                    item.kind = Item::Kind::Primitive;
                    item.value = Primitive(t);
                    return item;
                }
                case kMemberReference:
                    item.kind = Item::Kind::Ref;
                    // The target may be defined later in the stream, so whether it exists is not
                    // checked here; SubStream finds out when it follows the id.
                    item.id = I32();
                    if (refs) refs->push_back(item.id);
                    return item;
                case kObjectNull:
                    return item;
                case kObjectNullMultiple256: {
                    uint8_t n = U8();
                    if (n == 0) Fail("null run of length 0");
                    // The returned item is the first null of the run, so a length of 1 leaves
                    // nothing over.
                    nulls = n - 1;
                    return item;
                }
                case kObjectNullMultiple: {
                    int32_t n = I32();
                    if (n <= 0) Fail("null run of length 0");
                    nulls = n - 1;
                    return item;
                }
                default:
                    Fail("unexpected record where a value belongs");
            }
        }
    }

    int32_t PeekId() const {
        // With fewer than 4 bytes left the 0 is never used, as the record reader then fails on the
        // same id.
        if (_in.size() - pos < 4) return 0;
        int32_t id;
        std::memcpy(&id, _in.data() + pos, 4);
        return id;
    }

    StreamIndex::State& _s;
    std::span<const uint8_t> _in;
    bool _indexing;
    uint32_t _top = 0;
    std::string_view _lastString;
};

}  // namespace

// The first member of that name, or null. The pointer refers into `values` and is valid as long as
// that vector is not changed.
const Item* ObjectItems::Find(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
        if (memberNames[i] == member) return &values[i];
    return nullptr;
}

StreamIndex::StreamIndex() : _s(std::make_unique<State>()) {}
// The moves and the destructor are defaulted here, where State is complete, as destroying it
// requires. A moved-from index has no State and may only be assigned to or destroyed.
StreamIndex::StreamIndex(StreamIndex&&) noexcept = default;
StreamIndex& StreamIndex::operator=(StreamIndex&&) noexcept = default;
StreamIndex::~StreamIndex() = default;

eng::Result<StreamIndex> StreamIndex::Build(std::span<const uint8_t> bytes) {
    StreamIndex index;
    State& s = *index._s;
    s.in = bytes;
    auto built = Guarded([&] {
        // 17 bytes are the header's type byte and four 32-bit integers: the root id, a header id
        // that is not checked, and the major and minor version.
        if (bytes.size() < 17 || bytes[0] != kHeader) throw FormatError("not a binary object stream");
        // Offsets are kept as 32-bit values plus one, which this limit keeps from wrapping.
        if (bytes.size() > (1u << 31)) throw FormatError("a stream larger than 2 GB");
        int32_t header[4];
        std::memcpy(header, bytes.data() + 1, 16);
        if (header[2] != 1 || header[3] != 0) throw FormatError("unsupported stream version");
        s.root = header[0];
        Walker w(s, true);
        w.pos = 17;
        while (true) {
            if (w.pos >= bytes.size())
                throw FormatError("truncated stream: the message end record is missing");
            if (bytes[w.pos] == kMessageEnd) break;
            w.TopRecord();
        }
        if (w.pos + 1 != bytes.size()) throw FormatError("trailing bytes after the message end record");
        // Possible only after the whole walk, since the root may be nested or come late in the
        // stream.
        if (s.Top(s.root) == 0) throw FormatError("the root object is never defined");
        // Doubling may have left the table with spare capacity.
        s.dense.shrink_to_fit();
        return true;
    });
    if (!built) return built.Failed();
    return index;
}

int32_t StreamIndex::RootId() const {
    return _s->root;
}

// Builds a complete stream with `id` as its root. Whole top-level records are copied, so an object
// nested in a larger record brings that entire record and whatever it refers to.
eng::Result<std::vector<uint8_t>> StreamIndex::SubStream(int32_t id) const {
    return Guarded([&] {
        State& s = *_s;
        // Top-level records by offset, with their ends.
        std::unordered_map<uint32_t, uint32_t> included;
        std::vector<int32_t> work = {id};
        std::vector<int32_t> refs;
        while (!work.empty()) {
            int32_t next = work.back();
            work.pop_back();
            uint32_t top = s.Top(next);
            if (top == 0)
                throw FormatError("reference to object id " + std::to_string(next) +
                                  ", which the stream never defines");
            // Several ids can lie in one top-level record, and references can form cycles;
            // skipping records already taken is what ends the loop.
            if (included.count(top - 1) != 0) continue;
            Walker w(s, false);
            refs.clear();
            w.refs = &refs;
            w.pos = top - 1;
            size_t end = w.TopRecord();
            included.emplace(top - 1, static_cast<uint32_t>(end));
            work.insert(work.end(), refs.begin(), refs.end());
        }
        std::vector<std::pair<uint32_t, uint32_t>> ranges(included.begin(), included.end());
        // Back to stream order, because a record that borrows its class layout must come after the
        // one that spells it out.
        std::sort(ranges.begin(), ranges.end());
        std::vector<uint8_t> out;
        out.push_back(kHeader);
        int32_t header[4] = {id, -1, 1, 0};
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(header),
                   reinterpret_cast<const uint8_t*>(header) + 16);
        // Libraries declared inside a record taken whole come with it.
        for (const Library& l : s.libraries)
            if (l.top == l.offset || included.count(l.top) == 0)
                out.insert(out.end(), s.in.begin() + l.offset, s.in.begin() + l.offset + l.size);
        for (auto [from, to] : ranges) {
            // A library written at top level is out there already.
            if (s.in[from] == kBinaryLibrary) continue;
            out.insert(out.end(), s.in.begin() + from, s.in.begin() + to);
        }
        out.push_back(kMessageEnd);
        return out;
    });
}

namespace {
// The record `id` as `slot` collects it, read from the top-level record that defines it; `kind` names
// what it must be.
template <typename T>
eng::Result<T> Find(StreamIndex::State& s, int32_t id, T* Walker::*slot, const char* kind) {
    return Guarded([&] {
        T value{};
        uint32_t top = s.Top(id);
        if (top == 0) throw FormatError("object id " + std::to_string(id) + " is never defined");
        Walker w(s, false);
        w.want = id;
        // Only the chosen collector is set, so a record of another kind with this id leaves
        // `found` false and ends in the error below.
        w.*slot = &value;
        w.pos = top - 1;
        w.TopRecord();
        if (w.found) return value;
        throw FormatError("object id " + std::to_string(id) + " is not " + kind);
    });
}
}  // namespace

eng::Result<ObjectItems> StreamIndex::Object(int32_t id) const {
    return Find(*_s, id, &Walker::wantObject, "an object");
}

// Null runs are expanded, so positions in the result match the array's flat element positions.
eng::Result<std::vector<Item>> StreamIndex::Elements(int32_t id) const {
    return Find(*_s, id, &Walker::wantElements, "an array of objects");
}

// The view points into the bytes given to Build.
eng::Result<std::string_view> StreamIndex::String(int32_t id) const {
    return Find(*_s, id, &Walker::wantString, "a string");
}

}  // namespace zellora::nrbf
