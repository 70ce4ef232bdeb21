#include "tools/levels/Command.h"

namespace zellora::tools {

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (auto group : {CatalogueCommands, EditorCommands}) {
        for (const Command& c : group()) all.push_back(c);
    }
    return all;
}

}  // namespace zellora::tools
