/*
 * Implements the commands of the zellora-levels tool: making random levels, setting a package's
 * name and description, checking levels, and building the catalogues from package folders. Each
 * command has an options struct, a function that builds a command line whose handlers write into
 * that struct, and a Run function that parses the arguments and does the work. Results go to
 * `out`, errors and progress to `err`, and the return value is the exit status. Commands that
 * write test their input first: generate reads the existing package before making levels, and
 * build-catalogue checks both folders before it writes either catalogue.
 */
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
#include "engine/CommandLine.h"
#include "engine/Files.h"
#include "engine/Random.h"

namespace zellora {

namespace fs = std::filesystem;

namespace {

// The number must take up the whole text: "12x", " 12", "+12" and an empty text all fail, while
// "-12" is accepted. A number too large for 64 bits fails through `ec`.
bool ParseInt(const std::string& text, int64_t& value) {
    auto end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Parses in 64 bits first so that a number outside the 32-bit range is refused instead of wrapped.
// `value` is left alone on failure, so a default stays in place.
bool ParseInt32(const std::string& text, int32_t& value) {
    int64_t v = 0;
    if (!ParseInt(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// "MIN:MAX", or one number for both.
bool ParseRange(const std::string& text, int32_t& low, int32_t& high) {
    // "5" sets both ends to 5, and "3:" fails because an empty text is no number. When only the
    // second half is bad, `low` has already been changed, so a failure must end the command, not
    // fall back to the old range.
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

// Tells package text from a catalogue resource by its first byte that is not blank: text begins
// with "{" or the word null. An empty or blank file counts as not text and goes to the catalogue
// decoder.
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

// Little is allowed inside a signal handler, so this one just sets the flag. The generator sees it
// through `stopRequested`, which it asks before each attempt.
void OnInterrupt(int) {
    interrupted = 1;
}

// SIGINT stops the run instead of the process while it lives; the handler before comes back after.
class InterruptCatch {
public:
    InterruptCatch() {
        // The flag outlives a run, so it is cleared first: a Ctrl+C from an earlier run in the
        // same process would otherwise stop this one at its first attempt.
        interrupted = 0;
        struct sigaction on {};
        on.sa_handler = OnInterrupt;
        sigemptyset(&on.sa_mask);
        // A file write under way goes on rather than failing with EINTR.
        on.sa_flags = SA_RESTART;
        sigaction(SIGINT, &on, &_before);
    }
    ~InterruptCatch() { sigaction(SIGINT, &_before, nullptr); }
    // Each object puts back the handler it replaced; a copy would put it back a second time,
    // possibly while a run still needs this one.
    InterruptCatch(const InterruptCatch&) = delete;
    InterruptCatch& operator=(const InterruptCatch&) = delete;

private:
    struct sigaction _before {};
};

// The exit status of a run stopped by SIGINT, as a shell reports a process it ended.
constexpr int kInterrupted = 128 + SIGINT;
}  // namespace

// Wraps the catalogue reader and writer as two functions. RunCheck and RunBuildCatalogue get them
// as a parameter and report an error when the one they need is empty, so a caller may leave either
// out.
CatalogueCodec CatalogueFileCodec() {
    CatalogueCodec codec;
    codec.decode = [](const std::vector<uint8_t>& bytes) {
        return ReadCatalogue(std::span<const uint8_t>(bytes.data(), bytes.size()));
    };
    codec.encode = [](const PackageList& packages) { return WriteCatalogue(packages); };
    return codec;
}

namespace {
// The handlers keep references into this struct, so it must stay at one address for as long as the
// command line is in use. That is why it is made with make_shared and handed round by pointer.
struct GenerateOptions {
    // The editor page's start values.
    GeneratorSettings settings = EditorStartSettings();
    std::string boardFile, workdir;
    // A position from 1, as the editor page counts; 0: after the last level.
    int32_t at = 0;
    // `seeded` is kept apart from the seed because 0 is a valid seed and so cannot stand for "none
    // given".
    bool seeded = false, unique = false;
    int64_t seed = 0;
};

using Handler = eng::CommandLine::Handler;

// Handlers that read a value into a field of the options `keep` holds; each keeps them alive, so a
// table outlives the call that made it.
using Keep = std::shared_ptr<void>;

// `value` must lie inside the object that `keep` owns, or the stored reference would outlive it.
// As Keep is a shared_ptr<void>, the same helper serves every options struct and the right
// destructor still runs. v[0] relies on the option being declared with one value.
Handler Whole(Keep keep, int32_t& value) {
    return [keep, &value](const std::vector<std::string>& v) -> eng::Status {
        if (!ParseInt32(v[0], value)) return eng::Fail("\"" + v[0] + "\" is not a whole number");
        return {};
    };
}

// Checks the form only. A range the wrong way round, such as 9:3, is stored as it is and left to
// GeneratorSettings::Problems(), which can name the field.
Handler Range(Keep keep, int32_t& low, int32_t& high) {
    return [keep, &low, &high](const std::vector<std::string>& v) -> eng::Status {
        if (!ParseRange(v[0], low, high)) return eng::Fail("\"" + v[0] + "\" is not MIN:MAX or one whole number");
        return {};
    };
}

// Takes any text, the empty one included. For --workdir that means the current folder and for
// --board no file, the same as leaving the option out.
Handler Text(Keep keep, std::string& value) {
    return [keep, &value](const std::vector<std::string>& v) {
        value = v[0];
        return eng::Ok();
    };
}

// Options that are not given keep the start values of the editor page, since the struct begins
// with them. The handlers mostly check that a value is well formed; whether the values fit
// together is decided later, by Problems() in RunGenerate.
eng::CommandLine GenerateLine(const std::shared_ptr<GenerateOptions>& o) {
    eng::CommandLine cl("zellora-levels generate", "",
                        "Makes random levels into the package text file Assets/LevelData/Level/NAME.txt, after its "
                        "last level, or from POSITION on with --at (counted from 1, as the editor page counts; it "
                        "counted from 0 before); --unique: only levels with exactly one solution.");
    GeneratorSettings& s = o->settings;
    cl.AddRequired("--package", {"NAME"}, "the package's file name",
                   [o](const std::vector<std::string>& v) -> eng::Status {
                       if (v[0].empty()) return eng::Fail("needs a package name");
                       o->settings.packageName = v[0];
                       return {};
                   });
    cl.Add("--count", {"N"}, "how many levels to make", Whole(o, s.levelCount));
    cl.Add("--width", {"MIN:MAX"}, "the board's width, drawn from MIN to MAX (one number: exactly)",
           Range(o, s.widthMin, s.widthMax));
    cl.Add("--height", {"MIN:MAX"}, "the board's height", Range(o, s.heightMin, s.heightMax));
    cl.Add("--tiles", {"MIN:MAX"}, "the cells of each piece", Range(o, s.minBlockTile, s.maxBlockTile));
    cl.Add("--holes", {"MIN:MAX"}, "the holes cut into a random board", Range(o, s.shapeMin, s.shapeMax));
    cl.Add("--pieces", {"N"}, "the pieces of each level", Whole(o, s.blockCount));
    cl.Add("--repeat", {"N"}, "how often one shape may come again", Whole(o, s.overlapBlockCount));
    // Giving the option switches Fake mode on whatever N is, so "--fake 0" asks for Fake levels
    // without decoys. Reading the number is left to the same handler the other whole numbers use.
    cl.Add("--fake", {"N"}, "Fake levels with N decoys", [o, whole = Whole(o, s.fakeCount)](const auto& v) {
        o->settings.isFake = true;
        return whole(v);
    });
    cl.AddFlag("--rotate", "Rotate levels", [o] { o->settings.isRotate = true; });
    cl.Add("--board", {"FILE"}, "tile the board drawn in FILE (the editor's board text) instead of a random one",
           Text(o, o->boardFile));
    cl.Add("--at", {"POSITION"}, "put the new levels from POSITION on (from 1) instead of after the last",
           [o](const std::vector<std::string>& v) -> eng::Status {
               // The lower bound of 1 keeps 0 free as the mark for "no position given", so a
               // position that was typed cannot be mistaken for the default.
               eng::Result<int64_t> at = eng::CommandLine::WholeNumber(v[0], 1, INT32_MAX);
               if (!at) return eng::Fail("\"" + v[0] + "\" is not a position from 1");
               o->at = static_cast<int32_t>(*at);
               return {};
           });
    cl.Add("--seed", {"S"}, "draw from seed S (0 to 4294967295): the same levels again",
           [o](const std::vector<std::string>& v) -> eng::Status {
               // The bounds are those of the 32-bit seed the random generator takes, so the cast
               // in RunGenerate loses nothing.
               eng::Result<int64_t> seed = eng::CommandLine::WholeNumber(v[0], 0, UINT32_MAX);
               if (!seed) return eng::Fail("\"" + v[0] + "\" is not a whole number from 0 to 4294967295");
               o->seed = *seed;
               o->seeded = true;
               return {};
           });
    cl.AddFlag("--unique", "keep only levels with exactly one solution", [o] { o->unique = true; });
    cl.Add("--workdir", {"DIR"}, "the folder that holds Assets/LevelData/Level (default: the current one)",
           Text(o, o->workdir));
    return cl;
}
}  // namespace

// The options live on inside the handlers, but the caller has no way to reach them. The result is
// of use for describing the command, not for reading parsed values; RunGenerate builds its own and
// keeps the pointer.
eng::CommandLine GenerateCommandLine() {
    return GenerateLine(std::make_shared<GenerateOptions>());
}

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto options = std::make_shared<GenerateOptions>();
    eng::CommandLine cl = GenerateLine(options);
    // A negative status means the arguments were read and the command goes on; 0 or more is the
    // exit status of a command that is already over.
    if (int status = cl.Parse(args, out, err); status >= 0) return status;
    const std::string who = cl.Program() + ": ";
    GeneratorSettings& settings = options->settings;
    const std::string& package = settings.packageName;
    const std::string& boardFile = options->boardFile;
    const int32_t at = options->at;
    const bool unique = options->unique;
    IntGrid& board = settings.customBoard;
    if (!boardFile.empty()) {
        eng::Result<std::string> text = ReadText(boardFile);
        if (!text) {
            err << who << "cannot read board file " << text.Error() << "\n";
            return 1;
        }
        eng::Result<IntGrid> parsed = ParseBoardText(*text);
        if (!parsed) {
            err << who << "board file " << boardFile << ": " << parsed.Error() << "\n";
            return 1;
        }
        // `board` refers to settings.customBoard, so this also hands the drawing to the generator.
        // The flag that makes the generator use it is set further down.
        board = std::move(parsed).Value();
    }

    EditGenerator gen;
    gen.workDir = options->workdir;
    // The tool's runs always have the package folder; the library itself never creates it.
    std::error_code ec;
    // Any name would do here, as only the folder part of the path is used. The user's own package
    // name has not been checked yet, so it is kept out of the path.
    fs::create_directories(gen.PackagePath("x").parent_path(), ec);
    if (ec) {
        err << who << "cannot create " << gen.PackagePath("x").parent_path().string() << ": "
            << ec.message() << "\n";
        return 1;
    }
    // The package is read before anything is made: levels made for a file that cannot take them
    // would be lost, and a position past its end is a slip, as the editor page says too.
    size_t existing = 0;
    // Must come before the name is put into a path: the lines below test for that file and read
    // it.
    if (std::string problem = PackageNameProblem(package); !problem.empty()) {
        err << who << "" << problem << "\n";
        return 1;
    }
    // A package without a file is no error: `existing` stays 0 and the run starts a new one, for
    // which --at may only be 1.
    if (fs::path path = gen.PackagePath(package); fs::exists(path, ec)) {
        eng::Result<Package> read = ReadPackageFile(path);
        if (!read) {
            err << who << "" << read.Error() << "; no level was made and the file is left as it is\n";
            return 1;
        }
        existing = read->levels.size();
    }
    // One past the last level is allowed and means the same as appending: with 5 levels, positions
    // 1 to 6 are accepted and 7 is refused.
    if (at > static_cast<int64_t>(existing) + 1) {
        return cl.Refuse("--at " + std::to_string(at) + " is past the end: the package has " +
                             Count(static_cast<int64_t>(existing), "level") + ", so positions are 1 to " +
                             std::to_string(existing + 1),
                         err);
    }
    settings.isCustomBoard = !board.empty();
    // Settings that can never make a level are refused before any attempt, with the reason.
    if (std::vector<SettingProblem> problems = settings.Problems(); !problems.empty()) {
        // Only the first problem is told, because later ones may merely follow from it.
        return cl.Refuse(problems.front().message, err);
    }
    // Seeded once, after the last refusal and before the first batch. Seeding inside the loop
    // would start the same draws over with each batch and repeat levels.
    if (options->seeded) eng::Random::InitState(static_cast<uint32_t>(options->seed));
    const int32_t count = settings.levelCount;

    // Progress goes to stderr: rewritten in place on a terminal, otherwise a line every few
    // seconds, so a long run is never silent.
    using Clock = std::chrono::steady_clock;
    const bool terminal = isatty(STDERR_FILENO) != 0;
    int32_t made = 0;
    // Levels shown not to be unique and levels the solver gave up on are counted apart, because
    // the second kind may yet be unique. Both counts run on across batches.
    int64_t refused = 0;
    int64_t undecided = 0;
    auto lastShown = Clock::now();
    // `force` passes over the time limit but not the first test, so a single level made without
    // --unique shows no progress at all. Otherwise a terminal is refreshed at most every 200 ms
    // and a log gets a line at most every 5 seconds.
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
        // The carriage return goes back to the start of the line and the escape sequence clears
        // the rest of it, so a shorter text leaves nothing of a longer one behind.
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
            // Shown on each judgement as well, since `onProgress` is called only for levels that
            // were made and a search for unique ones may refuse many boards in a row.
            show(false);
            return ok;
        };
    }
    // Levels are saved in batches as they are made, so an interrupted run keeps what it made and
    // a huge count never holds more than one batch in memory. Each batch goes in at the same
    // position, which keeps the order one run would give.
    int32_t batch = 1;
    // Created only now, after the checks, so until here Ctrl+C ends the process as usual. It has
    // to outlive the loop, because the flag it sets must work during every batch.
    InterruptCatch interrupts;
    gen.stopRequested = [] { return interrupted != 0; };
    // The body runs at least once: with --count 0 it asks for a batch of no levels and ends. A
    // negative count was refused above.
    do {
        GeneratorSettings part = settings;
        // The last batch is cut to what is left. When levels come quickly, a count of 10 is made
        // in batches of 1, 2, 4 and 3.
        part.levelCount = std::min(batch, count - made);
        auto started = Clock::now();
        auto lastMade = started;
        int32_t before = made;
        // Set anew in each pass because it refers to `before` and `lastMade`, which belong to this
        // pass only. The generator counts from the start of the batch, so `before` is added to get
        // the total.
        gen.onProgress = [&](int32_t inBatch, int32_t) {
            made = before + inBatch;
            lastMade = Clock::now();
            show(false);
        };
        // Turns both meanings of `at` into what the generator takes: position 1 becomes index 0,
        // and 0, no position given, becomes -1, which appends.
        eng::Status done = gen.GeneratorLevel(part, at - 1);
        // Counted from the levels the generator holds, so a batch that ended early adds the ones
        // it did make to the totals in the messages below.
        made = before + static_cast<int32_t>(gen.generatorLevels.size());
        // A stopped run also comes back as a failure, so this test must come before the general
        // one, or Ctrl+C would be reported as an error.
        if (!done && gen.stopped) {
            show(true);
            // Ends the progress line that was being rewritten in place, under the same condition
            // that lets `show` print one; without it the message would run on from that line.
            if (terminal && (count > 1 || unique)) err << "\n";
            err << who << "interrupted: kept " << Count(made, "level") << " of " << count << " in "
                << gen.PackagePath(package).string() << "\n";
            // SIGINT is signal 2, so the exit status is 130.
            return kInterrupted;
        }
        if (!done) {
            show(true);
            if (terminal && (count > 1 || unique)) err << "\n";
            err << who << "stopped after " << made << " of " << Count(count, "level") << ": " << done.Error()
                << "\n";
            return 1;
        }
        // Batches are sized by the time making their levels took, not saving them: a long
        // package is slow to rewrite, and smaller batches would only rewrite it more often.
        auto took = lastMade - started;
        // Under half a second the next batch doubles, up to 256 levels; over two seconds it
        // halves, down to 1; in between it stays. An interruption or failure thus costs little
        // time, yet fast runs do not rewrite the file for each level.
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

namespace {
struct InfoOptions {
    std::string package, workdir;
    // Only what is given changes: a name set alone keeps the description, and the other way round.
    std::optional<std::string> name, desc;
};

eng::CommandLine InfoLine(const std::shared_ptr<InfoOptions>& o) {
    eng::CommandLine cl("zellora-levels info", "",
                        "Sets a package's display name, its description or both (what is not given stays as it "
                        "was).");
    cl.AddRequired("--package", {"NAME"}, "the package's file name", Text(o, o->package));
    // An empty text still fills the optional, so --name "" clears the name, whereas leaving the
    // option out keeps it unset and the old name is read from the file.
    cl.Add("--name", {"TEXT"}, "the name the game shows (empty: none)", [o](const std::vector<std::string>& v) {
        o->name = v[0];
        return eng::Ok();
    });
    cl.Add("--desc", {"TEXT"}, "the description the game shows (empty: none)",
           [o](const std::vector<std::string>& v) {
               o->desc = v[0];
               return eng::Ok();
           });
    cl.Add("--workdir", {"DIR"}, "the folder that holds Assets/LevelData/Level (default: the current one)",
           Text(o, o->workdir));
    return cl;
}
}  // namespace

eng::CommandLine InfoCommandLine() {
    return InfoLine(std::make_shared<InfoOptions>());
}

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto options = std::make_shared<InfoOptions>();
    eng::CommandLine cl = InfoLine(options);
    if (int status = cl.Parse(args, out, err); status >= 0) return status;
    const std::string& package = options->package;
    const std::string& workdir = options->workdir;
    std::optional<std::string>& name = options->name;
    std::optional<std::string>& desc = options->desc;
    // Caught before PackageNameProblem, whose message for an empty name speaks of a settings field
    // and not of this option.
    if (package.empty()) return cl.Refuse("--package needs a package name", err);
    if (!name && !desc) return cl.Refuse("nothing to change: give --name, --desc or both", err);
    EditGenerator gen;
    gen.workDir = workdir;
    // Naming a package that has no file would make an empty one: most likely a typing slip.
    if (std::string problem = PackageNameProblem(package); !problem.empty()) {
        err << cl.Program() << ": " << problem << "\n";
        return 1;
    }
    std::error_code ec;
    // A folder that happens to have the package's file name is turned away here as well, not only
    // a missing file.
    if (!fs::is_regular_file(gen.PackagePath(package), ec)) {
        err << cl.Program() << ": no package " << package << " (" << gen.PackagePath(package).string()
            << " does not exist; generate its levels first)\n";
        return 1;
    }
    // PackageInfoUpdate takes both texts, so the one not given has to be filled in from the file,
    // or it would be overwritten. A file that cannot be read stops the command before anything is
    // written.
    if (!name || !desc) {
        eng::Result<Package> read = ReadPackageFile(gen.PackagePath(package));
        if (!read) {
            err << cl.Program() << ": " << read.Error() << "; the file is left as it is\n";
            return 1;
        }
        if (!name) name = read->name;
        if (!desc) desc = read->desc;
    }
    // Nothing is printed here because the generator logs the reason for a failure itself.
    if (!gen.PackageInfoUpdate(package, *name, *desc)) return 1;
    out << "info: " << gen.PackagePath(package).string() << "\n";
    return 0;
}

namespace {
struct CheckOptions {
    // Two is enough to tell a unique level from one that is not; a higher limit only gives the
    // designer a fuller count.
    int64_t limit = 2;
    bool requireUnique = false, strict = false;
    std::vector<std::string> files;
};

eng::CommandLine CheckLine(const std::shared_ptr<CheckOptions>& o) {
    eng::CommandLine cl("zellora-levels check", "",
                        "Checks and solves every level of package text files or catalogue resources; marks levels "
                        "that are not unique (--unique: and fails on them) and says what a designer should look at: "
                        "levels of another mode than the package's first, two levels of one tiling, decoys shaped "
                        "as a real piece (--strict: any finding, problem or level not unique fails).");
    cl.Add("--limit", {"N"}, "count solutions up to N (from 1; 2 when not given)",
           [o](const std::vector<std::string>& v) -> eng::Status {
               eng::Result<int64_t> n = eng::CommandLine::WholeNumber(v[0], 1, INT64_MAX);
               if (!n) return eng::Fail("\"" + v[0] + "\" is not a whole number from 1");
               o->limit = *n;
               return {};
           });
    cl.AddFlag("--unique", "fail on a level that is not unique", [o] { o->requireUnique = true; });
    cl.AddFlag("--strict", "fail on any finding, problem or level not unique", [o] { o->strict = true; });
    cl.AddArguments("FILE...", 1, SIZE_MAX, [o](const std::vector<std::string>& v) {
        o->files = v;
        return eng::Ok();
    });
    return cl;
}
}  // namespace

eng::CommandLine CheckCommandLine() {
    return CheckLine(std::make_shared<CheckOptions>());
}

// Goes on after a bad file or level so that one call reports everything. `allOk` starts true and
// is only ever cleared, and it alone decides the exit status. A level adds to at most one of
// `bad`, `notUnique` and `undecided`, so the totals in the last line do not overlap.
int RunCheck(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
             std::ostream& err) {
    auto options = std::make_shared<CheckOptions>();
    eng::CommandLine cl = CheckLine(options);
    if (int status = cl.Parse(args, out, err); status >= 0) return status;
    const int64_t limit = options->limit;
    const bool requireUnique = options->requireUnique, strict = options->strict;
    const std::vector<std::string>& files = options->files;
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
            // A text file holds one package. Putting it in a list of one lets the loop below treat
            // it like a decoded catalogue.
            packages.push_back(std::make_shared<Package>(std::move(p).Value()));
        } else {
            std::vector<uint8_t> raw(bytes.begin(), bytes.end());
            // Tested only when a file turns out not to be text, so a caller without a decoder can
            // still check package text files.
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
        // Kept for the record key test after the loop, which has to see all files together. Files
        // that could not be read never get here.
        checked.emplace_back(file, packages);
        for (const auto& package : packages) {
            if (!package) continue;
            for (size_t s = 0; s < package->levels.size(); ++s) {
                const auto& level = package->levels[s];
                ++levels;
                // Levels are numbered from 0 in this report, as their stages are, while --at of
                // generate counts from 1.
                out << file << " [" << package->key << "] level " << s << ": ";
                if (!level) {
                    out << "missing\n";
                    allOk = false;
                    ++bad;
                    continue;
                }
                LevelVerdict v = JudgeLevel(*level);
                // The stored stage must equal the level's position from 0. RunBuildCatalogue sets
                // the stages itself, so there a wrong one is replaced and not reported.
                if (level->stage != static_cast<int32_t>(s))
                    v.problems.push_back("stage " + std::to_string(level->stage) + " at position " +
                                         std::to_string(s));
                // Called for its counts of pieces, cells and decoys. The answer about solutions
                // comes from the verdict, so a limit of 1 keeps this second search short.
                LevelReport sizes = CheckLevel(*level, 1);
                out << "pieces " << sizes.pieces << ", cells " << sizes.cells << ", decoys " << sizes.decoys;
                if (v.Sound()) {
                    // `more` prints a "+" after the count when there may be further solutions.
                    // With the default limit a level with two prints "2+"; with --limit 5, a level
                    // whose search finishes after three prints a plain "3".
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
                    // A level with one solution found but the search unfinished passes unless
                    // --unique was given; one without any solution found fails in either case.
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
            // Findings come from comparing levels within the whole package, so they follow its
            // level lines. They are counted in any case but fail the check only with --strict.
            for (const PackageFinding& f : FindPackageProblems(*package)) {
                out << file << " [" << package->key << "] level " << f.level << ": finding: " << f.text << "\n";
                ++findings;
                if (strict) allOk = false;
            }
        }
    }
    std::vector<PackageSource> sources;
    // The pointers are taken only now that `checked` has stopped growing; taken inside the loop,
    // they would dangle as soon as the vector moved its elements.
    for (const auto& [file, packages] : checked) sources.push_back({file, &packages});
    // Shared records fail the check even without --strict.
    if (RefuseSharedRecords("check", sources, err)) allOk = false;
    out << "check: " << Count(levels, "level") << ", " << bad << " with problems, " << notUnique
        << " not unique";
    if (undecided > 0) out << ", " << undecided << " undecided";
    if (findings > 0) out << ", " << Count(findings, "finding");
    out << "\n";
    return allOk ? 0 : 1;
}

// Reads the package text files directly inside the folder, without going into subfolders. One file
// that cannot be read fails the whole call, so a catalogue is not built with a package left out. A
// folder without .txt files gives an empty list and no failure.
eng::Result<PackageList> ReadPackageFolder(const std::string& dir) {
    fs::path folder = dir;
    std::error_code ec;
    // Accepts the folder that holds the package files or the working folder above it: when
    // Assets/LevelData/Level exists below `dir`, that one is used.
    if (fs::is_directory(folder / "Assets" / "LevelData" / "Level", ec))
        folder = folder / "Assets/LevelData/Level";
    if (!fs::is_directory(folder, ec)) return eng::Fail(dir + ": not a folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) return eng::Fail(dir + ": the package files cannot be listed: " + ec.message());
    // The system lists a folder in no fixed order, so the paths are sorted to give the same
    // catalogue each time. They compare as text: "10.txt" comes before "2.txt".
    std::sort(files.begin(), files.end());
    PackageList out;
    for (const auto& f : files) {
        eng::Result<Package> p = ReadPackageFile(f);
        if (!p) return p.Failed();
        out.push_back(std::make_shared<Package>(std::move(p).Value()));
    }
    return out;
}

namespace {
struct BuildOptions {
    std::string normal, daily, outDir;
};

eng::CommandLine BuildCatalogueLine(const std::shared_ptr<BuildOptions>& o) {
    eng::CommandLine cl("zellora-levels build-catalogue", "",
                        "Writes OUT/level and OUT/dailylevel from folders of package text files.");
    // All three folders are required; the handlers store the text as given, and whether a folder
    // can be used shows only when it is read or created.
    cl.AddRequired("--normal", {"DIR"}, "the normal packages' folder", Text(o, o->normal));
    cl.AddRequired("--daily", {"DIR"}, "the daily packages' folder", Text(o, o->daily));
    cl.AddRequired("--out", {"DIR"}, "the folder the catalogues go in (made when missing)", Text(o, o->outDir));
    return cl;
}
}  // namespace

eng::CommandLine BuildCatalogueCommandLine() {
    return BuildCatalogueLine(std::make_shared<BuildOptions>());
}

int RunBuildCatalogue(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
                      std::ostream& err) {
    auto options = std::make_shared<BuildOptions>();
    eng::CommandLine cl = BuildCatalogueLine(options);
    if (int status = cl.Parse(args, out, err); status >= 0) return status;
    const std::string& normal = options->normal;
    const std::string& daily = options->daily;
    const std::string& outDir = options->outDir;
    if (!codec.encode) {
        err << cl.Program() << ": this build cannot write catalogue resources\n";
        return 1;
    }
    // Ties a source folder to the resource it becomes. `packages` is filled by the first loop and
    // kept, because the record key test needs both lists at once before the second loop writes
    // them.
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
            err << cl.Program() << ": " << read.Error() << "\n";
            return 1;
        }
        job.packages = std::move(read).Value();
        PackageList& packages = job.packages;
        // Nothing unsound reaches the game: the play controller trusts the level data.
        for (const auto& p : packages) {
            // The folder decides whether a package is daily, whatever its file says. The same goes
            // for each level below.
            p->isDaily = job.isDaily;
            for (size_t s = 0; s < p->levels.size(); ++s) {
                Level& level = *p->levels[s];
                // Stage and daily mark are set before the check, so CheckLevel judges the level as
                // it will be written. `level` is a reference into the shared package, so the
                // changes reach the encoder.
                level.stage = static_cast<int32_t>(s);
                level.isDaily = job.isDaily;
                // One solution is enough to let a level into the catalogue, hence the limit of 1.
                // Uniqueness is not asked for here; that is what check --unique is for.
                LevelReport r = CheckLevel(level, 1);
                if (!r.Ok()) {
                    // Gives one reason, the most telling first: a problem in the data, then a
                    // search that gave up, and only when neither applies that there is no
                    // solution.
                    err << cl.Program() << ": package " << p->key << " level " << s << " is not sound"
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
            err << cl.Program() << ": " << job.resource << ": " << bytes.Error() << "\n";
            return 1;
        }
        fs::path target = fs::path(outDir) / job.resource;
        std::error_code made;
        fs::create_directories(outDir, made);
        if (made) {
            err << cl.Program() << ": cannot create " << outDir << ": " << made.message() << "\n";
            return 1;
        }
        // The writer takes a string, which keeps its length and can hold zero bytes, so the binary
        // catalogue passes through unchanged.
        if (eng::Status written = WriteTextFileAtomic(target, std::string(bytes->begin(), bytes->end()));
            !written) {
            err << cl.Program() << ": " << written.Error() << "\n";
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
