/*
 * Turns a serialized catalogue into packages and levels, and packages and levels back into a
 * stream. The whole read builds a graph of the stream and CatalogueReader walks it from the root
 * list. The lazy read lets LazyCatalogue fill in the packages from an index, hands each one a
 * pending level list, and decodes a package's levels through a CatalogueReader when
 * LevelList::DecodePending asks for them; an index or shape it cannot follow falls back to the
 * whole read. CatalogueBuilder goes the other way, from packages to a graph that is then written.
 * Reader and builder both remember the objects they have met, so one shared in the input stays
 * shared in the output. Format errors are thrown inside and become failed results at the public
 * functions.
 */
#include "core/CatalogueStream.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/board/BoardModel.h"
#include "engine/Log.h"
#include "persistence/nrbf/Guarded.h"
#include "persistence/nrbf/Index.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/View.h"
#include "persistence/nrbf/Writer.h"

namespace zellora {
namespace {

using nrbf::FormatError;
using nrbf::Graph;
using nrbf::ObjectView;
using nrbf::Value;

// A board's cells are numbered by one byte each.
constexpr int32_t kMaxCells = 256;

// The members a mapping reads, by name in stream order; their positions in a class are found once
// per class of the graph, so each object's members are read by position.
template <size_t N>
class MemberTable {
public:
    // The names are kept as views, so their characters must outlive the table. The tables in
    // CatalogueReader are given string literals.
    explicit MemberTable(const std::array<std::string_view, N>& names) : _names(names) {}

    // The positions of `cls`'s members, -1 for one it lacks.
    const std::array<int16_t, N>& Of(const Graph& g, uint32_t cls) {
        // Sized to every class of the graph at the first call, so later calls for the same graph
        // never move the entries and the reference returned stays valid; Members holds on to it.
        // Positions are cached by class number alone, so a table must not be used with a second
        // graph.
        if (_classes.size() < g.classes.size()) _classes.resize(g.classes.size());
        Entry& e = _classes[cls];
        if (!e.ready) {
            for (size_t i = 0; i < N; ++i) e.at[i] = static_cast<int16_t>(g.classes[cls].Find(_names[i]));
            e.ready = true;
        }
        return e.at;
    }
    std::string_view Name(size_t i) const { return _names[i]; }

private:
    struct Entry {
        bool ready = false;
        std::array<int16_t, N> at{};
    };
    std::array<std::string_view, N> _names;
    std::vector<Entry> _classes;
};

// One object's members through a MemberTable, with the messages ObjectView gives.
template <size_t N>
class Members {
public:
    // Looks up the positions and the value span once, then keeps references to the graph, the view
    // and the table. All three must outlive this object, so the view has to be a named local of
    // the caller and not a temporary.
    Members(const Graph& g, const ObjectView& o, MemberTable<N>& table)
        : _g(g),
          _o(o),
          _table(table),
          _at(table.Of(g, g.nodes[o.Node()].info)),
          _values(g.Values(g.nodes[o.Node()])) {}

    const Value& Get(size_t i) const {
        // A member the class lacks is refused only when it is asked for, so extra or unread
        // members of a class do no harm. The check must come first, since -1 cast to size_t would
        // index far outside the span.
        if (_at[i] < 0) Missing(i);
        return _values[static_cast<size_t>(_at[i])];
    }
    nrbf::Place At(size_t i) const { return _o.At(_table.Name(i)); }
    bool Bool(size_t i) const {
        const Value& v = Get(i);
        if (!v.Is(nrbf::PrimitiveType::Boolean)) Mismatch(i, "Boolean", v);
        return v.i != 0;
    }
    int32_t Int32(size_t i) const {
        const Value& v = Get(i);
        if (!v.Is(nrbf::PrimitiveType::Int32)) Mismatch(i, "Int32", v);
        return static_cast<int32_t>(v.i);
    }
    // Null reads as empty.
    std::string String(size_t i) const {
        const Value& v = Get(i);
        // The usual case, a reference straight to a string node, is answered without building the
        // Place that an error message needs. Null and wrong types go on to StringOf.
        if (v.IsRef() && _g.nodes[v.node].kind == nrbf::NodeKind::String)
            return std::string(_g.Data(_g.nodes[v.node]));
        return nrbf::StringOf(_g, v, At(i)).value_or("");
    }
    std::span<const uint8_t> Bytes(size_t i) const { return BytesOf(Get(i), At(i)); }

