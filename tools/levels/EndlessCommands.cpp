// endless and code: the endless levels a kind makes, with their measures, and one code's level as
// the JSON dump shows a catalogue.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "core/CatalogueStream.h"
#include "endless/EndlessPackage.h"
#include "endless/SeededRandom.h"
#include "persistence/nrbf/Json.h"
#include "tools/levels/Command.h"

namespace zellora::tools {

namespace {

// Endless dereferences mode and difficulty unchecked, so both must stay registered with
// AddRequired. An empty seed means random codes.
struct EndlessOptions {
    std::optional<EndlessMode> mode;
    std::optional<Difficulty> difficulty;
    int64_t count = 1;
    std::optional<uint64_t> seed;
};

// Each handler holds its own copy of the shared pointer, so the options live as long as the table,
// and ParseAndRun's body reads the very object the handlers filled.
eng::CommandLine EndlessLine(const std::shared_ptr<EndlessOptions>& o) {
    eng::CommandLine cl(CommandProgram("endless"), "",
                        "Makes N endless levels of a kind: one line each with the code, the verdict, the grade and "
                        "its measures and the time taken (--seed S makes the same codes again).");
    cl.AddRequired("--mode", {"normal|fake|rotate"}, "the kind's mode",
                   [o](const std::vector<std::string>& v) -> eng::Status {
                       o->mode = ModeNamed(v[0]);
                       if (!o->mode) return eng::Fail("\"" + v[0] + "\" is not normal, fake or rotate");
                       return {};
                   });
    cl.AddRequired("--difficulty", {"easy|medium|hard|expert"}, "the kind's difficulty",
                   [o](const std::vector<std::string>& v) -> eng::Status {
                       o->difficulty = DifficultyNamed(v[0]);
                       if (!o->difficulty)
                           return eng::Fail("\"" + v[0] + "\" is not easy, medium, hard or expert");
                       return {};
                   });
    cl.Add("--count", {"N"}, "how many levels (1 to 100000; 1 when not given)",
           [o](const std::vector<std::string>& v) -> eng::Status {
               eng::Result<int64_t> n = eng::CommandLine::WholeNumber(v[0], 1, 100000);
               if (!n) return eng::Fail("\"" + v[0] + "\" is not a whole number from 1 to 100000");
               o->count = *n;
               return {};
           });
    cl.Add("--seed", {"S"}, "draw the codes from seed S (0 to 18446744073709551615)",
           [o](const std::vector<std::string>& v) -> eng::Status {
               // strtoull sets errno on overflow but does not clear it, hence the reset:
               // 18446744073709551615 passes, 18446744073709551616 gives ERANGE. Empty text needs
               // its own test because it leaves end on the closing zero, just as a full parse
               // does. A leading minus is refused because "-1" would wrap to 18446744073709551615.
               char* end = nullptr;
               errno = 0;
               unsigned long long n = std::strtoull(v[0].c_str(), &end, 10);
               if (v[0].empty() || *end != '\0' || v[0][0] == '-' || v[0][0] == '+' || errno == ERANGE)
                   return eng::Fail("\"" + v[0] + "\" is not a whole number from 0");
               o->seed = n;
               return {};
           });
    return cl;
}

// Prints each level's line to stdout, not to the stream the command was given. A level that cannot
// be made gets a line with its error and the run goes on; the status is then kFailed even when
// later levels succeed. It is returned as a value, not as an error, so ParseAndRun adds no line of
// its own.
eng::Result<int> Endless(const EndlessOptions& o, const eng::CommandLine&) {
    const EndlessMode mode = *o.mode;
    const Difficulty difficulty = *o.difficulty;
    const int64_t count = o.count;
    const std::optional<uint64_t>& seed = o.seed;
    // The codes' seeds come from one draw each, so neighbouring codes never walk onto one level.
    SeededRandom draws(seed ? *seed : std::random_device{}());
    int status = kOk;
    for (int64_t n = 0; n < count; ++n) {
        EndlessCode code;
        code.kind = {mode, difficulty};
        // The remainder brings the draw into 0 to kSeedCount - 1. The draws depend on the seed
        // alone, so one --seed gives the same run of code seeds under any mode and difficulty.
        code.seed = draws.Next() % EndlessCode::kSeedCount;
        auto start = std::chrono::steady_clock::now();
        eng::Result<EndlessLevel> made = GenerateEndless(code);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!made) {
            std::printf("%s %s, %.1f ms\n", code.Text().c_str(), made.Error().c_str(), ms);
            status = kFailed;
            continue;
        }
        const LevelVerdict& v = made->verdict;
        std::printf(
            "%s %s, grade %d, forced %d, guesses %d, effort %lld, pieces %d, cells %d, seeds %d, fingerprint "
            "%s, %.1f ms\n",
            code.Text().c_str(), v.Summary().c_str(), made->grade, v.forced, v.guesses,
            static_cast<long long>(v.effort), made->level->SolutionCount(),
            made->level->width * made->level->height, made->seedsTried,
            LevelFingerprint(*made->level).c_str(), ms);
    }
    // Main flushes only std::cout; this pushes out what printf has buffered before the status is
    // returned.
    std::fflush(stdout);
    return status;
}

struct CodeText {
    std::string text;
};

eng::CommandLine CodeLine(const std::shared_ptr<CodeText>& o) {
    eng::CommandLine cl(CommandProgram("code"), "",
                        "Prints the level an endless code names as the JSON of dump (a package of one level).");
    cl.AddArguments("CODE", 1, 1, [o](const std::vector<std::string>& v) {
        o->text = v[0];
        return eng::Ok();
    });
    return cl;
}

// Leaves at the first step that fails. Nothing reaches stdout until all of them have succeeded, so
// a failure leaves no partial JSON. The error's prefix is the text as typed while parsing, and the
// parsed code's own text form after that.
eng::Result<int> Code(const CodeText& o, const eng::CommandLine&) {
    eng::Result<EndlessCode> code = EndlessCode::Parse(o.text);
    if (!code) return code.Failed(o.text + ": ");
    eng::Result<EndlessLevel> made = GenerateEndless(*code);
    if (!made) return made.Failed(code->Text() + ": ");
    eng::Result<nrbf::Graph> graph = CatalogueGraph({EndlessPackage(*made)});
    if (!graph) return graph.Failed(code->Text() + ": ");
    eng::Result<std::string> text = nrbf::ToCanonicalJson(*graph);
    if (!text) return text.Failed(code->Text() + ": no JSON form: ");
    std::fwrite(text->data(), 1, text->size(), stdout);
    return kOk;
}

}  // namespace

// The first lambda of an entry builds a table over options that nothing else reads, enough for a
// synopsis or summary; the run lambda gets fresh ones through ParseAndRun. The lambdas capture
// nothing, which lets them convert to the plain function pointers Command holds.
std::vector<Command> EndlessCommands() {
    return {
        {"endless", [] { return EndlessLine(std::make_shared<EndlessOptions>()); },
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return ParseAndRun<EndlessOptions>(args, out, err, EndlessLine, Endless);
         }},
        {"code", [] { return CodeLine(std::make_shared<CodeText>()); },
         [](const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
             return ParseAndRun<CodeText>(args, out, err, CodeLine, Code);
         }},
    };
}

}  // namespace zellora::tools
