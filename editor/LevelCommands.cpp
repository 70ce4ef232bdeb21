#include "editor/LevelCommands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include "core/CatalogueStream.h"
#include "core/RecordKeys.h"
#include "editor/BoardText.h"
#include "editor/EditGenerator.h"
#include "editor/PackageText.h"
#include "editor/solver/LevelCheck.h"
#include "editor/solver/LevelVerdict.h"
#include "editor/solver/PackageFindings.h"
#include "engine/Files.h"
#include "engine/Random.h"

namespace zellora {

namespace fs = std::filesystem;

namespace {

bool ParseInt(const std::string& text, int64_t& value) {
    auto end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseInt32(const std::string& text, int32_t& value) {
    int64_t v = 0;
    if (!ParseInt(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// "MIN:MAX", or one number for both.
bool ParseRange(const std::string& text, int32_t& low, int32_t& high) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return ParseInt32(text, low) && ParseInt32(text, high);
    return ParseInt32(text.substr(0, colon), low) && ParseInt32(text.substr(colon + 1), high);
}

// The game's own whole-file read: only a regular file, and no larger than any the game reads, so a
// device or a pipe named by mistake is refused at once instead of read for ever.
eng::Result<std::string> ReadText(const std::string& path) {
    eng::Result<std::vector<uint8_t>> bytes = eng::Files::ReadAll(path);
    if (!bytes) return bytes.Failed();
    return std::string(bytes->begin(), bytes->end());
}

// "1 level", "2 levels".
std::string Count(int64_t n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

bool LooksLikeText(const std::string& bytes) {
    auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (bytes[first] == '{' || bytes.compare(first, 4, "null") == 0);
}

// Says every pair of levels or packages of `sources` that would keep their progress in one file;
// true when there is one.
bool RefuseSharedRecords(const char* command, const std::vector<PackageSource>& sources, std::ostream& err) {
    std::vector<std::string> collisions = RecordKeyCollisions(sources);
    for (const std::string& c : collisions) err << command << ": " << c << "\n";
    if (!collisions.empty())
        err << command << ": " << Count(static_cast<int64_t>(collisions.size()), "record key collision")
            << " (a level's record is named by its key and stage written together, a "
               "package's by its display name): give one of each pair another key or name\n";
    return !collisions.empty();
}

}  // namespace

namespace {
// Set by Ctrl+C during a run of generate; the run stops at its next attempt and keeps what it made.
volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

// SIGINT stops the run instead of the process while it lives; the handler before comes back after.
class InterruptCatch {
public:
    InterruptCatch() {
        interrupted = 0;
        struct sigaction on {};
        on.sa_handler = OnInterrupt;
        sigemptyset(&on.sa_mask);
        // A file write under way goes on rather than failing with EINTR.
        on.sa_flags = SA_RESTART;
        sigaction(SIGINT, &on, &_before);
    }
    ~InterruptCatch() { sigaction(SIGINT, &_before, nullptr); }
    InterruptCatch(const InterruptCatch&) = delete;
    InterruptCatch& operator=(const InterruptCatch&) = delete;

private:
    struct sigaction _before {};
};

// The exit status of a run stopped by SIGINT, as a shell reports a process it ended.
constexpr int kInterrupted = 128 + SIGINT;
}  // namespace

CatalogueCodec CatalogueFileCodec() {
    CatalogueCodec codec;
    codec.decode = [](const std::vector<uint8_t>& bytes) {
        return ReadCatalogue(std::span<const uint8_t>(bytes.data(), bytes.size()));
    };
    codec.encode = [](const PackageList& packages) { return WriteCatalogue(packages); };
    return codec;
}

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The editor page's start values.
    GeneratorSettings settings = EditorStartSettings();
    std::string& package = settings.packageName;
    std::string boardFile, workdir;
    // A position from 1, as the editor page counts; 0: after the last level.
    int32_t at = 0;
    bool seeded = false, unique = false;
    int64_t seed = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        if (a == "--rotate" || a == "--unique") {
            (a == "--rotate" ? settings.isRotate : unique) = true;
            continue;
        }
        static const std::vector<std::string> known = {
            "--package", "--count", "--width", "--height", "--tiles", "--holes",  "--pieces",
            "--repeat",  "--fake",  "--board", "--at",     "--seed",  "--workdir"};
        if (std::find(known.begin(), known.end(), a) == known.end()) {
            err << "generate: " << (a.rfind("-", 0) == 0 ? "unknown option " + a : "unexpected argument " + a)
                << "\n";
            return 2;
        }
        if (!value(v)) {
            err << "generate: " << a << " needs a value\n";
            return 2;
        }
        if (a == "--package")
            package = v;
        else if (a == "--count")
            ok = ParseInt32(v, settings.levelCount);
        else if (a == "--width")
            ok = ParseRange(v, settings.widthMin, settings.widthMax);
        else if (a == "--height")
            ok = ParseRange(v, settings.heightMin, settings.heightMax);
        else if (a == "--tiles")
            ok = ParseRange(v, settings.minBlockTile, settings.maxBlockTile);
        else if (a == "--holes")
            ok = ParseRange(v, settings.shapeMin, settings.shapeMax);
        else if (a == "--pieces")
            ok = ParseInt32(v, settings.blockCount);
        else if (a == "--repeat")
            ok = ParseInt32(v, settings.overlapBlockCount);
        else if (a == "--fake")
            ok = ParseInt32(v, settings.fakeCount), settings.isFake = true;
        else if (a == "--board")
            boardFile = v;
        else if (a == "--at")
            ok = ParseInt32(v, at) && at >= 1;
        else if (a == "--seed")
            ok = ParseInt(v, seed) && seed >= 0 && seed <= UINT32_MAX, seeded = true;
        else if (a == "--workdir")
            workdir = v;
        else {
            err << "generate: unknown option " << a << "\n";
            return 2;
        }
        if (!ok) {
            err << "generate: " << a << " " << v << " is not a valid value\n";
            return 2;
        }
    }
    if (package.empty()) {
        err << "generate: --package is required\n";
        return 2;
    }

    IntGrid& board = settings.customBoard;
    if (!boardFile.empty()) {
        eng::Result<std::string> text = ReadText(boardFile);
        if (!text) {
            err << "generate: cannot read board file " << text.Error() << "\n";
            return 1;
        }
        eng::Result<IntGrid> parsed = ParseBoardText(*text);
        if (!parsed) {
            err << "generate: board file " << boardFile << ": " << parsed.Error() << "\n";
            return 1;
        }
        board = std::move(parsed).Value();
    }

    EditGenerator gen;
    gen.workDir = workdir;
    // The tool's runs always have the package folder; the library itself never creates it.
    std::error_code ec;
    fs::create_directories(gen.PackagePath("x").parent_path(), ec);
    if (ec) {
        err << "generate: cannot create " << gen.PackagePath("x").parent_path().string() << ": "
            << ec.message() << "\n";
        return 1;
    }
    // The package is read before anything is made: levels made for a file that cannot take them
    // would be lost, and a position past its end is a slip, as the editor page says too.
    size_t existing = 0;
    if (std::string problem = PackageNameProblem(package); !problem.empty()) {
        err << "generate: " << problem << "\n";
        return 1;
    }
    if (fs::path path = gen.PackagePath(package); fs::exists(path, ec)) {
        eng::Result<Package> read = ReadPackageFile(path);
        if (!read) {
            err << "generate: " << read.Error() << "; no level was made and the file is left as it is\n";
            return 1;
        }
        existing = read->levels.size();
    }
    if (at > static_cast<int64_t>(existing) + 1) {
        err << "generate: --at " << at << " is past the end: the package has " << Count(existing, "level")
            << ", so positions are 1 to " << existing + 1 << "\n";
        return 2;
    }
    settings.isCustomBoard = !board.empty();
    // Settings that can never make a level are refused before any attempt, with the reason.
    if (std::vector<SettingProblem> problems = settings.Problems(); !problems.empty()) {
        err << "generate: " << problems.front().message << "\n";
        return 2;
    }
    if (seeded) eng::Random::InitState(static_cast<uint32_t>(seed));
    const int32_t count = settings.levelCount;

    // Progress goes to stderr: rewritten in place on a terminal, otherwise a line every few
    // seconds, so a long run is never silent.
    using Clock = std::chrono::steady_clock;
    const bool terminal = isatty(STDERR_FILENO) != 0;
    int32_t made = 0;
    int64_t refused = 0;
    int64_t undecided = 0;
    auto lastShown = Clock::now();
    auto show = [&](bool force) {
        if (count <= 1 && !unique) return;
        auto now = Clock::now();
        if (!force && now - lastShown < (terminal ? std::chrono::milliseconds(200) : std::chrono::seconds(5)))
            return;
        lastShown = now;
        std::string line =
            "generate " + package + ": " + std::to_string(made) + "/" + std::to_string(count) + " levels";
        if (unique) line += ", " + std::to_string(refused) + " boards refused as not unique";
        if (undecided > 0) line += ", " + std::to_string(undecided) + " as undecided";
        if (terminal)
            err << "\r" << line << "\x1b[K" << std::flush;
        else
            err << line << "\n" << std::flush;
    };
    if (unique) {
        gen.refusedWhy = "not unique, or undecided within the solver's budget";
        // A board the solver gave up on is not known to be unique, so it is tried again like one
        // that is not.
        gen.acceptLevel = [&](const Level& level) {
            LevelVerdict v = JudgeLevel(level);
            bool ok = v.Unique();
            if (v.undecided)
                ++undecided;
            else if (!ok)
                ++refused;
            show(false);
            return ok;
        };
    }
    // Levels are saved in batches as they are made, so an interrupted run keeps what it made and
    // a huge count never holds more than one batch in memory. Each batch goes in at the same
    // position, which keeps the order one run would give.
    int32_t batch = 1;
    InterruptCatch interrupts;
    gen.stopRequested = [] { return interrupted != 0; };
    do {
        GeneratorSettings part = settings;
        part.levelCount = std::min(batch, count - made);
        auto started = Clock::now();
        auto lastMade = started;
        int32_t before = made;
        gen.onProgress = [&](int32_t inBatch, int32_t) {
            made = before + inBatch;
            lastMade = Clock::now();
            show(false);
        };
        eng::Status done = gen.GeneratorLevel(part, at - 1);
        made = before + static_cast<int32_t>(gen.generatorLevels.size());
        if (!done && gen.stopped) {
            show(true);
            if (terminal && (count > 1 || unique)) err << "\n";
            err << "generate: interrupted: kept " << Count(made, "level") << " of " << count << " in "
                << gen.PackagePath(package).string() << "\n";
            return kInterrupted;
        }
        if (!done) {
            show(true);
            if (terminal && (count > 1 || unique)) err << "\n";
            err << "generate: stopped after " << made << " of " << Count(count, "level") << ": " << done.Error()
                << "\n";
            return 1;
        }
        // Batches are sized by the time making their levels took, not saving them: a long
        // package is slow to rewrite, and smaller batches would only rewrite it more often.
        auto took = lastMade - started;
        if (took < std::chrono::milliseconds(500))
            batch = std::min(batch * 2, 256);
        else if (took > std::chrono::seconds(2))
            batch = std::max(batch / 2, 1);
    } while (made < count);
    show(true);
    if (terminal && (count > 1 || unique)) err << "\n";
    out << "generate: " << Count(made, "level") << " into " << gen.PackagePath(package).string() << "\n";
    return 0;
}

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string package, workdir;
    // Only what is given changes: a name set alone keeps the description, and the other way round.
    std::optional<std::string> name, desc;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "info: " << args[i] << " needs a value\n";
            return 2;
        }
        if (args[i] == "--package")
            package = args[i + 1];
        else if (args[i] == "--name")
            name = args[i + 1];
        else if (args[i] == "--desc")
            desc = args[i + 1];
        else if (args[i] == "--workdir")
            workdir = args[i + 1];
        else {
            err << "info: unknown option " << args[i] << "\n";
            return 2;
        }
    }
    if (package.empty()) {
        err << "info: --package is required\n";
        return 2;
    }
    if (!name && !desc) {
        err << "info: nothing to change: give --name, --desc or both\n";
        return 2;
    }
    EditGenerator gen;
    gen.workDir = workdir;
    // Naming a package that has no file would make an empty one: most likely a typing slip.
    if (std::string problem = PackageNameProblem(package); !problem.empty()) {
        err << "info: " << problem << "\n";
        return 1;
    }
    std::error_code ec;
    if (!fs::is_regular_file(gen.PackagePath(package), ec)) {
        err << "info: no package " << package << " (" << gen.PackagePath(package).string()
            << " does not exist; generate its levels first)\n";
        return 1;
    }
    if (!name || !desc) {
        eng::Result<Package> read = ReadPackageFile(gen.PackagePath(package));
        if (!read) {
            err << "info: " << read.Error() << "; the file is left as it is\n";
            return 1;
        }
        if (!name) name = read->name;
        if (!desc) desc = read->desc;
    }
    if (!gen.PackageInfoUpdate(package, *name, *desc)) return 1;
    out << "info: " << gen.PackagePath(package).string() << "\n";
    return 0;
}

