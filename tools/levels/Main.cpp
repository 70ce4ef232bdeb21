// zellora-levels: level designers' tools over catalogue resources and record files.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tools/levels/Command.h"

namespace {

// Each usage line stands alone, "Usage:" then "or:", the form the manual page's maker reads as
// the synopsis, one line per command.
void PrintUsage(const std::vector<zellora::tools::Command>& commands, std::FILE* to = stderr) {
    std::fprintf(to, "Usage: zellora-levels COMMAND ARGUMENTS...\n");
    for (const auto& c : commands) std::fprintf(to, "   or: zellora-levels %s %s\n", c.name, c.arguments);
}

// One command's usage, wrapped before 80 columns between its bracketed options.
void PrintCommandUsage(const zellora::tools::Command& c, std::FILE* to) {
    std::string lead = std::string("Usage: zellora-levels ") + c.name;
    std::string text = lead, item;
    size_t column = text.size();
    int depth = 0;
    auto flush = [&] {
        if (item.empty()) return;
        if (column + 1 + item.size() > 79 && column > lead.size()) {
            text += "\n" + std::string(lead.size(), ' ');
            column = lead.size();
        }
        text += " " + item;
        column += 1 + item.size();
        item.clear();
    };
    for (char ch : std::string(c.arguments)) {
        if (ch == ' ' && depth == 0) {
            flush();
            continue;
        }
        depth += ch == '[' ? 1 : ch == ']' ? -1 : 0;
        item += ch;
    }
    flush();
    std::fprintf(to, "%s\n", text.c_str());
}

void PrintHelp(const std::vector<zellora::tools::Command>& commands) {
    PrintUsage(commands, stdout);
    std::printf(
        "The level designers' tools over package text files, catalogue resources and record files.\n\n"
        "Commands:\n");
    for (const auto& c : commands) std::printf("  %-16s %s\n", c.name, c.summary);
    std::printf(
        "\nOptions:\n"
        "  --help           show this help and exit (after a command: that command's usage)\n"
        "  --version        show the version and exit\n");
}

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
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands) {
        if (name != c.name) continue;
        if (Asks(args, "--help")) {
            PrintCommandUsage(c, stdout);
            std::printf("%s\n", c.summary);
            return kOk;
        }
        if (args.size() < c.least || args.size() > c.most) {
            std::string expected = std::to_string(c.least);
            if (c.most != c.least)
                expected += c.most == std::numeric_limits<size_t>::max() ? " or more"
                                                                         : " to " + std::to_string(c.most);
            std::fprintf(stderr, "zellora-levels: %s: expected %s argument%s, got %zu\n", c.name,
                         expected.c_str(), c.most == 1 ? "" : "s", args.size());
            PrintCommandUsage(c, stderr);
            return kUsage;
        }
        eng::Result<int> status = c.run(args);
        if (!status) {
            std::fprintf(stderr, "zellora-levels: error: %s\n", status.Error().c_str());
            return kFailed;
        }
        // The command has said what is wrong in one line; its usage follows, once.
        if (*status == kUsage) PrintCommandUsage(c, stderr);
        return *status;
    }
    if (name.rfind("-", 0) == 0)
        std::fprintf(stderr, "zellora-levels: unknown option %s\n", name.c_str());
    else
        std::fprintf(stderr, "zellora-levels: unknown command \"%s\"\n", name.c_str());
    PrintUsage(commands);
    return kUsage;
}
