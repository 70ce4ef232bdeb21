/*
 * Checks a generator request before any attempt is made. Problems() walks the settings in a fixed
 * order and collects a field name and a message for each broken rule instead of stopping at the
 * first, with separate rules for random and custom boards. ProblemWith() picks one field's message
 * out of that list. None of it changes the settings or keeps state, so an answer reflects the
 * values at the time of the call.
 */
#include "editor/GeneratorSettings.h"

namespace zellora {

namespace {
// The refusal messages below spell out 18 and 256 in their text, so changing a limit here means
// changing those strings too.
constexpr int32_t kMaxPieces = 18;
constexpr int32_t kMaxCells = 256;
const char* const kRefused = "Generator settings refused: ";
}  // namespace

std::string PackageNameProblem(const std::string& name) {
    if (name.empty()) return "Fill PackageName";
    // Two dots are refused anywhere in the name, so "a..b" fails as well. A zero byte is refused
    // because it would end the path early when handed to the system.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos)
        return "Package name \"" + name + "\" is not a file name (no path separators or \"..\")";
    return "";
}

GeneratorSettings EditorStartSettings() {
    GeneratorSettings s;
    s.widthMin = 3;
    s.widthMax = 9;
    s.heightMin = 3;
    s.heightMax = 6;
    s.minBlockTile = 3;
    s.maxBlockTile = 9;
    s.shapeMin = 0;
    s.shapeMax = 10;
    s.blockCount = 4;
    s.overlapBlockCount = 1;
    return s;
}

int32_t GeneratorSettings::CustomFreeCells() const {
    int32_t free = 0;
    for (const auto& column : customBoard)
        for (int32_t v : column)
            if (v == 0) ++free;
    return free;
}

// The order matters: ProblemWith() returns the first match, so for maxBlockTile a reversed range
// is reported ahead of a size over the limit.
std::vector<SettingProblem> GeneratorSettings::Problems() const {
    std::vector<SettingProblem> out;
    auto add = [&out](const char* field, std::string message) { out.push_back({field, std::move(message)}); };
    auto refuse = [&add](const char* field, const std::string& why) { add(field, kRefused + why); };
    auto n = [](int32_t v) { return std::to_string(v); };

    if (isFake && fakeCount < 0) add("fakeCount", "fakeCount 0");
    if (std::string name = PackageNameProblem(packageName); !name.empty()) add("packageName", name);
    // Settings that could never make a level, or only one the game cannot show: a run would spin
    // through all its attempts or never end.
    if (levelCount < 0) refuse("levelCount", "level count " + n(levelCount) + " is negative");
    if (blockCount < 1) refuse("blockCount", "blockCount " + n(blockCount) + " is below 1");
    if (minBlockTile < 1) refuse("minBlockTile", "minBlockTile " + n(minBlockTile) + " is below 1");
    if (minBlockTile > maxBlockTile)
        refuse("maxBlockTile",
               "minBlockTile " + n(minBlockTile) + " is above maxBlockTile " + n(maxBlockTile));
    if (maxBlockTile > kMaxCells)
        refuse("maxBlockTile", "maxBlockTile " + n(maxBlockTile) + " is above 256 cells, the largest board");
    // Decoys count towards the limit: 15 pieces and 4 decoys make 19 and are refused on fakeCount.
    // With isFake off, fakeCount is ignored.
    int32_t allPieces = blockCount + (isFake ? fakeCount : 0);
    if (allPieces > kMaxPieces)
        refuse(isFake ? "fakeCount" : "blockCount",
               n(allPieces) + " pieces in all, at most 18 (the piece colours)");
    if (!isCustomBoard) {
        if (widthMin < 1 || heightMin < 1)
            refuse(widthMin < 1 ? "widthMin" : "heightMin",
                   "board size " + n(widthMin) + " x " + n(heightMin) + " is below 1 x 1");
        if (widthMin > widthMax) refuse("widthMax", "widthMin is above widthMax");
        if (heightMin > heightMax) refuse("heightMax", "heightMin is above heightMax");
        if (shapeMin < 0) refuse("shapeMin", "shapeMin " + n(shapeMin) + " is negative");
        if (shapeMin > shapeMax) refuse("shapeMax", "shapeMin is above shapeMax");
        if (shapeMax > kMaxCells) refuse("shapeMax", "shapeMax " + n(shapeMax) + " is above 256 cells");
        // Widened to 64 bits before multiplying, so huge sizes cannot overflow and slip under the
        // limit.
        if (static_cast<int64_t>(widthMax) * heightMax > kMaxCells)
            refuse("widthMax",
                   "boards up to " + n(widthMax) + " x " + n(heightMax) + " have more than 256 cells");
        return out;
    }
    if (customBoard.empty() || customBoard[0].empty()) {
        refuse("customBoard", "the custom board is empty");
        return out;
    }
    for (const auto& column : customBoard)
        if (column.size() != customBoard[0].size()) {
            refuse("customBoard", "the custom board's columns differ in length");
            return out;
        }
    if (customBoard.size() * customBoard[0].size() > static_cast<size_t>(kMaxCells))
        refuse("customBoard", "the custom board has more than 256 cells");
    for (const auto& column : customBoard)
        for (int32_t v : column)
            if (v != 0 && v != -1 && v != -2) {
                refuse("customBoard",
                       "the custom board holds the value " + n(v) + " (only 0, -1 and -2 are allowed)");
                return out;
            }
    int32_t free = CustomFreeCells();
    // The free cells must lie between the smallest and largest total the pieces can cover. Four
    // pieces of 4 to 6 cells cover 16 to 24, so 20 free cells pass while 15 or 26 are refused.
    if (static_cast<int64_t>(maxBlockTile) * blockCount < free ||
        free < static_cast<int64_t>(blockCount) * minBlockTile)
        add("blockCount", "Not Invalide");
    return out;
}

std::string GeneratorSettings::ProblemWith(const std::string& field) const {
    for (const auto& p : Problems())
        if (p.field == field) return p.message;
    return "";
}

}  // namespace zellora
