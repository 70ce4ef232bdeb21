// The designer subcommands: generate, info, check and build-catalogue. Their logic lives in the
// editor library; these entries only pass the arguments on.
#include <iostream>

#include "editor/LevelCommands.h"
#include "tools/levels/Command.h"

namespace zellora::tools {

namespace {
eng::Result<int> Generate(const std::vector<std::string>& args) {
    return RunGenerate(args, std::cout, std::cerr);
}
eng::Result<int> Info(const std::vector<std::string>& args) {
    return RunInfo(args, std::cout, std::cerr);
}
eng::Result<int> Check(const std::vector<std::string>& args) {
    return RunCheck(args, CatalogueFileCodec(), std::cout, std::cerr);
}
eng::Result<int> BuildCatalogue(const std::vector<std::string>& args) {
    return RunBuildCatalogue(args, CatalogueFileCodec(), std::cout, std::cerr);
}
}  // namespace

std::vector<Command> EditorCommands() {
    return {
        {"generate",
         "--package NAME [--count N] [--width MIN:MAX] [--height MIN:MAX] [--tiles MIN:MAX] "
         "[--holes MIN:MAX] [--pieces N] [--repeat N] [--fake N] [--rotate] [--board FILE] "
         "[--at POSITION] [--seed S] [--unique] [--workdir DIR]",
         "make random levels into the package text file Assets/LevelData/Level/NAME.txt, after its last "
         "level, or from POSITION on with --at (counted from 1, as the editor page counts; it counted "
         "from 0 before); --unique: only levels with exactly one solution",
         Generate},
        {"info", "--package NAME [--name TEXT] [--desc TEXT] [--workdir DIR]",
         "set a package's display name, its description or both (what is not given stays as it was)",
         Info},
        {"check", "[--limit N] [--unique] [--strict] FILE...",
         "check and solve every level of package text files or catalogue resources; marks levels that are "
         "not unique (--unique: and fails on them) and says what a designer should look at: levels of "
         "another mode than the package's first, two levels of one tiling, decoys shaped as a real piece "
         "(--strict: any finding, problem or level not unique fails)",
         Check},
        {"build-catalogue", "--normal DIR --daily DIR --out DIR",
         "write OUT/level and OUT/dailylevel from folders of package text files", BuildCatalogue},
    };
}

}  // namespace zellora::tools
