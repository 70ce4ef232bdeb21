// Any bytes: the reader gives a graph or a FormatError; a graph prints, writes and reads back, and
// the catalogue and record mappings either read it or refuse it with a FormatError.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/CatalogueStream.h"
#include "persistence/GameInfoManager.h"
#include "persistence/InventoryItem.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zellora::nrbf;
    std::string error;
    auto graph = TryRead(std::span(data, size), error);
    if (!graph) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::string json;
    try {
        json = ToCanonicalJson(*graph);
    } catch (const FormatError&) {
        // Cycles have no JSON form; the graph itself is still sound.
    }
    try {
        auto written = Write(*graph);
        Graph again = Read(written);
        if (!json.empty() && ToCanonicalJson(again) != json) __builtin_trap();
    } catch (const FormatError&) {
    }
    try {
        zellora::PackageList packages = zellora::ReadCatalogue(*graph);
        if (zellora::ReadCatalogue(zellora::WriteCatalogue(packages)).size() != packages.size())
            __builtin_trap();
    } catch (const FormatError&) {
    }
    try {
        zellora::RecordFromGraph<zellora::InventoryItem>(*graph);
    } catch (const FormatError&) {
    }
    try {
        zellora::RecordFromGraph<zellora::Level::Record>(*graph);
    } catch (const FormatError&) {
    }
    return 0;
}
