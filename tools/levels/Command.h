#pragma once
// zellora-levels runs one subcommand from a table; each group of subcommands lives in its own
// file and adds its entries to the table in Commands.cpp.
#include <iosfwd>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/CommandLine.h"
#include "engine/Result.h"

namespace zellora::tools {

// Exit statuses.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = eng::CommandLine::kUsageError;

struct Command {
    const char* name;
    // The command's options and arguments as a table: its usage line in the program's help, its
    // --help, and the one line and usage of every mistake in its arguments.
    eng::CommandLine (*table)();
    // Parses the arguments after the command's name with its table, then runs; the exit status.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The table's program name for command `name`: "zellora-levels dump".
std::string CommandProgram(const std::string& name);

// The common run of a command of this program: parses `args` with the table `line` makes over
// fresh options, then runs `body` on them. A failure of the body is one line on `err` naming the
// command, exit status 1.
template <class Options, class Line, class Body>
int ParseAndRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Line line,
                Body body) {
    auto options = std::make_shared<Options>();
    eng::CommandLine table = line(options);
    if (int status = table.Parse(args, out, err); status >= 0) return status;
    eng::Result<int> status = body(*options, table);
    if (!status) {
        err << table.Program() << ": " << status.Error() << "\n";
        return kFailed;
    }
    return *status;
}

// The subcommands of the catalogue and record group.
std::vector<Command> CatalogueCommands();
// The designer subcommands (generate, info, check, build-catalogue).
std::vector<Command> EditorCommands();
// The endless subcommands (endless, code).
std::vector<Command> EndlessCommands();
// Every subcommand, in the order the usage text lists them.
std::vector<Command> AllCommands();

}  // namespace zellora::tools
