// zellora-levels: level designers' tools over catalogue resources and record files.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

// Each usage line stands alone, "Usage:" then "or:", the form the manual page's maker reads as
// the synopsis, one line per command; each command's line is its table's synopsis.
void PrintUsage(const std::vector<zellora::tools::Command>& commands, std::FILE* to = stderr) {
    std::fprintf(to, "Usage: zellora-levels COMMAND ARGUMENTS...\n");
    for (const auto& c : commands)
        std::fprintf(to, "   or: zellora-levels %s %s\n", c.name, c.table().Synopsis().c_str());
}

void PrintHelp(const std::vector<zellora::tools::Command>& commands) {
    PrintUsage(commands, stdout);
    std::printf(
        "The level designers' tools over package text files, catalogue resources and record files.\n\n"
        "Commands:\n");
    for (const auto& c : commands) std::printf("  %-16s %s\n", c.name, c.table().Summary().c_str());
    std::printf(
        "\nOptions:\n"
        "  --help           show this help and exit (after a command: that command's options)\n"
        "  --version        show the version and exit\n");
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
    if (name == "--help") {
        PrintHelp(commands);
        return kOk;
    }
    if (name == "--version") {
        std::printf("zellora-levels %s\n", ZELLORA_VERSION);
        return kOk;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands) {
        if (name != c.name) continue;
        int status = c.run(args, std::cout, std::cerr);
        std::cout.flush();
        return status;
    }
    if (name.rfind("-", 0) == 0)
        std::fprintf(stderr, "zellora-levels: unknown option %s\n", name.c_str());
    else
        std::fprintf(stderr, "zellora-levels: unknown command \"%s\"\n", name.c_str());
    PrintUsage(commands);
    return kUsage;
}
