// The designer subcommands: generate, info, check and build-catalogue. Their logic and their
// options tables live in the editor library; these entries only pass the arguments on.
#include <ostream>

#include "editor/LevelCommands.h"
#include "tools/levels/Command.h"

namespace zellora::tools {

std::vector<Command> EditorCommands() {
    return {
        {"generate", GenerateCommandLine, RunGenerate},
        {"info", InfoCommandLine, RunInfo},
        {"check", CheckCommandLine,
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return RunCheck(args, CatalogueFileCodec(), out, err);
         }},
        {"build-catalogue", BuildCatalogueCommandLine,
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return RunBuildCatalogue(args, CatalogueFileCodec(), out, err);
         }},
    };
}

}  // namespace zellora::tools
