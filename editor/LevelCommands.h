#pragma once
// The designer commands of `zellora-levels`: generate, info, check and build-catalogue. Each takes
// its arguments (without the command name) and returns the exit status. Each parses them with its
// options table, which gives its --help and says a wrong argument as one line naming the command
// and the option, then the command's usage, status 2.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/Level.h"
#include "engine/CommandLine.h"
#include "engine/Result.h"

namespace zellora {

// The binary catalogue form, supplied by the program so the editor does not depend on it.
struct CatalogueCodec {
    std::function<eng::Result<PackageList>(const std::vector<uint8_t>& bytes)> decode;
    std::function<eng::Result<std::vector<uint8_t>>(const PackageList& packages)> encode;
};

// The catalogue resources' binary stream (the game's own catalogue reader and writer).
CatalogueCodec CatalogueFileCodec();

// The commands' options tables, for the program's help (their usage lines and summaries).
eng::CommandLine GenerateCommandLine();
eng::CommandLine InfoCommandLine();
eng::CommandLine CheckCommandLine();
eng::CommandLine BuildCatalogueCommandLine();

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Sets a package's display name, its description or both (the editor's info update); a field whose
// option is not given keeps what the file holds.
int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheck(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
             std::ostream& err);
int RunBuildCatalogue(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
                      std::ostream& err);

// The package text files of a content folder (DIR/*.txt, or DIR/Assets/LevelData/Level/*.txt when
// that folder exists), read in file-name order.
eng::Result<PackageList> ReadPackageFolder(const std::string& dir);

}  // namespace zellora
