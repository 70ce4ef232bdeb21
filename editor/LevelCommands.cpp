#include "editor/LevelCommands.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "core/CatalogueStream.h"
#include "editor/BoardText.h"
#include "editor/EditGenerator.h"
#include "editor/PackageText.h"
#include "editor/solver/LevelCheck.h"
#include "engine/Random.h"

namespace zellora {

namespace fs = std::filesystem;

const char* const kGenerateUsage =
    "usage: zellora-levels generate --package NAME [--count N] [--width MIN:MAX] [--height MIN:MAX]\n"
    "         [--tiles MIN:MAX] [--holes MIN:MAX] [--pieces N] [--repeat N] [--fake N] [--rotate]\n"
    "         [--board FILE] [--at INDEX] [--seed S] [--workdir DIR]\n";
const char* const kInfoUsage =
    "usage: zellora-levels info --package NAME --name TEXT --desc TEXT [--workdir DIR]\n";
const char* const kCheckUsage = "usage: zellora-levels check [--limit N] FILE...\n";
const char* const kBuildCatalogueUsage =
    "usage: zellora-levels build-catalogue --normal DIR --daily DIR --out DIR\n";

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

bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
}

bool LooksLikeText(const std::string& bytes) {
    auto first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (bytes[first] == '{' || bytes.compare(first, 4, "null") == 0);
}

}  // namespace

CatalogueCodec CatalogueFileCodec() {
    CatalogueCodec codec;
    codec.decode = [](const std::vector<uint8_t>& bytes, PackageList& out, std::string& error) {
        try {
            out = ReadCatalogue(std::span<const uint8_t>(bytes.data(), bytes.size()));
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    };
    codec.encode = [](const PackageList& packages, std::vector<uint8_t>& bytes, std::string& error) {
        try {
            bytes = WriteCatalogue(packages);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    };
    return codec;
}

int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The editor page's start values.
    GeneratorSettings settings = EditorStartSettings();
    std::string& package = settings.packageName;
    std::string boardFile, workdir;
    int32_t at = -1;
    bool seeded = false;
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
        if (a == "--rotate") {
            settings.isRotate = true;
            continue;
        }
        if (!value(v)) {
            err << "generate: " << a << (a.rfind("--", 0) == 0 ? " needs a value\n" : " is not an option\n")
                << kGenerateUsage;
            return 2;
        }
        if (a == "--package") package = v;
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
        else if (a == "--board") boardFile = v;
        else if (a == "--at") ok = ParseInt32(v, at);
        else if (a == "--seed") ok = ParseInt(v, seed) && seed >= 0 && seed <= UINT32_MAX, seeded = true;
        else if (a == "--workdir") workdir = v;
        else {
            err << "generate: unknown option " << a << "\n" << kGenerateUsage;
            return 2;
        }
        if (!ok) {
            err << "generate: " << a << " " << v << " is not a valid value\n";
            return 2;
        }
    }
    if (package.empty()) {
        err << "generate: --package is required\n" << kGenerateUsage;
        return 2;
    }

    IntGrid& board = settings.customBoard;
    if (!boardFile.empty()) {
        std::string text, error;
        if (!ReadFile(boardFile, text)) {
            err << "generate: cannot read board file " << boardFile << "\n";
            return 1;
        }
        if (!ParseBoardText(text, board, error)) {
            err << "generate: board file " << boardFile << ": " << error << "\n";
            return 1;
        }
    }

    EditGenerator gen;
    gen.workDir = workdir;
    // The tool's runs always have the package folder; the library itself never creates it.
    std::error_code ec;
    fs::create_directories(gen.PackagePath("x").parent_path(), ec);
    if (ec) {
        err << "generate: cannot create " << gen.PackagePath("x").parent_path().string() << ": " << ec.message()
            << "\n";
        return 1;
    }
    if (seeded) eng::Random::InitState(static_cast<uint32_t>(seed));
    bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal && settings.levelCount > 1) {
        gen.onProgress = [&](int32_t made, int32_t total) {
            err << "\rgenerate " << package << ": " << made << "/" << total << " levels" << std::flush;
            if (made == total) err << "\n";
        };
    }
    settings.isCustomBoard = !board.empty();
    bool ok = gen.GeneratorLevel(settings, at);
    if (!ok) return 1;
    out << "generate: " << gen.generatorLevels.size() << " levels into " << gen.PackagePath(package).string()
        << "\n";
    return 0;
}

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string package, name, desc, workdir;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "info: " << args[i] << " needs a value\n" << kInfoUsage;
            return 2;
        }
        if (args[i] == "--package") package = args[i + 1];
        else if (args[i] == "--name") name = args[i + 1];
        else if (args[i] == "--desc") desc = args[i + 1];
        else if (args[i] == "--workdir") workdir = args[i + 1];
        else {
            err << "info: unknown option " << args[i] << "\n" << kInfoUsage;
            return 2;
        }
    }
    EditGenerator gen;
    gen.workDir = workdir;
    if (!gen.PackageInfoUpdate(package, name, desc)) return 1;
    out << "info: " << gen.PackagePath(package).string() << "\n";
    return 0;
}

