/*
 * Checks the command line parser by building small option tables and comparing status, both output
 * streams and what the handlers recorded. The first tests share a helper that runs each argument
 * list through both overloads of the parser, the one over argv and C files and the one over a
 * string list and C++ streams, and expects equal results. Later tests build their own tables for
 * usage wrapping, positional arguments with required options, and number parsing. A status of -1
 * means the program goes on, 0 that it has answered and may end, and the usage error code that the
 * arguments were wrong.
 */
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The parser leaves the file position behind its last write, so the file is rewound first. The
// loop ends when fread returns 0, which makes a file nobody wrote to read as an empty string.
std::string Read(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, f)) text.append(buffer, n);
    return text;
}

// What one parse left behind: its status, both outputs and whatever the handlers stored. A field
// still at its default means its handler was not called or refused the value.
struct Parsed {
    int status = 0;
    std::string out;
    std::string err;
    bool flag = false;
    std::vector<std::string> dir;
    std::vector<std::string> pair;
};

// Runs the arguments through a table with a flag, a one-value option and a two-value option, first
// as argv and then as a list. The handlers write into p by reference, so p must outlive both runs.
Parsed Parse(std::vector<const char*> args) {
    Parsed p;
    eng::CommandLine cl("prog", "1.2.3", "A program.");
    cl.AddFlag("--flag", "a flag", [&p] { p.flag = true; });
    cl.Add("--dir", {"DIR"}, "a folder", [&p](const std::vector<std::string>& v) -> eng::Status {
        // The refusal comes before the push, so a bad folder leaves dir unchanged. The parser puts
        // the program and option names before this message, giving: prog: --dir: "bad" is no
        // folder.
        if (v[0] == "bad") {
            return eng::Fail("\"bad\" is no folder");
        }
        p.dir.push_back(v[0]);
        return {};
    });
    cl.Add("--pair", {"A", "B"}, "two values", [&p](const std::vector<std::string>& v) -> eng::Status {
        p.pair = v;
        return {};
    });
    // The argv overload expects the program's name in the first place. The list overload takes
    // only what follows it, which is why the second run starts one element later.
    args.insert(args.begin(), "prog");
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    p.status = cl.Parse(static_cast<int>(args.size()), args.data(), out, err);
    p.out = Read(out);
    p.err = Read(err);
    std::fclose(out);
    std::fclose(err);
    // The overload over a list and streams answers every case the same, handlers included.
    Parsed first = p;
    // The handlers still point at p, so p itself is emptied for the second run while the first
    // outcome stays in the copy. Without the reset, dir would hold the values of both runs.
    p = Parsed{};
    std::vector<std::string> rest(args.begin() + 1, args.end());
    std::ostringstream streamOut, streamErr;
    EXPECT_EQ(cl.Parse(rest, streamOut, streamErr), first.status);
    EXPECT_EQ(streamOut.str(), first.out);
    EXPECT_EQ(streamErr.str(), first.err);
    EXPECT_EQ(p.flag, first.flag);
    EXPECT_EQ(p.dir, first.dir);
    EXPECT_EQ(p.pair, first.pair);
    return first;
}

TEST(CommandLineTest, OptionsReachTheirHandlersInOrder) {
    // Values come both as the next argument and after an equals sign. A bare "--dir=" passes an
    // empty string on as a value; it does not count as a missing one.
    Parsed p = Parse({"--dir", "a", "--flag", "--dir=b", "--pair", "x", "y", "--dir="});
    EXPECT_EQ(p.status, -1);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.dir, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(p.pair, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(p.out + p.err, "");
}

TEST(CommandLineTest, EveryMistakeIsOneLineThenTheUsageWithStatusTwo) {
    // A list of arguments with the exact first line expected on stderr. A missing second value is
    // named alone: "--pair x" asks for B, not for A and B.
    struct Case {
        std::vector<const char*> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "prog: unknown option --bogus"},
        {{"-x"}, "prog: unknown option -x"},
        {{"--bogus=1"}, "prog: unknown option --bogus"},
        {{"stray"}, "prog: unexpected argument \"stray\""},
        {{"--dir"}, "prog: --dir needs DIR"},
        {{"--pair", "x"}, "prog: --pair needs B"},
        {{"--dir", "bad"}, "prog: --dir: \"bad\" is no folder"},
        {{"--flag=1"}, "prog: --flag takes no value"},
        {{"--pair=x"}, "prog: --pair takes 2 values, given after it"},
    };
    for (const Case& c : cases) {
        Parsed p = Parse(c.args);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(p.status, eng::CommandLine::kUsageError);
        EXPECT_EQ(p.out, "");
        // Stops the test here when there is no line break, because the two checks below cut the
        // text at that position.
        ASSERT_NE(p.err.find('\n'), std::string::npos);
        EXPECT_EQ(p.err.substr(0, p.err.find('\n')), c.line);
        // Eleven characters are the length of "usage: prog", so only the start of the usage is
        // compared.
        EXPECT_EQ(p.err.substr(p.err.find('\n') + 1, 11), "usage: prog");
    }
}

