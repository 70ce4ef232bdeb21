// endless and code: the endless levels a kind makes, with their measures, and one code's level as
// the JSON dump shows a catalogue.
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

eng::Result<int> Endless(const std::vector<std::string>& args) {
    std::optional<EndlessMode> mode;
    std::optional<Difficulty> difficulty;
    int64_t count = 1;
    std::optional<uint64_t> seed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return UsageFailure("endless: " + a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--mode") {
            mode = ModeNamed(v);
            if (!mode) return UsageFailure("endless: --mode " + v + ": expected normal, fake or rotate");
        } else if (a == "--difficulty") {
            difficulty = DifficultyNamed(v);
            if (!difficulty)
                return UsageFailure("endless: --difficulty " + v + ": expected easy, medium, hard or expert");
        } else if (a == "--count" || a == "--seed") {
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || v[0] == '-' || (a == "--count" && (n < 1 || n > 100000)))
                return UsageFailure("endless: " + a + " " + v + ": expected a whole number" +
                                    (a == "--count" ? " from 1 to 100000" : ""));
            if (a == "--count")
                count = static_cast<int64_t>(n);
            else
                seed = n;
        } else {
            return UsageFailure("endless: unknown option " + a);
        }
    }
    if (!mode || !difficulty) return UsageFailure("endless: --mode and --difficulty are both needed");
    // The codes' seeds come from one draw each, so neighbouring codes never walk onto one level.
    SeededRandom draws(seed ? *seed : std::random_device{}());
    int status = kOk;
    for (int64_t n = 0; n < count; ++n) {
        EndlessCode code;
        code.kind = {*mode, *difficulty};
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
    std::fflush(stdout);
    return status;
}

eng::Result<int> Code(const std::vector<std::string>& args) {
    eng::Result<EndlessCode> code = EndlessCode::Parse(args[0]);
    if (!code) return code.Failed(args[0] + ": ");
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

std::vector<Command> EndlessCommands() {
    return {
        {"endless", "--mode normal|fake|rotate --difficulty easy|medium|hard|expert [--count N] [--seed S]",
         "make N endless levels of a kind: one line each with the code, the verdict, the grade and its "
         "measures and the time taken (--seed S makes the same codes again)",
         Endless, 4, 8},
        {"code", "CODE", "print the level an endless code names as the JSON of dump (a package of one level)",
         Code, 1, 1},
    };
}

}  // namespace zellora::tools