int RunCheck(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
             std::ostream& err) {
    int64_t limit = 2;
    bool requireUnique = false, strict = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--strict") {
            strict = true;
        } else if (args[i] == "--limit") {
            if (i + 1 >= args.size() || !ParseInt(args[i + 1], limit) || limit < 1) {
                err << "check: --limit needs a positive number\n";
                return 2;
            }
            ++i;
        } else if (args[i] == "--unique") {
            requireUnique = true;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) {
        err << "check: name at least one FILE\n";
        return 2;
    }
    bool allOk = true;
    int64_t levels = 0, bad = 0, notUnique = 0, undecided = 0, findings = 0;
    // Every file named may end up in one data folder (the normal and the daily packages).
    std::vector<std::pair<std::string, PackageList>> checked;
    for (const auto& file : files) {
        std::error_code ec;
        if (fs::is_directory(file, ec)) {
            err << file << ": is a folder; name the package files in it ("
                << (fs::path(file) / "*.txt").string() << ")\n";
            allOk = false;
            continue;
        }
        eng::Result<std::string> read = ReadText(file);
        if (!read) {
            err << "cannot read " << read.Error() << "\n";
            allOk = false;
            continue;
        }
        const std::string& bytes = *read;
        PackageList packages;
        if (LooksLikeText(bytes)) {
            eng::Result<Package> p = PackageFromText(bytes);
            if (!p) {
                err << file << ": not a package file: " << p.Error() << "\n";
                allOk = false;
                continue;
            }
            packages.push_back(std::make_shared<Package>(std::move(p).Value()));
        } else {
            std::vector<uint8_t> raw(bytes.begin(), bytes.end());
            if (!codec.decode) {
                err << file << ": catalogue resources cannot be read by this build\n";
                allOk = false;
                continue;
            }
            eng::Result<PackageList> decoded = codec.decode(raw);
            if (!decoded) {
                err << file << ": not a catalogue resource: " << decoded.Error() << "\n";
                allOk = false;
                continue;
            }
            packages = std::move(decoded).Value();
        }
        checked.emplace_back(file, packages);
        for (const auto& package : packages) {
            if (!package) continue;
            for (size_t s = 0; s < package->levels.size(); ++s) {
                const auto& level = package->levels[s];
                ++levels;
                out << file << " [" << package->key << "] level " << s << ": ";
                if (!level) {
                    out << "missing\n";
                    allOk = false;
                    ++bad;
                    continue;
                }
                LevelVerdict v = JudgeLevel(*level);
                if (level->stage != static_cast<int32_t>(s))
                    v.problems.push_back("stage " + std::to_string(level->stage) + " at position " +
                                         std::to_string(s));
                LevelReport sizes = CheckLevel(*level, 1);
                out << "pieces " << sizes.pieces << ", cells " << sizes.cells << ", decoys " << sizes.decoys;
                if (v.Sound()) {
                    int64_t solutions = v.solutions;
                    bool more = solutions > 1 || v.undecided;
                    // The verdict stops at two; a higher limit counts on for the designer.
                    if (more && limit > 2) {
                        SolveResult counted = HexSolver::Solve(*level, limit);
                        solutions = counted.solutions;
                        more = counted.capped || counted.undecided;
                    }
                    out << ", solutions " << solutions << (more ? "+" : "") << ", effort " << v.effort;
                    if (v.Unique()) out << ", forced " << v.forced << ", guesses " << v.guesses;
                    if (v.solutions > 1) out << ", NOT UNIQUE";
                }
                out << "\n";
                for (const auto& p : v.problems) out << "  problem: " << p << "\n";
                if (v.undecided) out << "  " << v.Summary() << "\n";
                if (v.Sound() && v.solutions == 0 && !v.undecided) out << "  problem: no solution\n";
                // Undecided is no answer: a solution found still makes the level solvable, but
                // it is not known to be unique.
                if (v.undecided) {
                    ++undecided;
                    if (requireUnique || !v.Solvable()) allOk = false;
                } else if (!v.Solvable()) {
                    allOk = false;
                    ++bad;
                } else if (!v.Unique()) {
                    ++notUnique;
                    if (requireUnique) allOk = false;
                }
                if (strict && !v.Unique()) allOk = false;
            }
            for (const PackageFinding& f : FindPackageProblems(*package)) {
                out << file << " [" << package->key << "] level " << f.level << ": finding: " << f.text << "\n";
                ++findings;
                if (strict) allOk = false;
            }
        }
    }
    std::vector<PackageSource> sources;
    for (const auto& [file, packages] : checked) sources.push_back({file, &packages});
    if (RefuseSharedRecords("check", sources, err)) allOk = false;
    out << "check: " << Count(levels, "level") << ", " << bad << " with problems, " << notUnique
        << " not unique";
    if (undecided > 0) out << ", " << undecided << " undecided";
    if (findings > 0) out << ", " << Count(findings, "finding");
    out << "\n";
    return allOk ? 0 : 1;
}

