/*
 * Joins the groups' entries into one table, catalogue first, then editor, then endless; the help
 * lists them in that order.
 */
#include "tools/levels/Command.h"

namespace zellora::tools {

std::string CommandProgram(const std::string& name) {
    return "zellora-levels " + name;
}

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (auto group : {CatalogueCommands, EditorCommands, EndlessCommands}) {
        for (const Command& c : group()) all.push_back(c);
    }
    return all;
}

}  // namespace zellora::tools
