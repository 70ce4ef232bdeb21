#pragma once
// The designer commands of `zellora-levels`: generate, check and build-catalogue. Each takes its
// arguments (without the command name) and returns the exit status; the program only dispatches.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Level.h"

namespace zellora {

// The binary catalogue form, supplied by the program so the editor does not depend on it.
struct CatalogueCodec {
    std::function<bool(const std::vector<uint8_t>& bytes, PackageList& out, std::string& error)> decode;
    std::function<bool(const PackageList& packages, std::vector<uint8_t>& bytes, std::string& error)> encode;
};

// The catalogue resources' binary stream (the game's own catalogue reader and writer).
CatalogueCodec CatalogueFileCodec();

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Sets a package's display name and description (the editor's info update).
int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
             std::ostream& err);
int RunBuildCatalogue(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
                      std::ostream& err);

// The package text files of a content folder (DIR/*.txt, or DIR/Assets/LevelData/Level/*.txt when
// that folder exists), read in file-name order.
bool ReadPackageFolder(const std::string& dir, PackageList& out, std::string& error);

extern const char* const kGenerateUsage;
extern const char* const kCheckUsage;
extern const char* const kInfoUsage;
extern const char* const kBuildCatalogueUsage;

}  // namespace zellora
