#pragma once
// A program's options as a table: each option is one entry with its value names, one line of help
// and a small handler. The table gives --help (every option, one line each), --version, and the
// same answer to every mistake: one line naming it, then the usage, exit status 2. A command of a
// program with several is a table of its own, named "program command".
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace eng {

class CommandLine {
public:
    // Gets the option's values; fails, saying what is wrong with them, for a bad value.
    using Handler = std::function<Status(const std::vector<std::string>& values)>;

    static constexpr int kUsageError = 2;

    // `summary` is the line under the usage in --help. Without a version there is no --version (a
    // command's version is its program's).
    CommandLine(std::string program, std::string version, std::string summary);

    // `name` is "--name"; `values` names each value it takes ("DIR"; "PACKAGE", "STAGE").
    // A one-value option also takes "--name=VALUE".
    void Add(std::string name, std::vector<std::string> values, std::string help, Handler handler);
    // An option that must be given: the usage shows it without brackets, and a command line
    // without it is refused ("--package is required").
    void AddRequired(std::string name, std::vector<std::string> values, std::string help, Handler handler);
    // A flag: the handler runs when it is given.
    void AddFlag(std::string name, std::string help, std::function<void()> handler);
    // The arguments that are not options (files, a code), named `names` in the usage ("FILE...",
    // "TYPE FILE"): from `least` to `most` of them, anywhere among the options (after "--" even
    // one that starts with "-"). The handler gets them all once the options are read.
    void AddArguments(std::string names, size_t least, size_t most, Handler handler);
    // Lines printed after the options in --help (examples, files).
    void AddNote(std::string line);

    // Runs the handlers in command-line order. Returns -1 to go on, else the exit status the program
    // ends with: 0 after --help or --version (printed to `out`), 2 after a mistake (printed to `err`).
    int Parse(int argc, const char* const* argv, std::FILE* out = stdout, std::FILE* err = stderr) const;
    // The same over the arguments after the program's name, for a command of a program that has
    // several (its own program name and usage) and for callers that write to streams.
    int Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const;

    // An option's whole number: decimal digits only, from `low` to `high`; a failure otherwise
    // (no message: each option says what it needs).
    static Result<int64_t> WholeNumber(const std::string& text, int64_t low, int64_t high);

    // A mistake found after the parse (a level that is not there, options that do not go
    // together): says `line` as Parse does, then the usage; returns kUsageError.
    int Refuse(const std::string& line, std::FILE* err = stderr) const { return Fail(err, line); }
    int Refuse(const std::string& line, std::ostream& err) const { return Fail(err, line); }

    std::string Usage() const;
    std::string Help() const;
    // The options and arguments as the usage names them, on one line: "--package NAME [--count N]".
    std::string Synopsis() const;
    const std::string& Program() const { return _program; }
    const std::string& Summary() const { return _summary; }

private:
    struct Option {
        std::string name;
        std::vector<std::string> values;
        std::string help;
        Handler handler;
        bool required = false;
    };
    // The synopsis' items: "--package NAME", "[--count N]", "FILE...".
    std::vector<std::string> Items() const;
    const Option* Find(const std::string& name) const;
    int Fail(std::FILE* err, const std::string& line) const;
    int Fail(std::ostream& err, const std::string& line) const;

    std::string _program;
    std::string _version;
    std::string _summary;
    std::vector<Option> _options;
    std::vector<std::string> _notes;
    std::string _argumentNames;
    size_t _leastArguments = 0, _mostArguments = 0;
    Handler _arguments;
};

}  // namespace eng
