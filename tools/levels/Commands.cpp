#include "tools/levels/Command.h"

#include <cstdio>

namespace zellora::tools {

int UsageFailure(const std::string& message) {
    std::fprintf(stderr, "zellora-levels: %s\n", message.c_str());
    return kUsage;
}

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (auto group : {CatalogueCommands, EditorCommands, EndlessCommands}) {
        for (const Command& c : group()) all.push_back(c);
    }
    return all;
}

}  // namespace zellora::tools
