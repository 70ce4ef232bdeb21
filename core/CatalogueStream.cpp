#include "core/CatalogueStream.h"

#include <string>
#include <unordered_map>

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

class CatalogueReader {
public:
    explicit CatalogueReader(const Graph& g) : _g(g), _packages(g.nodes.size()), _levels(g.nodes.size()) {}

    PackageList Run() {
        const nrbf::Node& root = _g.nodes[_g.root];
        if (root.kind != nrbf::NodeKind::Object || !nrbf::IsListOf(_g.ClassOf(root).name, "Package")) {
            throw FormatError("the root object is " + _g.Describe(_g.root) + ", not a list of Package");
        }
        ObjectView list(_g, _g.root, _g.ClassOf(root).name);
        int32_t size = list.GetInt32("_size");
        auto items = nrbf::ElementsOf(_g, list.Get("_items"), list.At("_items"));
        size_t count = items ? items->size() : 0;
        if (size < 0 || static_cast<size_t>(size) > count) {
            throw FormatError(list.Where("_size") + ": " + std::to_string(size) + " packages but " +
                              std::to_string(count) + " items");
        }
        PackageList out;
        out.reserve(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            out.push_back(
                PackageOf((*items)[static_cast<size_t>(i)], nrbf::Place{nullptr, 0, {}, i, "_items"}));
        }
        return out;
    }

private:
    std::shared_ptr<Package> PackageOf(const Value& v, const nrbf::Place& where) {
        ObjectView o = ObjectView::Of(_g, v, "Package", where);
        auto& memo = _packages[o.Node()];
        if (memo) return memo;
        auto p = std::make_shared<Package>();
        p->key = o.GetString("key").value_or("");
        p->name = o.GetString("name").value_or("");
        p->desc = o.GetString("desc").value_or("");
        p->isDaily = o.GetBool("isDaily");
        if (auto levels = nrbf::ElementsOf(_g, o.Get("levels"), o.At("levels"))) {
            p->levels.reserve(levels->size());
            for (size_t i = 0; i < levels->size(); ++i) {
                p->levels.push_back(LevelOf((*levels)[i], o.At("levels").At(static_cast<int64_t>(i))));
            }
        }
        const Value& record = o.Get("realRecord");
        if (!record.IsNull())
            p->realRecord = Record<Package::Record>(record, o.At("realRecord"), _packageRecords);
        memo = p;
        return p;
    }

    std::shared_ptr<Level> LevelOf(const Value& v, const nrbf::Place& where) {
        ObjectView o = ObjectView::Of(_g, v, "Level", where);
        auto& memo = _levels[o.Node()];
        if (memo) return memo;
        auto l = std::make_shared<Level>();
        l->key = o.GetString("key").value_or("");
        l->stage = o.GetInt32("stage");
        if (auto blocks = nrbf::ElementsOf(_g, o.Get("blocks"), o.At("blocks"))) {
            l->blocks.reserve(blocks->size());
            for (size_t i = 0; i < blocks->size(); ++i) {
                nrbf::Place at = o.At("blocks").At(static_cast<int64_t>(i));
                auto piece = nrbf::BytesOf(_g, (*blocks)[i], at);
                if (!piece) throw FormatError(at.Text() + ": a null piece");
                l->blocks.push_back(std::move(*piece));
            }
        }
        l->fixblocks = o.GetBytes("fixblocks").value_or(ByteArray());
        l->width = o.GetInt32("width");
        l->height = o.GetInt32("height");
        l->index = o.GetBytes("index").value_or(ByteArray());
        l->isDaily = o.GetBool("isDaily");
        l->isFake = o.GetBool("isFake");
        l->fakeCount = o.GetInt32("fakeCount");
        l->isRotate = o.GetBool("isRotate");
        l->rotateIndex = o.GetBytes("rotateIndex").value_or(ByteArray());
        const Value& record = o.Get("realRecord");
        if (!record.IsNull())
            l->realRecord = Record<Level::Record>(record, o.At("realRecord"), _levelRecords);
        memo = l;
        return l;
    }

    template <typename R>
    std::shared_ptr<R> Record(const Value& v, const nrbf::Place& where,
                              std::unordered_map<uint32_t, std::shared_ptr<R>>& memo) {
        ObjectView o = ObjectView::Of(_g, v, RecordTraits<R>::typeName, where);
        auto& held = memo[o.Node()];
        if (!held) held = std::make_shared<R>(RecordFromGraph<R>(_g, o.Node()));
        return held;
    }

    const Graph& _g;
    // By node: an object referenced from several places becomes one shared instance.
    std::vector<std::shared_ptr<Package>> _packages;
    std::vector<std::shared_ptr<Level>> _levels;
    std::unordered_map<uint32_t, std::shared_ptr<Package::Record>> _packageRecords;
    std::unordered_map<uint32_t, std::shared_ptr<Level::Record>> _levelRecords;
};

class CatalogueBuilder {
public:
    Graph Run(const PackageList& packages) {
        _library = _g.AddLibrary(std::string(kLibraryName));
        using nrbf::MemberType;
        using nrbf::PrimitiveType;
        nrbf::ClassInfo list;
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
            if (!packages[i]) throw FormatError("catalogue: package " + std::to_string(i) + " is null");
            items.push_back(PackageNode(*packages[i]));
        }
        auto size = static_cast<int32_t>(items.size());
        Value itemsArray = Value::Ref(_g.AddArray(MemberType::Class("Package", _library), std::move(items)));
        _g.root = _g.AddObject(listClass, {itemsArray, Value::Int32(size), Value::Int32(size)});
        return std::move(_g);
    }

private:
    Value PackageNode(const Package& p) {
        auto& memo = _packages[&p];
        if (memo.IsRef()) return memo;
        std::vector<Value> levels;
        levels.reserve(p.levels.size());
        for (size_t i = 0; i < p.levels.size(); ++i) {
            if (!p.levels[i]) {
                throw FormatError("catalogue: level " + std::to_string(i) + " of package \"" + p.key +
                                  "\" is null");
            }
            levels.push_back(LevelNode(*p.levels[i]));
        }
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

PackageList ReadCatalogue(const Graph& graph) {
    return CatalogueReader(graph).Run();
}

PackageList ReadCatalogue(std::span<const uint8_t> bytes) {
    return ReadCatalogue(nrbf::Read(bytes));
}

Graph CatalogueGraph(const PackageList& packages) {
    return CatalogueBuilder().Run(packages);
}

std::vector<uint8_t> WriteCatalogue(const PackageList& packages) {
    return nrbf::Write(CatalogueGraph(packages));
}

}  // namespace zellora