    // A Byte array's bytes where the graph keeps them, to be copied straight into their place;
    // null reads as empty.
    std::span<const uint8_t> BytesOf(const Value& v, const nrbf::Place& where) const {
        if (v.IsRef()) {
            const nrbf::Node& n = _g.nodes[v.node];
            // Only a one-dimensional Byte array is taken as it lies. The span points into the
            // graph's data, so it must be used up before the graph goes.
            if (n.kind == nrbf::NodeKind::PrimitiveArray &&
                _g.ArrayOf(n).element.primitive == nrbf::PrimitiveType::Byte && _g.ArrayOf(n).Rank() == 1) {
                return {reinterpret_cast<const uint8_t*>(_g.Data(n).data()), n.dataSize};
            }
        }
        // Anything else but null throws there, with the message for what it is.
        if (!v.IsNull()) nrbf::BytesOf(_g, v, where);
        return {};
    }

private:
    [[noreturn]] [[gnu::noinline]] void Missing(size_t i) const {
        throw FormatError(_g.Describe(_o.Node()) + " has no member '" + std::string(_table.Name(i)) + "'");
    }
    [[noreturn]] [[gnu::noinline]] void Mismatch(size_t i, const char* expected, const Value& v) const {
        throw FormatError(_o.Where(_table.Name(i)) + ": expected " + expected + ", found " +
                          _g.DescribeValue(v));
    }

    const Graph& _g;
    const ObjectView& _o;
    MemberTable<N>& _table;
    const std::array<int16_t, N>& _at;
    std::span<const Value> _values;
};

// The memory one catalogue's packages, levels and records are made in: handed out in order and
// freed as a whole once the last of them is gone. A catalogue has thousands of levels, and a heap
// block each cost more than reading them.
class Arena {
public:
    // Memory for one object of `size` bytes at a multiple of `align`, which must be a power of
    // two. Nothing is handed back singly; the chunks go with the arena.
    void* Take(size_t size, size_t align) {
        // Rounds the used count up to the alignment: with 13 bytes used and an alignment of 8, (13
        // + 7) & ~7 gives 16, and the three bytes between are left unused.
        size_t at = (_used + align - 1) & ~(align - 1);
        // A request that does not fit opens a new chunk and gives up the rest of the old one. One
        // larger than 16384 bytes gets a chunk of exactly its size; _used then exceeds kChunk, so
        // the next request opens a chunk again.
        if (_chunks.empty() || at + size > kChunk) {
            _chunks.emplace_back(new std::byte[std::max(size, kChunk)]);
            at = 0;
        }
        _used = at + size;
        return _chunks.back().get() + at;
    }

private:
    static constexpr size_t kChunk = 16 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> _chunks;
    // Bytes used in the last chunk only; earlier chunks are not returned to.
    size_t _used = 0;
};

// Gives shared objects their memory from an arena; each holds the arena until it is destroyed.
template <typename T>
struct ArenaAllocator {
    using value_type = T;
    // allocate_shared stores a copy of the allocator beside the object, so every object shares
    // ownership of the arena. A single level still held therefore keeps all the memory of its
    // catalogue's arena.
    std::shared_ptr<Arena> arena;

    explicit ArenaAllocator(std::shared_ptr<Arena> a) : arena(std::move(a)) {}
    // allocate_shared rebinds the allocator to its own internal type, which needs this conversion;
    // the copy must point to the same arena.
    template <typename U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
    T* allocate(size_t n) { return static_cast<T*>(arena->Take(n * sizeof(T), alignof(T))); }
    // Does nothing, since the arena frees its chunks as a whole. Destructors still run for each
    // object, so what its strings and vectors allocated for themselves is released at once.
    void deallocate(T*, size_t) noexcept {}
    template <typename U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena == other.arena;
    }
};

// Walks one graph and makes its packages, levels and records, throwing FormatError for what does
// not fit; callers run it under nrbf::Guarded. Its memo and member tables are indexed by the
// graph's nodes and classes, so a reader belongs to a single graph.
class CatalogueReader {
public:
    CatalogueReader(const Graph& g, CatalogueRead read) : _g(g), _read(read), _made(g.nodes.size(), 0) {}

    // Reads the whole catalogue, whose root must be a list of Package. Null packages are logged
    // and left out, so the result can be shorter than `_size`.
    PackageList Run() {
        const nrbf::Node& root = _g.nodes[_g.root];
        if (root.kind != nrbf::NodeKind::Object || !nrbf::IsListOf(_g.ClassOf(root).name, "Package")) {
            throw FormatError("the root object is " + _g.Describe(_g.root) + ", not a list of Package");
        }
        ObjectView list(_g, _g.root, _g.ClassOf(root).name);
        int32_t size = list.GetInt32("_size");
        auto items = nrbf::ElementsOf(_g, list.Get("_items"), list.At("_items"));
        size_t count = items ? items->size() : 0;
        // The items array may be longer than the list, as a List keeps spare room, so only the
        // first `_size` entries are read. With a null items array the count is 0 and only a size
        // of 0 passes.
        if (size < 0 || static_cast<size_t>(size) > count) {
            throw FormatError(list.Where("_size") + ": " + std::to_string(size) + " packages but " +
                              std::to_string(count) + " items");
        }
        PackageList out;
        out.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            const Value& item = (*items)[static_cast<size_t>(i)];
            if (item.IsNull()) {
                eng::Log::Warning("Catalogue: package " + std::to_string(i) + " is null; it is skipped");
                continue;
            }
            out.push_back(PackageOf(item, nrbf::Place{nullptr, 0, {}, i, "_items"}));
        }
        return out;
    }