TEST(CommandLineTest, HelpListsEveryOptionOnOneLineAndVersionNamesTheProgram) {
    // Parsing ends at --help: the unknown option after it is not reported, and the status stays 0.
    Parsed help = Parse({"--flag", "--help", "--bogus"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* line : {"  --help      show this help and exit\n", "  --dir DIR   a folder\n",
                             "  --pair A B  two values\n", "  --flag      a flag\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(help.out.rfind("usage: prog [--flag] [--dir DIR] [--pair A B]\nA program.\n", 0), 0u)
        << help.out;

    Parsed version = Parse({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "prog 1.2.3\n");
}

TEST(CommandLineTest, ALongUsageWrapsUnderTheFirstOption) {
    eng::CommandLine cl("prog", "1", "");
    // Each option takes at least 17 characters in the usage, as in "[--option0 VALUE]", so twelve
    // need over 200 and cannot fit on two lines of 79. The null handlers are not called, since
    // nothing is parsed.
    for (int i = 0; i < 12; ++i) cl.Add("--option" + std::to_string(i), {"VALUE"}, "", nullptr);
    std::string usage = cl.Usage();
    size_t start = 0;
    int lines = 0;
    while (start < usage.size()) {
        size_t end = usage.find('\n', start);
        std::string line = usage.substr(start, end - start);
        EXPECT_LE(line.size(), 79u) << line;
        if (lines > 0) {
            // The twelve blanks are the width of "usage: prog ", so continued lines start under
            // the first option.
            EXPECT_EQ(line.rfind("            [--option", 0), 0u) << line;
        }
        start = end + 1;
        ++lines;
    }
    EXPECT_GT(lines, 2);
}

// A command's table: a required option, arguments among the options, "--" before an argument
// that looks like an option, and no --version of its own.
TEST(CommandLineTest, ACommandTakesArgumentsAndRequiredOptions) {
    struct Case {
        std::vector<std::string> args;
        // The first line on stderr, or empty for a parse that goes on.
        std::string line;
        // The arguments the handler should receive, in order; compared only when the parse goes
        // on.
        std::vector<std::string> files;
    };
    const std::vector<Case> cases = {
        {{"--name", "n", "a"}, "", {"a"}},
        {{"a", "--name", "n", "b"}, "", {"a", "b"}},
        {{"--name", "n", "--", "-a", "--name"}, "", {"-a", "--name"}},
        {{"--name", "n", "-"}, "", {"-"}},
        {{"a"}, "prog cmd: --name is required", {}},
        {{"--name", "n"}, "prog cmd: expected FILE..., got 0 arguments", {}},
        {{"--name", "n", "a", "b", "c"}, "prog cmd: expected FILE..., got 3 arguments", {}},
        {{"--name", "n", "bad"}, "prog cmd: \"bad\" is no file", {}},
        {{"--version"}, "prog cmd: unknown option --version", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        std::vector<std::string> files;
        eng::CommandLine cl("prog cmd", "", "A command.");
        cl.AddRequired("--name", {"NAME"}, "a name", [](const std::vector<std::string>&) { return eng::Ok(); });
        // Takes one or two arguments, handed over together in one call after the options are
        // sorted out. That is why "a --name n b" arrives as a and b.
        cl.AddArguments("FILE...", 1, 2, [&files](const std::vector<std::string>& v) -> eng::Status {
            if (v[0] == "bad") return eng::Fail("\"bad\" is no file");
            files = v;
            return {};
        });
        EXPECT_EQ(cl.Synopsis(), "--name NAME FILE...");
        std::ostringstream out, err;
        int status = cl.Parse(c.args, out, err);
        EXPECT_EQ(out.str(), "");
        if (c.line.empty()) {
            EXPECT_EQ(status, -1) << err.str();
            EXPECT_EQ(files, c.files);
            continue;
        }
        EXPECT_EQ(status, eng::CommandLine::kUsageError);
        EXPECT_EQ(err.str(), c.line + "\nusage: prog cmd --name NAME FILE...\n");
    }
}

// Options' numbers: digits only, inside their range, ends included.
TEST(CommandLineTest, WholeNumbersAreDigitsInsideTheirRange) {
    // A text, its inclusive range and the outcome; value counts only when ok is true. The limits
    // are 64 bits wide, so 4294967295 passes although it exceeds a 32-bit int, while twenty nines
    // exceed even 64 bits and must fail instead of wrapping.
    struct Case {
        const char* text;
        int64_t low, high;
        bool ok;
        int64_t value;
    } cases[] = {
        {"0", 0, 10, true, 0},
        {"10", 0, 10, true, 10},
        {"4294967295", 0, 4294967295LL, true, 4294967295LL},
        {"11", 0, 10, false, 0},
        {"0", 1, 20, false, 0},
        {"-1", 0, 10, false, 0},
        {"", 0, 10, false, 0},
        {"3x", 0, 10, false, 0},
        {"x3", 0, 10, false, 0},
        {"99999999999999999999", 0, 10, false, 0},
    };
    for (const Case& c : cases) {
        eng::Result<int64_t> n = eng::CommandLine::WholeNumber(c.text, c.low, c.high);
        EXPECT_EQ(n.Ok(), c.ok) << '"' << c.text << '"';
        // The second condition keeps a parse that failed unexpectedly from being dereferenced.
        if (c.ok && n) {
            EXPECT_EQ(*n, c.value) << c.text;
        }
    }
}

}  // namespace
