#pragma once
// Catalogues and progress records as binary object streams. A catalogue's root is a generic list
// of Package (members _items, _size, _version); classes are matched by name, whatever library the
// stream names, and one object referenced from several places stays one shared instance.
#include <cstdint>
#include <memory>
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

// What the reader vouches for besides the format. The game reads Checked: every level's stage is
// its position in its package's levels (from 0), and every size is in range: a board of 1 to 256
// cells, 1 to 18 pieces of 1 to the board's cells each, at most the board's cells fixed, one tray
// slot in `index` (and in `rotateIndex` on a Rotate level) per piece, decoys from 0 to one below the
// pieces on a Fake level. A catalogue breaking one is refused with a message naming the package,
// the level and the field. AsStored reads whatever the format holds (the designers' dump, the
// reference streams of the format).
enum class CatalogueRead { Checked, AsStored };

// Fails, naming what and where, for a stream or graph that is not a catalogue. Null strings and
// arrays read as empty ones. A null package or level entry, or a level with a null piece, is left
// out with one logged line, so the rest of the catalogue still plays; the levels after it keep
// their stages.
eng::Result<PackageList> ReadCatalogue(const nrbf::Graph& graph, CatalogueRead read = CatalogueRead::Checked);
eng::Result<PackageList> ReadCatalogue(std::span<const uint8_t> bytes,
                                       CatalogueRead read = CatalogueRead::Checked);

// As ReadCatalogue, Checked, keeping the stream: each package's levels are decoded on their first
// use (LevelList), its names, counts, first level's mode and record keys now. A fault of a level is
// found then and refuses its package alone. Packages or levels met twice, or levels with records of
// their own, have the catalogue read whole instead.
eng::Result<PackageList> ReadCatalogueLazily(std::shared_ptr<const std::vector<uint8_t>> bytes);

// The first value of `level` (the level at `position` of its package) out of the ranges above, as
// "FIELD VALUE is not ..."; empty when all are in range.
std::string LevelRangeProblem(const Level& level, size_t position);

// The graph and the stream of a catalogue, in our library. Fails for a null package or level entry.
eng::Result<nrbf::Graph> CatalogueGraph(const PackageList& packages);
eng::Result<std::vector<uint8_t>> WriteCatalogue(const PackageList& packages);

}  // namespace zellora