    // The levels of a package's member "levels" (`value`, named by `where`).
    std::vector<std::shared_ptr<Level>> LevelsOf(const Value& value, const nrbf::Place& where,
                                                 const std::string& packageKey) {
        std::vector<std::shared_ptr<Level>> out;
        auto levels = nrbf::ElementsOf(_g, value, where);
        if (!levels) return out;
        out.reserve(levels->size());
        for (size_t i = 0; i < levels->size(); ++i) {
            if ((*levels)[i].IsNull()) {
                eng::Log::Warning("Catalogue: level " + std::to_string(i) + " of package \"" + packageKey +
                                  "\" is null; it is skipped");
                continue;
            }
            // The level gets its position in the stream, not in `out`. If level 0 is null, the
            // next one is still checked as level 1 and must carry stage 1.
            auto level = LevelOf((*levels)[i], where.At(static_cast<int64_t>(i)), packageKey, i);
            if (!level) continue;
            // Checked here, at the stream position, also for a level shared with another package:
            // the screens number levels and find the next one by the stage.
            if (_read == CatalogueRead::Checked) {
                if (std::string problem = LevelRangeProblem(*level, i); !problem.empty())
                    throw FormatError("level " + std::to_string(i) + " of package \"" + packageKey +
                                      "\": " + problem);
            }
            out.push_back(std::move(level));
        }
        return out;
    }

private:
    // The enumerators index the member tables declared at the end of the class, so their order
    // must match the names there: kLevels is 4 and "levels" stands at position 4. A member added
    // to one must be added at the same place in the other.
    enum PackageMember { kPackageKey, kName, kDesc, kPackageIsDaily, kLevels, kPackageRecord };
    enum LevelMember {
        kKey,
        kStage,
        kBlocks,
        kFixblocks,
        kWidth,
        kHeight,
        kIndex,
        kIsDaily,
        kIsFake,
        kFakeCount,
        kIsRotate,
        kRotateIndex,
        kLevelRecord
    };

    std::shared_ptr<Package> PackageOf(const Value& v, const nrbf::Place& where) {
        ObjectView o = ObjectView::Of(_g, v, "Package", where);
        // Refers into _made, which is sized once in the constructor, so it stays valid while the
        // levels below write their own entries. The first package made stores 1 and is found again
        // at _madePackages[0].
        uint32_t& made = _made[o.Node()];
        if (made != 0) return _madePackages[made - 1];
        Members m(_g, o, _packageMembers);
        auto p = Make<Package>();
        p->key = m.String(kPackageKey);
        p->name = m.String(kName);
        p->desc = m.String(kDesc);
        p->isDaily = m.Bool(kPackageIsDaily);
        p->levels = LevelsOf(m.Get(kLevels), m.At(kLevels), p->key);
        const Value& record = m.Get(kPackageRecord);
        if (!record.IsNull())
            p->realRecord = Record<Package::Record>(record, m.At(kPackageRecord), _packageRecords);
        _madePackages.push_back(p);
        // Set after the package is complete, and after the push, so the new size is its position
        // plus one.
        made = static_cast<uint32_t>(_madePackages.size());
        return p;
    }

    // Null (logged) for a level with a null piece.
    std::shared_ptr<Level> LevelOf(const Value& v, const nrbf::Place& where, const std::string& packageKey,
                                   size_t at) {
        ObjectView o = ObjectView::Of(_g, v, "Level", where);
        uint32_t& made = _made[o.Node()];
        // A level met again is returned as the same object, whichever package refers to it. The
        // packageKey and position given here serve only the log lines, so they play no part in the
        // reuse.
        if (made != 0) return _madeLevels[made - 1];
        Members m(_g, o, _levelMembers);
        auto l = Make<Level>();
        l->key = m.String(kKey);
        l->stage = m.Int32(kStage);
        if (auto blocks = nrbf::ElementsOf(_g, m.Get(kBlocks), m.At(kBlocks))) {
            l->blocks.reserve(blocks->size());
            for (size_t i = 0; i < blocks->size(); ++i) {
                const Value& piece = (*blocks)[i];
                if (piece.IsNull()) {
                    eng::Log::Warning("Catalogue: piece " + std::to_string(i) + " of level " +
                                      std::to_string(at) + " of package \"" + packageKey +
                                      "\" is null; the level is skipped");
                    // Leaves the level's entry in _made at 0, so a further reference to this level
                    // reads and logs it again and is skipped in the same way.
                    return nullptr;
                }
                auto cells = m.BytesOf(piece, m.At(kBlocks).At(static_cast<int64_t>(i)));
                l->blocks.emplace_back(cells.begin(), cells.end());
            }
        }
        l->fixblocks.assign(m.Bytes(kFixblocks));
        l->width = m.Int32(kWidth);
        l->height = m.Int32(kHeight);
        l->index.assign(m.Bytes(kIndex));
        l->isDaily = m.Bool(kIsDaily);
        l->isFake = m.Bool(kIsFake);
        l->fakeCount = m.Int32(kFakeCount);
        l->isRotate = m.Bool(kIsRotate);
        l->rotateIndex.assign(m.Bytes(kRotateIndex));
        const Value& record = m.Get(kLevelRecord);
        if (!record.IsNull())
            l->realRecord = Record<Level::Record>(record, m.At(kLevelRecord), _levelRecords);
        _madeLevels.push_back(l);
        made = static_cast<uint32_t>(_madeLevels.size());
        return l;
    }

