#include "tools/levels/EditorCommands.h"

#include <iostream>

#include "editor/LevelCommands.h"

namespace zellora::tools {

namespace {
CatalogueCodec Codec() { return CatalogueFileCodec(); }

int Generate(const std::vector<std::string>& args) { return RunGenerate(args, std::cout, std::cerr); }
int Info(const std::vector<std::string>& args) { return RunInfo(args, std::cout, std::cerr); }
int Check(const std::vector<std::string>& args) { return RunCheck(args, Codec(), std::cout, std::cerr); }
int BuildCatalogue(const std::vector<std::string>& args) {
    return RunBuildCatalogue(args, Codec(), std::cout, std::cerr);
}
}  // namespace

const std::vector<EditorSubcommand>& EditorSubcommands() {
    static const std::vector<EditorSubcommand> table = {
        {"generate", "make random levels into a package text file", Generate},
        {"info", "set a package's display name and description", Info},
        {"check", "validate and solve every level of package files or catalogues", Check},
        {"build-catalogue", "turn package text folders into the catalogue resources", BuildCatalogue},
    };
    return table;
}

}  // namespace zellora::tools
