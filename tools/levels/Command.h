#pragma once
// zellora-levels runs one subcommand from a table; each group of subcommands lives in its own
// file and adds its entries to the table in Commands.cpp.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace zellora::tools {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Command {
    const char* name;
    // Arguments after the name, for the usage text: "FILE", "TYPE FILE", ...
    const char* arguments;
    const char* summary;
    // Gets the arguments after the subcommand name; returns an exit status, or a failure (exit
    // status 1, its message on stderr).
    eng::Result<int> (*run)(const std::vector<std::string>& args);
    // How many arguments it takes; the program checks them before the run (exit status 2, usage).
    size_t least = 0;
    size_t most = std::numeric_limits<size_t>::max();
};

// For a wrong argument the subcommand finds itself: says `message` on stderr and gives kUsage,
// after which the program prints the command's usage.
int UsageFailure(const std::string& message);

// The subcommands of the catalogue and record group.
std::vector<Command> CatalogueCommands();
// The designer subcommands (generate, info, check, build-catalogue).
std::vector<Command> EditorCommands();
// The endless subcommands (endless, code).
std::vector<Command> EndlessCommands();
// Every subcommand, in the order the usage text lists them.
std::vector<Command> AllCommands();

}  // namespace zellora::tools