    // Makes or reuses a record of either kind. `made` must be the list for R: both kinds share
    // _made, and the number stored there is a position in that kind's list.
    template <typename R>
    std::shared_ptr<R> Record(const Value& v, const nrbf::Place& where,
                              std::vector<std::shared_ptr<R>>& made) {
        ObjectView o = ObjectView::Of(_g, v, RecordTraits<R>::typeName, where);
        uint32_t& at = _made[o.Node()];
        if (at == 0) {
            made.push_back(Make<R>(ReadRecordObject<R>(_g, o.Node())));
            at = static_cast<uint32_t>(made.size());
        }
        return made[at - 1];
    }

    // Object and reference count come from the arena in one piece. Memory the object's own members
    // allocate does not.
    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        return std::allocate_shared<T>(ArenaAllocator<T>(_arena), std::forward<Args>(args)...);
    }

    const Graph& _g;
    CatalogueRead _read;
    std::shared_ptr<Arena> _arena = std::make_shared<Arena>();
    // By node: 1 + the position in _madePackages, _madeLevels or the records made, 0 for none yet.
    // An object referenced from several places becomes one shared instance.
    std::vector<uint32_t> _made;
    std::vector<std::shared_ptr<Package>> _madePackages;
    std::vector<std::shared_ptr<Level>> _madeLevels;
    MemberTable<6> _packageMembers{{"key", "name", "desc", "isDaily", "levels", "realRecord"}};
    MemberTable<13> _levelMembers{{"key", "stage", "blocks", "fixblocks", "width", "height", "index",
                                   "isDaily", "isFake", "fakeCount", "isRotate", "rotateIndex",
                                   "realRecord"}};
    std::vector<std::shared_ptr<Package::Record>> _packageRecords;
    std::vector<std::shared_ptr<Level::Record>> _levelRecords;
};

// A catalogue kept as its stream, its packages' levels decoded when first used. What the lists
// show (names, descriptions, counts, the first level's mode) and the levels' record keys are read
// at once from the stream's index; a package's levels, with every check, from the records they
// reach alone.
class LazyCatalogue : public LevelSource, public std::enable_shared_from_this<LazyCatalogue> {
public:
    LazyCatalogue(std::shared_ptr<const std::vector<uint8_t>> bytes, nrbf::StreamIndex index)
        : _bytes(std::move(bytes)), _index(std::move(index)) {}