eng::Result<PackageList> ReadPackageFolder(const std::string& dir) {
    fs::path folder = dir;
    std::error_code ec;
    if (fs::is_directory(folder / "Assets" / "LevelData" / "Level", ec))
        folder = folder / "Assets/LevelData/Level";
    if (!fs::is_directory(folder, ec)) return eng::Fail(dir + ": not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) return eng::Fail(dir + ": the package files cannot be listed: " + ec.message());
    std::sort(files.begin(), files.end());
    PackageList out;
    for (const auto& f : files) {
        eng::Result<Package> p = ReadPackageFile(f);
        if (!p) return p.Failed();
        out.push_back(std::make_shared<Package>(std::move(p).Value()));
    }
    return out;
}

int RunBuildCatalogue(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
                      std::ostream& err) {
    std::string normal, daily, outDir;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "build-catalogue: " << args[i] << " needs a value\n";
            return 2;
        }
        if (args[i] == "--normal")
            normal = args[i + 1];
        else if (args[i] == "--daily")
            daily = args[i + 1];
        else if (args[i] == "--out")
            outDir = args[i + 1];
        else {
            err << "build-catalogue: unknown option " << args[i] << "\n";
            return 2;
        }
    }
    if (normal.empty() || daily.empty() || outDir.empty()) {
        err << "build-catalogue: --normal, --daily and --out are all needed\n";
        return 2;
    }
    if (!codec.encode) {
        err << "build-catalogue: this build cannot write catalogue resources\n";
        return 1;
    }
    struct Job {
        std::string dir;
        const char* resource;
        bool isDaily;
        PackageList packages;
    };
    std::vector<Job> jobs = {Job{normal, "level", false, {}}, Job{daily, "dailylevel", true, {}}};
    for (Job& job : jobs) {
        eng::Result<PackageList> read = ReadPackageFolder(job.dir);
        if (!read) {
            err << "build-catalogue: " << read.Error() << "\n";
            return 1;
        }
        job.packages = std::move(read).Value();
        PackageList& packages = job.packages;
        // Nothing unsound reaches the game: the play controller trusts the level data.
        for (const auto& p : packages) {
            p->isDaily = job.isDaily;
            for (size_t s = 0; s < p->levels.size(); ++s) {
                Level& level = *p->levels[s];
                level.stage = static_cast<int32_t>(s);
                level.isDaily = job.isDaily;
                LevelReport r = CheckLevel(level, 1);
                if (!r.Ok()) {
                    err << "build-catalogue: package " << p->key << " level " << s << " is not sound"
                        << (!r.problems.empty() ? ": " + r.problems[0]
                            : r.solve.undecided
                                ? ": undecided: the search gave up after " + std::to_string(r.solve.nodes) + " steps"
                                : std::string(": no solution"))
                        << "\n";
                    return 1;
                }
            }
        }
    }
    // Both catalogues keep their progress in one data folder; nothing is written while two
    // records of them would share a file.
    if (RefuseSharedRecords("build-catalogue", {{"normal", &jobs[0].packages}, {"daily", &jobs[1].packages}},
                            err))
        return 1;
    for (const Job& job : jobs) {
        const PackageList& packages = job.packages;
        eng::Result<std::vector<uint8_t>> bytes = codec.encode(packages);
        if (!bytes) {
            err << "build-catalogue: " << job.resource << ": " << bytes.Error() << "\n";
            return 1;
        }
        fs::path target = fs::path(outDir) / job.resource;
        std::error_code made;
        fs::create_directories(outDir, made);
        if (made) {
            err << "build-catalogue: cannot create " << outDir << ": " << made.message() << "\n";
            return 1;
        }
        if (eng::Status written = WriteTextFileAtomic(target, std::string(bytes->begin(), bytes->end()));
            !written) {
            err << "build-catalogue: " << written.Error() << "\n";
            return 1;
        }
        size_t levels = 0;
        for (const auto& p : packages) levels += p->levels.size();
        out << "build-catalogue: " << target.string() << ": " << Count(packages.size(), "package") << ", "
            << Count(levels, "level") << "\n";
    }
    return 0;
}

}  // namespace zellora
