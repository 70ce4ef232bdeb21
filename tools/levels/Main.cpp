// zellora-levels: level designers' tools over catalogue resources and record files.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

// Defaults to stderr for the wrong-usage paths; PrintHelp passes stdout, since there the text is
// the result that was asked for.
void PrintUsage(const std::vector<zellora::tools::Command>& commands, std::FILE* to = stderr) {
    std::fprintf(to, "usage: zellora-levels COMMAND ARGUMENTS...\n");
    for (const auto& c : commands) std::fprintf(to, "       zellora-levels %s %s\n", c.name, c.arguments);
}

void PrintHelp(const std::vector<zellora::tools::Command>& commands) {
    PrintUsage(commands, stdout);
    std::printf(
        "The level designers' tools over package text files, catalogue resources and record files.\n\n"
        "Commands:\n");
    // Names are padded to 16 columns so the summaries line up; "build-catalogue", with 15
    // characters, still fits.
    for (const auto& c : commands) std::printf("  %-16s %s\n", c.name, c.summary);
    std::printf(
        "\nOptions:\n"
        "  --help           show this help and exit (after a command: that command's usage)\n"
        "  --version        show the version and exit\n");
}

// Compares whole arguments at any position, so "--help" matches as the third argument but
// "--help=x" does not.
bool Asks(const std::vector<std::string>& args, const char* option) {
    for (const std::string& a : args)
        if (a == option) return true;
    return false;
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
    // argc is at least 2 here, so the range is valid, and a command given alone yields an empty
    // list.
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands) {
        if (name != c.name) continue;
        // Comes before the count check, so a command's help can be shown without the arguments it
        // requires.
        if (Asks(args, "--help")) {
            std::printf("usage: zellora-levels %s %s\n%s\n", c.name, c.arguments, c.summary);
            return kOk;
        }
        if (args.size() < c.least || args.size() > c.most) {
            // Limits of 1 and 1 give "1", 1 and 3 give "1 to 3", and 1 with the default `most`
            // gives "1 or more".
            std::string expected = std::to_string(c.least);
            if (c.most != c.least)
                expected += c.most == std::numeric_limits<size_t>::max() ? " or more"
                                                                         : " to " + std::to_string(c.most);
            std::fprintf(stderr, "zellora-levels: %s: expected %s argument%s, got %zu\n", c.name,
                         expected.c_str(), c.most == 1 ? "" : "s", args.size());
            std::fprintf(stderr, "usage: zellora-levels %s %s\n", c.name, c.arguments);
            return kUsage;
        }
        eng::Result<int> status = c.run(args);
        if (!status) {
            std::fprintf(stderr, "zellora-levels: error: %s\n", status.Error().c_str());
            return kFailed;
        }
        // A command that went through UsageFailure has already printed its message, so just the
        // usage line is added before the status is returned.
        if (*status == kUsage) std::fprintf(stderr, "usage: zellora-levels %s %s\n", c.name, c.arguments);
        return *status;
    }
    // Searching backwards from position 0 can match only at the start, so this tests for a leading
    // dash.
    if (name.rfind("-", 0) == 0)
        std::fprintf(stderr, "zellora-levels: unknown option %s\n", name.c_str());
    else
        std::fprintf(stderr, "zellora-levels: unknown command \"%s\"\n", name.c_str());
    PrintUsage(commands);
    return kUsage;
}