    // The packages, or nullopt when the catalogue is to be read whole: anything but the usual
    // shape (packages or levels met twice, records in the catalogue, strings kept apart, a
    // root that is no list of packages), so that reading says what is wrong or keeps what is shared.
    std::optional<PackageList> Run() {
        auto root = _index.Object(_index.RootId());
        if (!root || !nrbf::IsListOf(root->className, "Package")) return std::nullopt;
        const nrbf::Item* size = root->Find("_size");
        const nrbf::Item* itemsRef = root->Find("_items");
        if (!size || size->kind != nrbf::Item::Kind::Primitive || !itemsRef) return std::nullopt;
        // Stays empty when `_items` is null, so that only a list of size 0 passes the comparison
        // below.
        std::vector<nrbf::Item> items;
        if (itemsRef->kind == nrbf::Item::Kind::Ref) {
            auto read = _index.Elements(itemsRef->id);
            if (!read) return std::nullopt;
            items = std::move(read).Value();
        } else if (itemsRef->kind != nrbf::Item::Kind::Null) {
            return std::nullopt;
        }
        if (size->value < 0 || static_cast<size_t>(size->value) > items.size()) return std::nullopt;
        // Ids of packages and levels together. Each package's levels are decoded by a reader of
        // their own, which could not share an object with another package, so an id met twice
        // sends the catalogue to the whole read.
        std::unordered_set<int32_t> seen;
        PackageList out;
        std::vector<LevelList::Pending> pending;
        for (int64_t i = 0; i < size->value; ++i) {
            const nrbf::Item& item = items[static_cast<size_t>(i)];
            if (item.kind == nrbf::Item::Kind::Null) {
                eng::Log::Warning("Catalogue: package " + std::to_string(i) + " is null; it is skipped");
                continue;
            }
            if (item.kind != nrbf::Item::Kind::Ref || !seen.insert(item.id).second) return std::nullopt;
            auto o = _index.Object(item.id);
            if (!o || o->className != "Package") return std::nullopt;
            auto p = std::make_shared<Package>();
            const nrbf::Item* isDaily = o->Find("isDaily");
            const nrbf::Item* record = o->Find("realRecord");
            const nrbf::Item* levels = o->Find("levels");
            if (!Text(o->Find("key"), p->key) || !Text(o->Find("name"), p->name) ||
                !Text(o->Find("desc"), p->desc) || !isDaily || isDaily->kind != nrbf::Item::Kind::Primitive ||
                !record || record->kind != nrbf::Item::Kind::Null || !levels)
                return std::nullopt;
            p->isDaily = isDaily->value != 0;
            LevelList::Pending stub;
            // The position in _packages, not in the stream, since null packages have no entry. For
            // the items A, null, B, package B gets 1. It is the number later passed to Levels.
            stub.at = static_cast<uint32_t>(_packages.size());
            _packages.push_back({item.id, p->key});
            if (levels->kind == nrbf::Item::Kind::Ref) {
                std::optional<bool> usual = Keys(levels->id, p->key, stub, seen);
                if (!usual) return std::nullopt;
                // A package whose levels cannot be looked at is refused when they are first used.
                if (!*usual) stub = LevelList::Pending{{}, stub.at, 0, false, false, {}};
            } else if (levels->kind != nrbf::Item::Kind::Null) {
                stub = LevelList::Pending{{}, stub.at, 0, false, false, {}};
            }
            pending.push_back(std::move(stub));
            out.push_back(std::move(p));
        }
        // Linked only after every package has passed. Each pending list then shares ownership of
        // this catalogue and so of the stream. There is no cycle, as the catalogue keeps ids and
        // keys of the packages and not the packages.
        auto self = shared_from_this();
        for (size_t i = 0; i < out.size(); ++i) {
            pending[i].source = self;
            out[i]->levels = LevelList(std::move(pending[i]));
        }
        return out;
    }

    // Decodes the levels of one package from the part of the stream its object reaches. Each call
    // makes a new reader with its own arena, so one package's levels do not keep another's memory.
    eng::Result<std::vector<std::shared_ptr<Level>>> Levels(uint32_t at) override {
        if (at >= _packages.size())
            return eng::Fail("no package " + std::to_string(at) + " in the catalogue");
        const PackageAt& p = _packages[at];
        std::string where = "package \"" + p.key + "\": ";
        // Held in a local so that the bytes outlive the graph read from them.
        eng::Result<std::vector<uint8_t>> part = _index.SubStream(p.id);
        if (!part) return part.Failed(where);
        eng::Result<Graph> graph = nrbf::ReadBorrowed(*part);
        if (!graph) return graph.Failed(where);
        eng::Result<std::vector<std::shared_ptr<Level>>> read = nrbf::Guarded([&] {
            const Graph& g = *graph;
            ObjectView o(g, g.root, "Package");
            // Range checks are always on here, whatever mode a whole read would use.
            return CatalogueReader(g, CatalogueRead::Checked)
                .LevelsOf(o.Get("levels"), o.At("levels"), p.key);
        });
        // Some messages already name the package and stay as they are, such as: level 3 of package
        // "easy": stage 5 is not the level's position 3. Others, such as one about a missing
        // member, get the package put in front.
        if (!read && read.Error().find("package \"" + p.key + "\"") == std::string::npos)
            return read.Failed(where);
        return read;
    }

private:
    struct PackageAt {
        int32_t id = 0;
        std::string key;
    };

    // A string member: null reads as empty; false for anything else but a string.
    bool Text(const nrbf::Item* item, std::string& out) const {
        if (!item) return false;
        if (item->kind == nrbf::Item::Kind::Null) return true;
        if (item->kind != nrbf::Item::Kind::Ref) return false;
        // The text is either carried by the item itself or looked up by the id it refers to.
        if (item->isString) {
            out = std::string(item->text);
            return true;
        }
        auto text = _index.String(item->id);
        if (!text) return false;
        out = std::string(*text);
        return true;
    }

