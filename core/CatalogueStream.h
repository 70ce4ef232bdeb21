#pragma once
// Catalogues and progress records as binary object streams. A catalogue's root is a generic list
// of Package (members _items, _size, _version); classes are matched by name, whatever library the
// stream names, and one object referenced from several places stays one shared instance.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/Level.h"
#include "engine/Result.h"
#include "persistence/RecordFormat.h"
#include "persistence/nrbf/Graph.h"

namespace zellora {

template <>
struct RecordTraits<Level::Record> {
    static constexpr std::string_view typeName = "Level+Record";
    template <typename V, typename R>
    static void Fields(V& v, R& r) {
        v.Bool("isClear", r.isClear);
        v.Bool("isLock", r.isLock);
    }
};

template <>
struct RecordTraits<Package::Record> {
    static constexpr std::string_view typeName = "Package+Record";
    template <typename V, typename R>
    static void Fields(V& v, R& r) {
        v.Bool("isClear", r.isClear);
        v.Bool("isDailyRecive", r.isDailyReceived);
        v.Bool("isLock", r.isLock);
    }
};

// Fails, naming what and where, for a stream or graph that is not a catalogue. Null strings and
// arrays read as empty ones. A null package or level entry, or a level with a null piece, is left
// out with one logged line, so the rest of the catalogue still plays.
eng::Result<PackageList> ReadCatalogue(const nrbf::Graph& graph);
eng::Result<PackageList> ReadCatalogue(std::span<const uint8_t> bytes);

// The graph and the stream of a catalogue, in our library. Fails for a null package or level entry.
eng::Result<nrbf::Graph> CatalogueGraph(const PackageList& packages);
eng::Result<std::vector<uint8_t>> WriteCatalogue(const PackageList& packages);

}  // namespace zellora
