/*
 * Drives both the help text and the parser from one table of options. The constructor and the Add
 * methods fill the table; Parse walks the arguments from left to right, looks each option up,
 * gathers its values and runs its handler at once. Other arguments are collected on the way and
 * handed over last, after the required options and the argument count are checked. Because
 * handlers run as the walk goes, the effects of earlier ones remain when a later mistake ends the
 * parse.
 */
#include "engine/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>
#include <utility>

namespace eng {

CommandLine::CommandLine(std::string program, std::string version, std::string summary)
    : _program(std::move(program)), _version(std::move(version)), _summary(std::move(summary)) {
    // These two have no handler because Parse answers them itself, by name.
    Add("--help", {}, "show this help and exit", nullptr);
    if (!_version.empty()) Add("--version", {}, "show the version and exit", nullptr);
}

void CommandLine::Add(std::string name, std::vector<std::string> values, std::string help, Handler handler) {
    // Names need to be distinct: Find returns the first match, so a second entry of the same name
    // would be listed but not reached.
    _options.push_back({std::move(name), std::move(values), std::move(help), std::move(handler)});
}

void CommandLine::AddRequired(std::string name, std::vector<std::string> values, std::string help,
                              Handler handler) {
    Add(std::move(name), std::move(values), std::move(help), std::move(handler));
    _options.back().required = true;
}

void CommandLine::AddArguments(std::string names, size_t least, size_t most, Handler handler) {
    // A second call replaces the first. Without a call the most stays 0, and Parse refuses any
    // argument that is not an option.
    _argumentNames = std::move(names);
    _leastArguments = least;
    _mostArguments = most;
    _arguments = std::move(handler);
}

void CommandLine::AddFlag(std::string name, std::string help, std::function<void()> handler) {
    // Wraps the plain function in the general handler form; it has no way to fail, so Parse goes
    // on after it.
    Add(std::move(name), {}, std::move(help), [handler = std::move(handler)](const auto&) {
        handler();
        return Ok();
    });
}

void CommandLine::AddNote(std::string line) {
    _notes.push_back(std::move(line));
}

const CommandLine::Option* CommandLine::Find(const std::string& name) const {
    // The pointer leads into _options and lasts only until the next Add. Parse relies on its
    // identity for the required check.
    for (const Option& o : _options)
        if (o.name == name) return &o;
    return nullptr;
}

std::vector<std::string> CommandLine::Items() const {
    std::vector<std::string> items;
    for (const Option& o : _options) {
        // Kept out of the usage line; Help still lists them, as it reads the table directly.
        if (o.name == "--help" || o.name == "--version") continue;
        std::string item = o.name;
        for (const std::string& v : o.values) item += " " + v;
        items.push_back(o.required ? item : "[" + item + "]");
    }
    if (!_argumentNames.empty()) items.push_back(_argumentNames);
    return items;
}

std::string CommandLine::Synopsis() const {
    std::string text;
    for (const std::string& item : Items()) text += (text.empty() ? "" : " ") + item;
    return text;
}

std::string CommandLine::Usage() const {
    // The synopsis wraps before 80 columns, continued under the first option.
    std::string lead = "usage: " + _program;
    std::string text = lead;
    size_t column = text.size();
    for (const std::string& item : Items()) {
        // The 1 is the space before the item. At column 60 an item of 18 characters ends at 79 and
        // stays, while one of 19 wraps. The second test keeps an item too long for a whole line
        // from leaving an empty line above it.
        if (column + 1 + item.size() > 79 && column > lead.size()) {
            text += "\n" + std::string(lead.size(), ' ');
            column = lead.size();
        }
        text += " " + item;
        column += 1 + item.size();
    }
    return text + "\n";
}

std::string CommandLine::Help() const {
    // The summary wraps before 80 columns too.
    std::string text = Usage(), line;
    for (size_t at = 0; at < _summary.size();) {
        size_t space = _summary.find(' ', at);
        std::string word = _summary.substr(at, space == std::string::npos ? std::string::npos : space - at);
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps past the space, or to the end after the last word, which stops the loop.
        at = space == std::string::npos ? _summary.size() : space + 1;
    }
    text += line + "\n\nOptions:\n";
    std::vector<std::string> heads;
    size_t width = 0;
    for (const Option& o : _options) {
        std::string head = o.name;
        for (const std::string& v : o.values) head += " " + v;
        width = std::max(width, head.size());
        heads.push_back(std::move(head));
    }
    // Pads each head to the widest one plus two spaces, so the help texts line up: with a width of
    // 12, a head of 6 gets 8 spaces.
    for (size_t i = 0; i < _options.size(); ++i)
        text += "  " + heads[i] + std::string(width - heads[i].size() + 2, ' ') + _options[i].help + "\n";
    if (!_notes.empty()) {
        text += "\n";
        for (const std::string& n : _notes) text += n + "\n";
    }
    return text;
}

int CommandLine::Fail(std::FILE* err, const std::string& line) const {
    // The line is passed as an argument, not as the format, so a percent sign in it prints as
    // itself.
    std::fprintf(err, "%s: %s\n%s", _program.c_str(), line.c_str(), Usage().c_str());
    return kUsageError;
}

int CommandLine::Fail(std::ostream& err, const std::string& line) const {
    err << _program << ": " << line << "\n" << Usage();
    return kUsageError;
}

Result<int64_t> CommandLine::WholeNumber(const std::string& text, int64_t low, int64_t high) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus or space, so only digits (and "-" for a
    // negative low) get through.
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // "12x" stops at the x and is refused by stop != end; a number too large for int64_t comes
    // back in ec. The eng:: is needed because the member Fail hides the free function here.
    if (text.empty() || ec != std::errc() || stop != end || value < low || value > high) return eng::Fail("");
    return value;
}

int CommandLine::Parse(int argc, const char* const* argv, std::FILE* out, std::FILE* err) const {
    // Skips the program's name; with argc 0 the min gives an empty range instead of a start past
    // the end.
    std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    std::ostringstream said, wrong;
    int status = Parse(args, said, wrong);
    // Printed only after the parse, so what a handler prints itself is written before these texts.
    std::fputs(said.str().c_str(), out);
    std::fputs(wrong.str().c_str(), err);
    return status;
}

int CommandLine::Parse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    std::vector<std::string> arguments;
    std::vector<const Option*> given;
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // A lone "-" is an argument, by custom the name for standard input. "-5" is looked up as
        // an option unless "--" came before it.
        if (optionsEnd || arg.rfind("-", 0) != 0 || arg.size() == 1) {
            if (_mostArguments == 0) return Fail(err, "unexpected argument \"" + arg + "\"");
            arguments.push_back(arg);
            continue;
        }
        // Only the first "--" gets here; a later one is an ordinary argument.
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        std::string name = arg;
        std::vector<std::string> values;
        bool joined = false;
        // Splits at the first "=", so "--set=a=b" gives the name --set and the value a=b. A
        // single-dash name is not split.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            values.push_back(arg.substr(eq + 1));
            joined = true;
        }
        const Option* option = Find(name);
        if (!option) return Fail(err, "unknown option " + name);
        // Answers before the checks after the loop, so help can be had without the required
        // options.
        if (name == "--help") {
            out << Help();
            return 0;
        }
        // Reached only when the constructor entered --version; otherwise Find has already refused
        // the name.
        if (name == "--version") {
            out << _program << " " << _version << "\n";
            return 0;
        }
        if (joined && option->values.size() != 1) {
            return Fail(err, option->values.empty()
                                 ? name + " takes no value"
                                 : name + " takes " + std::to_string(option->values.size()) +
                                       " values, given after it");
        }
        if (!joined) {
            // Values are taken whatever they look like, even with a leading dash, and ++i keeps
            // the outer loop from reading them again.
            for (size_t k = 0; k < option->values.size(); ++k) {
                if (i + 1 >= args.size()) return Fail(err, name + " needs " + option->values[k]);
                values.push_back(args[++i]);
            }
        }
        // Noted before the handler test, so a required option without a handler still counts as
        // given.
        given.push_back(option);
        if (!option->handler) continue;
        if (Status taken = option->handler(values); !taken) return Fail(err, name + ": " + taken.Error());
    }
    // Compares entry addresses. An option given twice passes just the same, its handler having run
    // twice.
    for (const Option& o : _options)
        if (o.required && std::find(given.begin(), given.end(), &o) == given.end())
            return Fail(err, o.name + " is required");
    if (arguments.size() < _leastArguments || arguments.size() > _mostArguments)
        return Fail(err, "expected " + _argumentNames + ", got " + std::to_string(arguments.size()) +
                             (arguments.size() == 1 ? " argument" : " arguments"));
    // Runs last, so it can use what the option handlers have set. With a least of 0 it may get an
    // empty list.
    if (_arguments)
        if (Status taken = _arguments(arguments); !taken) return Fail(err, taken.Error());
    return -1;
}

}  // namespace eng