    // The count, the first level's mode and the record keys of the levels of array `array`:
    // nullopt when the catalogue is to be read whole (a level met twice or with a record of its
    // own), false when the levels cannot be looked at.
    std::optional<bool> Keys(int32_t array, const std::string& packageKey, LevelList::Pending& stub,
                             std::unordered_set<int32_t>& seen) {
        auto elements = _index.Elements(array);
        if (!elements) return false;
        for (size_t i = 0; i < elements->size(); ++i) {
            const nrbf::Item& v = (*elements)[i];
            if (v.kind == nrbf::Item::Kind::Null) {
                eng::Log::Warning("Catalogue: level " + std::to_string(i) + " of package \"" + packageKey +
                                  "\" is null; it is skipped");
                continue;
            }
            if (v.kind != nrbf::Item::Kind::Ref) return false;
            if (!seen.insert(v.id).second) return std::nullopt;
            auto o = _index.Object(v.id);
            if (!o || o->className != "Level") return false;
            const nrbf::Item* record = o->Find("realRecord");
            // A record means the whole read is needed. A level that lacks the member altogether
            // passes here and is refused when its package is decoded, where Members::Get asks for
            // it.
            if (record && record->kind != nrbf::Item::Kind::Null) return std::nullopt;
            const nrbf::Item* stage = o->Find("stage");
            const nrbf::Item* fake = o->Find("isFake");
            const nrbf::Item* rotate = o->Find("isRotate");
            std::string key;
            // A false here costs only this package: the others stay usable, and the decoding on
            // first use gives the message.
            if (!stage || stage->kind != nrbf::Item::Kind::Primitive || !fake || !rotate ||
                !Text(o->Find("key"), key))
                return false;
            if (stub.count == 0) {
                stub.firstFake = fake->value != 0;
                stub.firstRotate = rotate->value != 0;
            }
            ++stub.count;
            auto s = static_cast<int32_t>(stage->value);
            auto& keys = stub.keys;
            // Joins levels with one key and consecutive stages into a run. Stages 0, 1, 2 under
            // one key become a single entry with firstStage 0 and count 3; a following stage 5
            // starts a new entry. The sum is made in 64 bits because firstStage may be near the
            // Int32 limit.
            if (!keys.empty() && keys.back().key == key &&
                static_cast<int64_t>(keys.back().firstStage) + keys.back().count == s)
                ++keys.back().count;
            else
                keys.push_back({std::move(key), s, 1});
        }
        return true;
    }

    // Not read after construction; it keeps alive the stream the index was built over.
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    nrbf::StreamIndex _index;
    std::vector<PackageAt> _packages;
};

// Builds the graph of a catalogue, adding children before the objects that refer to them. Objects
// are remembered by address, so the packages must stay in place until Run returns. Null references
// to packages or levels throw FormatError.
class CatalogueBuilder {
public:
    // Can be used once per builder, since the finished graph is moved out at the end.
    Graph Run(const PackageList& packages) {
        _library = _g.AddLibrary(std::string(kLibraryName));
        using nrbf::MemberType;
        using nrbf::PrimitiveType;
        nrbf::ClassInfo list;
        // The list is a class of the runtime, so it gets no library of its own; only the element
        // type in its name mentions the library.
        list.name = "System.Collections.Generic.List`1[[Package, " + std::string(kLibraryName) + "]]";
        list.memberNames = {"_items", "_size", "_version"};
        list.memberTypes = {MemberType::Class("Package[]", _library),
                            MemberType::Primitive(PrimitiveType::Int32),
                            MemberType::Primitive(PrimitiveType::Int32)};
        uint32_t listClass = _g.AddClass(std::move(list));

        nrbf::ClassInfo package;
        package.name = "Package";
        package.library = _library;
        package.memberNames = {"key", "name", "desc", "isDaily", "levels", "realRecord"};
        package.memberTypes = {MemberType::String(),
                               MemberType::String(),
                               MemberType::String(),
                               MemberType::Primitive(PrimitiveType::Boolean),
                               MemberType::Class("Level[]", _library),
                               MemberType::Class("Package+Record", _library)};
        _packageClass = _g.AddClass(std::move(package));

        nrbf::ClassInfo level;
        level.name = "Level";
        level.library = _library;
        // Names, types and the values made in LevelNode are matched by position, thirteen of each.
        // A change of order or number has to be made in all three; the same holds for the
        // package's six.
        level.memberNames = {"key",      "stage",       "blocks",    "fixblocks", "width",
                             "height",   "index",       "isDaily",   "isFake",    "fakeCount",
                             "isRotate", "rotateIndex", "realRecord"};
        MemberType bytes = MemberType::PrimitiveArray(PrimitiveType::Byte);
        MemberType boolean = MemberType::Primitive(PrimitiveType::Boolean);
        MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
        level.memberTypes = {MemberType::String(),
                             int32,
                             MemberType::SystemClass("System.Byte[][]"),
                             bytes,
                             int32,
                             int32,
                             bytes,
                             boolean,
                             boolean,
                             int32,
                             boolean,
                             bytes,
                             MemberType::Class("Level+Record", _library)};
        _levelClass = _g.AddClass(std::move(level));

        nrbf::ArrayInfo pieces;
        pieces.kind = nrbf::ArrayKind::Jagged;
        pieces.element = bytes;
        _piecesArray = _g.ArrayType(pieces);

        std::vector<Value> items;
        items.reserve(packages.size());
        for (size_t i = 0; i < packages.size(); ++i) {
            // Reading skips a null package, but writing refuses it, so nothing is dropped from a
            // saved catalogue unnoticed.
            if (!packages[i]) throw FormatError("catalogue: package " + std::to_string(i) + " is null");
            items.push_back(PackageNode(*packages[i]));
        }
        // Taken before the items are moved into the array. The value serves both `_size` and
        // `_version`, and the array has no spare entries.
        auto size = static_cast<int32_t>(items.size());
        Value itemsArray = Value::Ref(_g.AddArray(MemberType::Class("Package", _library), std::move(items)));
        _g.root = _g.AddObject(listClass, {itemsArray, Value::Int32(size), Value::Int32(size)});
        return std::move(_g);
    }

private:
    Value PackageNode(const Package& p) {
        // A map entry not yet written is no reference, which marks the package as new. The
        // reference to the entry survives later insertions, as an unordered_map does not move its
        // elements.
        auto& memo = _packages[&p];
        if (memo.IsRef()) return memo;
        std::vector<Value> levels;
        levels.reserve(p.levels.size());
        for (size_t i = 0; i < p.levels.size(); ++i) {
            // Leaving the level out would shift those after it, and a checked read compares each
            // level's stage with its position.
            if (!p.levels[i]) {
                throw FormatError("catalogue: level " + std::to_string(i) + " of package \"" + p.key +
                                  "\" is null");
            }
            levels.push_back(LevelNode(*p.levels[i]));
        }
        // In the order of the package's memberNames. A text or array that was null when read is
        // empty by now, and is written as an empty object and not as null.
        std::vector<Value> values = {
            String(p.key),
            String(p.name),
            String(p.desc),
            Value::Bool(p.isDaily),
            Value::Ref(_g.AddArray(nrbf::MemberType::Class("Level", _library), std::move(levels))),
            RecordNode(p.realRecord.get()),
        };
        memo = Value::Ref(_g.AddObject(_packageClass, std::move(values)));
        return memo;
    }