int RunCheck(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
             std::ostream& err) {
    int64_t limit = 100;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--limit") {
            if (i + 1 >= args.size() || !ParseInt(args[i + 1], limit) || limit < 1) {
                err << "check: --limit needs a positive number\n";
                return 2;
            }
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) {
        err << kCheckUsage;
        return 2;
    }
    bool allOk = true;
    int64_t levels = 0, bad = 0;
    for (const auto& file : files) {
        std::string bytes;
        if (!ReadFile(file, bytes)) {
            err << file << ": cannot be read\n";
            allOk = false;
            continue;
        }
        PackageList packages;
        std::string error;
        if (LooksLikeText(bytes)) {
            auto p = std::make_shared<Package>();
            if (!PackageFromText(bytes, *p, error)) {
                err << file << ": not a package file: " << error << "\n";
                allOk = false;
                continue;
            }
            packages.push_back(p);
        } else {
            std::vector<uint8_t> raw(bytes.begin(), bytes.end());
            if (!codec.decode) {
                err << file << ": catalogue resources cannot be read by this build\n";
                allOk = false;
                continue;
            }
            if (!codec.decode(raw, packages, error)) {
                err << file << ": not a catalogue resource: " << error << "\n";
                allOk = false;
                continue;
            }
        }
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
                LevelReport r = CheckLevel(*level, limit);
                if (level->stage != static_cast<int32_t>(s))
                    r.problems.push_back("stage " + std::to_string(level->stage) + " at position " +
                                         std::to_string(s));
                out << "pieces " << r.pieces << ", cells " << r.cells << ", decoys " << r.decoys;
                if (r.problems.empty() && r.solve.error.empty())
                    out << ", solutions " << r.solve.solutions << (r.solve.capped ? "+" : "") << ", effort "
                        << r.solve.nodes;
                out << "\n";
                for (const auto& p : r.problems) out << "  problem: " << p << "\n";
                if (!r.solve.error.empty()) out << "  problem: " << r.solve.error << "\n";
                bool ok = r.Ok() && level->stage == static_cast<int32_t>(s);
                if (ok) continue;
                if (r.problems.empty() && r.solve.error.empty()) out << "  problem: no solution\n";
                allOk = false;
                ++bad;
            }
        }
    }
    out << "check: " << levels << " levels, " << bad << " with problems\n";
    return allOk ? 0 : 1;
}

bool ReadPackageFolder(const std::string& dir, PackageList& out, std::string& error) {
    fs::path folder = dir;
    std::error_code ec;
    if (fs::is_directory(folder / "Assets" / "LevelData" / "Level", ec)) folder = folder / "Assets/LevelData/Level";
    if (!fs::is_directory(folder, ec)) {
        error = dir + ": not a folder";
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        error = dir + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        auto p = std::make_shared<Package>();
        if (!ReadPackageFile(f, *p, error)) return false;
        out.push_back(p);
    }
    return true;
}

int RunBuildCatalogue(const std::vector<std::string>& args, const CatalogueCodec& codec, std::ostream& out,
                      std::ostream& err) {
    std::string normal, daily, outDir;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            err << "build-catalogue: " << args[i] << " needs a value\n" << kBuildCatalogueUsage;
            return 2;
        }
        if (args[i] == "--normal") normal = args[i + 1];
        else if (args[i] == "--daily") daily = args[i + 1];
        else if (args[i] == "--out") outDir = args[i + 1];
        else {
            err << "build-catalogue: unknown option " << args[i] << "\n" << kBuildCatalogueUsage;
            return 2;
        }
    }
    if (normal.empty() || daily.empty() || outDir.empty()) {
        err << kBuildCatalogueUsage;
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
    };
    for (const Job& job : {Job{normal, "level", false}, Job{daily, "dailylevel", true}}) {
        PackageList packages;
        std::string error;
        if (!ReadPackageFolder(job.dir, packages, error)) {
            err << "build-catalogue: " << error << "\n";
            return 1;
        }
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
                        << (r.problems.empty() ? ": no solution" : ": " + r.problems[0]) << "\n";
                    return 1;
                }
            }
        }
        std::vector<uint8_t> bytes;
        if (!codec.encode(packages, bytes, error)) {
            err << "build-catalogue: " << job.resource << ": " << error << "\n";
            return 1;
        }
        fs::path target = fs::path(outDir) / job.resource;
        if (!WriteTextFileAtomic(target, std::string(bytes.begin(), bytes.end()), error)) {
            err << "build-catalogue: " << error << "\n";
            return 1;
        }
        size_t levels = 0;
        for (const auto& p : packages) levels += p->levels.size();
        out << "build-catalogue: " << target.string() << ": " << packages.size() << " packages, " << levels
            << " levels\n";
    }
    return 0;
}

}  // namespace zellora
