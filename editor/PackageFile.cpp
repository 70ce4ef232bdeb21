/*
 * Carries out the editor's commands on a package's text file. Each command reads the package
 * afresh, changes it in memory and hands it to WritePackage, which sets the key and replaces the
 * file. settings.packageName must be set before that, as it decides both the path and the key;
 * commands that take a name store it first. Commands that add, remove or reorder levels call
 * Renumber before writing, so that `stage` agrees with the position. GetPackage treats a missing
 * file as an empty package and logs refusals, while ReadForCommand fails on a missing file and
 * only returns the reason.
 */
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "editor/EditGenerator.h"
#include "editor/PackageText.h"
#include "engine/Log.h"
#include "persistence/ShuffleList.h"

namespace zellora {

namespace {
// Every letter lower-cased, not only A to Z ("Ärger Δ" is "ärger δ"), by the same Unicode tables
// whatever the user's own locale; bytes that are no UTF-8 stay as they are.
std::string Lower(const std::string& s) {
    // Made on the first call and kept for the rest of the run. It is null when newlocale fails,
    // which the choice of mapping below tests.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the sequence's length: 110 starts two bytes, 1110
        // three, 11110 four. A continuation byte standing alone matches none and gives 0, which
        // counts as invalid.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        uint32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        // The length is compared with what is left before the loop reads on, so a sequence cut off
        // by the end of the string is invalid rather than read past it.
        bool valid = n > 0 && i + n <= s.size();
        for (size_t k = 1; valid && k < n; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            valid = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: "Ä" is C3 84, so 0x03 becomes (0x03 << 6) |
            // 0x04 = 0xC4. Its lower case 0xE4 is packed below as C3 A4.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            // Only one byte is passed over, so a good letter straight after a bad byte is still
            // found and lowered.
            out.push_back(s[i++]);
            continue;
        }
        // Without the Unicode tables (a C library that lacks them) only A to Z can be lowered.
        uint32_t lower = unicode     ? static_cast<uint32_t>(towlower_l(static_cast<wint_t>(cp), unicode))
                         : cp < 0x80 ? static_cast<uint32_t>(std::tolower(static_cast<int>(cp)))
                                     : cp;
        // A mapping that would change the encoded length (none in use) keeps the letter.
        auto length = [](uint32_t c) { return c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u; };
        // The branches below write as many bytes as were read, so a code of another length would
        // be packed wrongly.
        if (length(lower) != n) lower = cp;
        if (n == 1) {
            out.push_back(static_cast<char>(lower));
        } else if (n == 2) {
            out.push_back(static_cast<char>(0xC0 | (lower >> 6)));
            out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
        } else if (n == 3) {
            out.push_back(static_cast<char>(0xE0 | (lower >> 12)));
            out.push_back(static_cast<char>(0x80 | ((lower >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (lower >> 18)));
            out.push_back(static_cast<char>(0x80 | ((lower >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((lower >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
        }
        i += n;
    }
    return out;
}

void Renumber(Package& package) {
    // `stage` counts from 0. An empty entry is skipped but still uses up its number: a level, an
    // empty entry and a level give stages 0 and 2.
    for (size_t i = 0; i < package.levels.size(); ++i)
        if (package.levels[i]) package.levels[i]->stage = static_cast<int32_t>(i);
}
}  // namespace

// Only joins the parts and checks nothing; the name has to pass CheckName or ReadForCommand before
// the file is touched.
std::filesystem::path EditGenerator::PackagePath(const std::string& name) const {
    return workDir / "Assets" / "LevelData" / "Level" / (name + ".txt");
}

// The name becomes part of a path: anything that could reach outside the package folder is refused.
eng::Status EditGenerator::CheckName(const std::string& name) const {
    // PackageNameProblem answers with the problem in words; an empty answer means the name can be
    // used.
    std::string problem = PackageNameProblem(name);
    if (problem.empty()) return {};
    eng::Log::Error(problem);
    return eng::Fail(problem);
}

namespace {
// Logs a refusal for the log's readers and hands its reason back to the caller.
eng::Failure Refuse(const std::string& reason) {
    eng::Log::Error(reason);
    return eng::Fail(reason);
}
}  // namespace

eng::Result<Package> EditGenerator::GetPackage() {
    if (eng::Status named = CheckName(settings.packageName); !named) return named.Failed();
    auto path = PackagePath(settings.packageName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // A missing file is logged but is no failure: the caller goes on with an empty package,
        // and its write then creates the file.
        eng::Log::Error("Package file " + path.string() + " does not exist");
        return Package{};
    }
    eng::Result<Package> package = ReadPackageFile(path);
    // An unreadable file must stop the command here. Going on with an empty package would end in a
    // write over the file's contents.
    if (!package) return Refuse(package.Error() + " (left unchanged)");
    return package;
}

// The key is set in the caller's package too. The name is not checked again, so callers have done
// that while reading.
eng::Status EditGenerator::WritePackage(Package& package) {
    package.key = Lower(settings.packageName);
    if (eng::Status written = WriteTextFileAtomic(PackagePath(settings.packageName), PackageToText(package));
        !written) {
        eng::Log::Error("The package \"" + settings.packageName + "\" is not saved: " + written.Error());
        return written.Failed("the package \"" + settings.packageName + "\" is not saved: ");
    }
    return {};
}

eng::Status EditGenerator::Save(int32_t index) {
    if (eng::Status named = CheckName(settings.packageName); !named) return named;
    // The first save of a new package makes its file: no error for the file not being there yet.
    std::error_code ec;
    bool fresh = !std::filesystem::exists(PackagePath(settings.packageName), ec) && !ec;
    eng::Result<Package> package = fresh ? eng::Result<Package>(Package{}) : GetPackage();
    if (!package) return package.Failed();
    auto& levels = package->levels;
    // An index outside the list means "at the end": with 3 levels, both -1 and 3 append the new
    // ones in the order they were made.
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) {
        levels.insert(levels.end(), generatorLevels.begin(), generatorLevels.end());
    } else {
        // Each new level goes in at `index`, so the last made ends up first.
        for (const auto& level : generatorLevels) levels.insert(levels.begin() + index, level);
    }
    Renumber(*package);
    return WritePackage(*package);
}

eng::Status EditGenerator::ChangeLevel(const std::string& _packageName, int32_t index1, int32_t index2) {
    settings.packageName = _packageName;
    eng::Result<Package> package = GetPackage();
    if (!package) return package.Failed();
    auto& levels = package->levels;
    auto n = static_cast<int32_t>(levels.size());
    // Positions count from 0 here. An empty package has none, so it is always refused; two equal
    // positions pass and change nothing in the order.
    if (index1 < 0 || index1 >= n || index2 < 0 || index2 >= n)
        return Refuse("ChangeLevel: positions " + std::to_string(index1) + " and " + std::to_string(index2) +
                      " are not both among the " + std::to_string(n) + " levels of " + settings.packageName);
    std::swap(levels[index1], levels[index2]);
    Renumber(*package);
    return WritePackage(*package);
}

eng::Status EditGenerator::Delete(const std::string& _packageName, int32_t index) {
    settings.packageName = _packageName;
    eng::Result<Package> package = GetPackage();
    if (!package) return package.Failed();
    auto& levels = package->levels;
    // An index outside the list removes nothing, and the package is still renumbered and written.
    if (index >= 0 && index < static_cast<int32_t>(levels.size())) levels.erase(levels.begin() + index);
    Renumber(*package);
    return WritePackage(*package);
}

// `_packageName` picks the file and the key, `displayName` only the name stored inside. The levels
// keep their order, so no renumbering is needed.
eng::Status EditGenerator::PackageInfoUpdate(const std::string& _packageName, const std::string& displayName,
                                             const std::string& desc) {
    settings.packageName = _packageName;
    eng::Result<Package> package = GetPackage();
    if (!package) return package.Failed();
    package->name = displayName;
    package->desc = desc;
    return WritePackage(*package);
}

eng::Status EditGenerator::ShuffleIndex(const std::string& _packageName, int32_t index) {
    settings.packageName = _packageName;
    eng::Result<Package> package = GetPackage();
    if (!package) return package.Failed();
    if (index < 0 || index >= static_cast<int32_t>(package->levels.size()) || !package->levels[index])
        return Refuse("ShuffleIndex: no level at position " + std::to_string(index) + " in " + settings.packageName);
    Level& level = *package->levels[index];
    level.key = _packageName;
    level.index = ShuffleList::Drawn(level.index);
    // The level's own mode decides: the last run's Rotate flag belongs to another package, and a
    // Normal level with turns in its file would be shown turned.
    if (level.isRotate) {
        // The old turns are dropped and one is drawn for each piece, so the list is as long as
        // `blocks`, which the hand edits require of a Rotate level.
        level.rotateIndex.clear();
        for (size_t i = 0; i < level.blocks.size(); ++i)
            level.rotateIndex.push_back(static_cast<uint8_t>(eng::Random::Range(0, 6)));
    }
    return WritePackage(*package);
}

namespace {
// The package's levels read for a command, or why it cannot run; `index` must name a level.
eng::Result<Package> ReadForCommand(const std::filesystem::path& path, const std::string& name, int32_t index,
                                    const char* what) {
    std::error_code ec;
    if (std::string problem = PackageNameProblem(name); !problem.empty()) return eng::Fail(problem);
    if (!std::filesystem::exists(path, ec)) return eng::Fail(std::string(what) + ": there is no package " + name);
    eng::Result<Package> package = ReadPackageFile(path);
    if (!package) return package.Failed(std::string(what) + ": ");
    auto n = static_cast<int32_t>(package->levels.size());
    // `index` counts from 0 but the message counts from 1: index 4 in a package of 4 levels reads
    // "no level at position 5", with positions 1 to 4 offered. Empty entries are refused as well,
    // so callers may use the level without a null test.
    if (index < 0 || index >= n || !package->levels[index])
        return eng::Fail(std::string(what) + ": no level at position " + std::to_string(index + 1) + " of " + name +
                         " (" + (n == 0 ? "it has no levels" : "positions are 1 to " + std::to_string(n)) + ")");
    return package;
}
}  // namespace

eng::Status EditGenerator::DuplicateLevel(const std::string& _packageName, int32_t index) {
    settings.packageName = _packageName;
    eng::Result<Package> package = ReadForCommand(PackagePath(settings.packageName), settings.packageName, index, "Duplicate");
    if (!package) return package.Failed();
    auto& levels = package->levels;
    // The copy is a Level of its own. Inserting the same pointer twice would let a later change to
    // one show in both, and Renumber would give both the second position.
    levels.insert(levels.begin() + index + 1, std::make_shared<Level>(*levels[index]));
    Renumber(*package);
    if (eng::Status written = WritePackage(*package); !written) return written.Failed("Duplicate: ");
    return {};
}

eng::Status EditGenerator::MoveLevel(const std::string& _packageName, int32_t from, int32_t to) {
    settings.packageName = _packageName;
    eng::Result<Package> package = ReadForCommand(PackagePath(settings.packageName), settings.packageName, from, "Move");
    if (!package) return package.Failed();
    auto& levels = package->levels;
    auto n = static_cast<int32_t>(levels.size());
    if (to < 0 || to >= n)
        return eng::Fail("Move: no position " + std::to_string(to + 1) + " in " + settings.packageName + " (positions are 1 to " +
                         std::to_string(n) + ")");
    std::shared_ptr<Level> moved = levels[from];
    levels.erase(levels.begin() + from);
    // `to` is the final position, counted with the level already taken out: moving A from 0 to 2
    // in A B C D leaves B C D, then gives B C A D. The last position is valid too, since inserting
    // at the end is allowed.
    levels.insert(levels.begin() + to, moved);
    Renumber(*package);
    if (eng::Status written = WritePackage(*package); !written) return written.Failed("Move: ");
    return {};
}

eng::Status EditGenerator::ReplaceLevel(const std::string& _packageName, int32_t index, const Level& level) {
    settings.packageName = _packageName;
    eng::Result<Package> package = ReadForCommand(PackagePath(settings.packageName), settings.packageName, index, "Save level");
    if (!package) return package.Failed();
    auto edited = std::make_shared<Level>(level);
    // Key and stage come from the package, not from the level handed in, so the edited level keeps
    // its place; the other positions do not change and need no renumbering.
    edited->key = package->levels[index]->key;
    edited->stage = index;
    package->levels[index] = edited;
    if (eng::Status written = WritePackage(*package); !written) return written.Failed("Save level: ");
    return {};
}

}  // namespace zellora