    Value LevelNode(const Level& l) {
        auto& memo = _levels[&l];
        if (memo.IsRef()) return memo;
        std::vector<Value> pieces;
        pieces.reserve(l.blocks.size());
        for (const ByteArray& b : l.blocks) pieces.push_back(Value::Ref(_g.AddBytes(b)));
        uint32_t blocks =
            _g.AddArray(nrbf::MemberType::PrimitiveArray(nrbf::PrimitiveType::Byte), std::move(pieces));
        // AddArray describes the array by its element type alone. Its type is replaced here by the
        // jagged one registered in Run, so that the pieces are written as an array of arrays.
        _g.nodes[blocks].info = _piecesArray;
        std::vector<Value> values = {
            String(l.key),
            Value::Int32(l.stage),
            Value::Ref(blocks),
            Value::Ref(_g.AddBytes(l.fixblocks)),
            Value::Int32(l.width),
            Value::Int32(l.height),
            Value::Ref(_g.AddBytes(l.index)),
            Value::Bool(l.isDaily),
            Value::Bool(l.isFake),
            Value::Int32(l.fakeCount),
            Value::Bool(l.isRotate),
            Value::Ref(_g.AddBytes(l.rotateIndex)),
            RecordNode(l.realRecord.get()),
        };
        memo = Value::Ref(_g.AddObject(_levelClass, std::move(values)));
        return memo;
    }

    // A null record is written as null. Package and level records share one map, keyed by plain
    // address, which serves both because two live records never have the same address.
    template <typename R>
    Value RecordNode(const R* record) {
        if (record == nullptr) return Value::Null();
        auto& memo = _records[record];
        if (!memo.IsRef()) memo = Value::Ref(AddRecordObject(_g, *record, _library));
        return memo;
    }

    Value String(const std::string& s) { return Value::Ref(_g.AddString(s)); }

    Graph _g;
    int32_t _library = 0;
    uint32_t _packageClass = 0;
    uint32_t _levelClass = 0;
    uint32_t _piecesArray = 0;
    std::unordered_map<const Package*, Value> _packages;
    std::unordered_map<const Level*, Value> _levels;
    std::unordered_map<const void*, Value> _records;
};

}  // namespace

// Here beside the catalogue that gives the levels (the stream's fuzzer takes this file alone).
void LevelList::DecodePending() const {
    // Taken out first, so the list is no longer pending whichever way the read ends, and a failed
    // decoding is not tried again. The local keeps the source alive during the call and gives up
    // this list's share of it on return. Precondition: _pending is set.
    std::unique_ptr<Pending> pending = std::move(_pending);
    eng::Result<Items> read = pending->source->Levels(pending->at);
    if (read) {
        _items = std::move(read).Value();
        return;
    }
    // The error is kept with the list, so a refused package can be told from one that has no
    // levels.
    _damage = read.Error();
    eng::Log::Error("Catalogue: " + _damage + "; the package is refused");
}

