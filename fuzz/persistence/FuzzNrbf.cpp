// Any bytes: the reader gives a graph or a failure that says why; a graph prints, writes and reads
// back, and the catalogue and record mappings either read it or refuse it with a message. Nothing
// here catches: every entry point reports its failure as a result.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/CatalogueStream.h"
#include "persistence/GameInfoManager.h"
#include "persistence/InventoryItem.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zellora::nrbf;
    // Read by parts, a catalogue gives packages whose levels each decode or are refused with a
    // message; a whole checked read that succeeds gives the same levels.
    auto lazy = zellora::ReadCatalogueLazily(std::make_shared<const std::vector<uint8_t>>(data, data + size));
    if (!lazy && lazy.Error().empty()) __builtin_trap();
    if (lazy) {
        auto whole = zellora::ReadCatalogue(std::span(data, size));
        for (size_t i = 0; i < lazy->size(); ++i) {
            zellora::LevelList& levels = (*lazy)[i]->levels;
            size_t decoded = levels.All().size();
            if (levels.All().empty() && levels.Damage().empty() && whole && !(*whole)[i]->levels.empty())
                __builtin_trap();
            if (whole && (whole->size() != lazy->size() || (*whole)[i]->levels.size() != decoded))
                __builtin_trap();
        }
    }
    auto graph = Read(std::span(data, size));
    if (!graph) {
        if (graph.Error().empty()) __builtin_trap();
        return 0;
    }
    // Cycles have no JSON form; the graph itself is still sound.
    eng::Result<std::string> json = ToCanonicalJson(*graph);
    if (!json && json.Error().empty()) __builtin_trap();
    if (auto written = Write(*graph)) {
        auto again = Read(*written);
        if (json && again && ToCanonicalJson(*again).ValueOr("") != *json) __builtin_trap();
    }
    // Read as stored or checked, a catalogue writes and reads back with as many packages (a checked
    // read back may refuse it: a level after a left-out one is no longer at its stage's position).
    for (auto read : {zellora::CatalogueRead::AsStored, zellora::CatalogueRead::Checked}) {
        auto packages = zellora::ReadCatalogue(*graph, read);
        if (!packages) {
            if (packages.Error().empty()) __builtin_trap();
            continue;
        }
        if (auto bytes = zellora::WriteCatalogue(*packages)) {
            auto back = zellora::ReadCatalogue(*bytes, read);
            if (back && back->size() != packages->size()) __builtin_trap();
        }
    }
    if (auto item = zellora::RecordFromGraph<zellora::InventoryItem>(*graph); !item && item.Error().empty())
        __builtin_trap();
    if (auto record = zellora::RecordFromGraph<zellora::Level::Record>(*graph);
        !record && record.Error().empty())
        __builtin_trap();
    return 0;
}
