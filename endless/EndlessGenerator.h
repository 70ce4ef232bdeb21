#pragma once
// Endless levels: a code's level made on the spot, with exactly one solution by the solver's
// verdict (on a Fake level the one filling leaves every decoy out) and a grade within its
// difficulty's band. Each generator version keeps its own recipes, so a code makes the same level
// for as long as its version is played. Pure data and arithmetic: a level can be made on any
// thread, and nothing is shared between two generations.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Level.h"
#include "editor/solver/LevelVerdict.h"
#include "endless/EndlessCode.h"
#include "engine/Result.h"

namespace zellora {

// How one kind of level is made and what it must grade.
struct BandRecipe {
    // Board sizes and holes, both ends included.
    int32_t widthMin = 3, widthMax = 3;
    int32_t heightMin = 3, heightMax = 3;
    int32_t holesMin = 0, holesMax = 0;
    // Piece count and sizes, both ends included.
    int32_t piecesMin = 3, piecesMax = 3;
    int32_t tileMin = 3, tileMax = 4;
    // Decoys (Fake levels), both ends included.
    int32_t decoysMin = 0, decoysMax = 0;
    // How many later pieces may repeat one piece's shape.
    int32_t repeat = 0;
    // The band: grades from gradeLow to gradeHigh, both included.
    int32_t gradeLow = 0, gradeHigh = 0;
    // The solver's budget in placements; a level it cannot settle within it is not taken.
    int64_t budget = 200'000;
};

// The recipe of a kind in a generator version; null for a version with no recipes.
const BandRecipe* RecipeOf(int32_t version, EndlessKind kind);

// The grading measure, one number that rises with what a player meets: every guess (a point with
// no forced placement) weighs most, then the solver's effort by its doublings, then the pieces
// the player places. Bands of the difficulties do not overlap on it.
int32_t Grade(const LevelVerdict& verdict, const Level& level);

struct EndlessLevel {
    EndlessCode code;
    std::shared_ptr<Level> level;
    LevelVerdict verdict;
    int32_t grade = 0;
    // Seeds tried before one made a level of the band (1 when the code's own seed did).
    int32_t seedsTried = 0;
};

// Seeds a code may move on before it is said to name no puzzle; far more than any kind needs.
inline constexpr int32_t kSeedWalk = 400;

// The level a code names: the first seed from the code's on that gives a unique level within the
// band. Fails for a version without recipes and for a walk that finds none.
eng::Result<EndlessLevel> GenerateEndless(const EndlessCode& code);

// The same walk a seed at a time, for the browser, which has no threads: each step costs one
// seed's level (a few milliseconds), so steps fit between frames. The result is GenerateEndless's.
class EndlessMaker {
public:
    explicit EndlessMaker(const EndlessCode& code) : _code(code) {}
    // Tries the next seed; the result once the walk has ended.
    std::optional<eng::Result<EndlessLevel>> Step();

private:
    EndlessCode _code;
    int32_t _walk = 0;
};

// A fingerprint of a level's content (board, pieces, tray order, turns, decoys), 16 hex digits.
std::string LevelFingerprint(const Puzzle& level);

}  // namespace zellora