// Says what is wrong with a level's numbers, or returns an empty string when they fit. The order
// of the checks matters: later ones rely on the cell count and on there being at least one piece.
std::string LevelRangeProblem(const Level& level, size_t position) {
    auto n = [](auto v) { return std::to_string(v); };
    // A negative stage is refused before the cast, which would turn it into a huge position.
    if (level.stage < 0 || static_cast<uint64_t>(level.stage) != position)
        return "stage " + n(level.stage) + " is not the level's position " + n(position);
    if (level.width < 1 || level.width > kMaxCells) return "width " + n(level.width) + " is not 1 to 256";
    if (level.height < 1 || level.height > kMaxCells) return "height " + n(level.height) + " is not 1 to 256";
    // Both are at most 256 here, so the product cannot overflow.
    const size_t cells = static_cast<size_t>(level.width) * static_cast<size_t>(level.height);
    // Each side may reach 256, but not both: 16 x 16 is 256 cells and passes, while 32 x 16 is 512
    // and is refused.
    if (cells > kMaxCells)
        return "width x height " + n(level.width) + " x " + n(level.height) + " is " + n(cells) +
               " cells, more than 256";
    const size_t pieces = level.blocks.size();
    if (pieces < 1 || pieces > static_cast<size_t>(BoardModel::kMaxPieces))
        return "blocks has " + n(pieces) + " pieces, not 1 to " + n(BoardModel::kMaxPieces);
    for (size_t i = 0; i < pieces; ++i) {
        if (level.blocks[i].empty() || level.blocks[i].size() > cells)
            return "blocks[" + n(i) + "] has " + n(level.blocks[i].size()) + " cells, not 1 to the board's " +
                   n(cells);
    }
    if (level.fixblocks.size() > cells)
        return "fixblocks has " + n(level.fixblocks.size()) + " cells, more than the board's " + n(cells);
    if (level.index.size() != pieces)
        return "index has length " + n(level.index.size()) + ", not the number of pieces (" + n(pieces) + ")";
    // The length matters only for a level that rotates; otherwise rotateIndex may have any length,
    // also none.
    if (level.isRotate && level.rotateIndex.size() != pieces)
        return "rotateIndex has length " + n(level.rotateIndex.size()) + ", not the number of pieces (" +
               n(pieces) + ")";
    // With 5 pieces, fakeCount may be 0 to 4. The piece check above guarantees at least one piece,
    // so pieces - 1 in the message cannot wrap around.
    if (level.isFake && (level.fakeCount < 0 || static_cast<size_t>(level.fakeCount) >= pieces))
        return "fakeCount " + n(level.fakeCount) + " is not 0 to " + n(pieces - 1) +
               " (one below the pieces)";
    return {};
}

eng::Result<PackageList> ReadCatalogue(const Graph& graph, CatalogueRead read) {
    // Checked before the reader starts, because Run indexes the nodes with the root straight away.
    if (graph.root >= graph.nodes.size()) return eng::Fail("the graph has no root object");
    return nrbf::Guarded([&] { return CatalogueReader(graph, read).Run(); });
}

// The graph lives only for this call, while `bytes` must stay valid throughout it.
eng::Result<PackageList> ReadCatalogue(std::span<const uint8_t> bytes, CatalogueRead read) {
    eng::Result<Graph> graph = nrbf::ReadBorrowed(bytes);
    if (!graph) return graph.Failed();
    return ReadCatalogue(*graph, read);
}

// Takes shared ownership of the stream because the packages may need it long after this returns.
// Damage inside one package's levels may then show only when they are first used, not in this
// result.
eng::Result<PackageList> ReadCatalogueLazily(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes) return eng::Fail("no catalogue");
    std::span<const uint8_t> view(*bytes);
    eng::Result<nrbf::StreamIndex> index = nrbf::StreamIndex::Build(view);
    // What the index cannot follow the whole read says, or reads.
    if (!index) return ReadCatalogue(view);
    auto catalogue = std::make_shared<LazyCatalogue>(bytes, std::move(index).Value());
    std::optional<PackageList> lazy = catalogue->Run();
    // An empty list is a valid answer and is returned as such; only nullopt leads to the whole
    // read.
    if (lazy) return std::move(*lazy);
    return ReadCatalogue(view);
}

eng::Result<Graph> CatalogueGraph(const PackageList& packages) {
    return nrbf::Guarded([&] { return CatalogueBuilder().Run(packages); });
}

// A failure to build the graph, such as a null level, is passed on before anything is written.
eng::Result<std::vector<uint8_t>> WriteCatalogue(const PackageList& packages) {
    eng::Result<Graph> graph = CatalogueGraph(packages);
    if (!graph) return graph.Failed();
    return nrbf::Write(*graph);
}

}  // namespace zellora
