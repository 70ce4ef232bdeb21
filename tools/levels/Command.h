#pragma once
// zellora-levels runs one subcommand from a table; each group of subcommands lives in its own
// file and adds its entries to the table in Commands.cpp.
#include <string>
#include <vector>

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
    // Gets the arguments after the subcommand name; returns an exit status.
    int (*run)(const std::vector<std::string>& args);
};

// Thrown by a subcommand for a wrong argument list (exit status 2, usage on stderr).
struct UsageError {
    std::string message;
};

// The subcommands of the catalogue and record group.
std::vector<Command> CatalogueCommands();
// The designer subcommands (generate, info, check, build-catalogue).
std::vector<Command> EditorCommands();
// Every subcommand, in the order the usage text lists them.
std::vector<Command> AllCommands();

}  // namespace zellora::tools
