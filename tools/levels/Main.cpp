// zellora-levels: level designers' tools over catalogue resources and record files.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

void PrintUsage(const std::vector<zellora::tools::Command>& commands) {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : commands) {
        std::fprintf(stderr, "  zellora-levels %s %s\n      %s\n", c.name, c.arguments, c.summary);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zellora::tools;
    std::vector<Command> commands = AllCommands();
    if (argc < 2) {
        PrintUsage(commands);
        return kUsage;
    }
    std::string name = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands) {
        if (name != c.name) continue;
        try {
            return c.run(args);
        } catch (const UsageError& e) {
            std::fprintf(stderr, "zellora-levels: %s\nusage: zellora-levels %s %s\n", e.message.c_str(),
                         c.name, c.arguments);
            return kUsage;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zellora-levels: error: %s\n", e.what());
            return kFailed;
        }
    }
    std::fprintf(stderr, "zellora-levels: unknown command \"%s\"\n", name.c_str());
    PrintUsage(commands);
    return kUsage;
}
