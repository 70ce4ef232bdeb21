/*
 * Runs the subcommand named by the first argument from a table and exits with its status; without
 * a known name it lists the table on stderr and returns 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/EditorCommands.h"

int main(int argc, char** argv) {
    const auto& table = zellora::tools::EditorSubcommands();
    if (argc >= 2) {
        std::vector<std::string> args(argv + 2, argv + argc);
        for (const auto& c : table)
            if (argv[1] == std::string(c.name)) return c.run(args);
    }
    std::cerr << "usage: zellora-levels COMMAND [ARGS]\n";
    for (const auto& c : table) std::cerr << "  " << c.name << "  " << c.summary << "\n";
    return 2;
}
