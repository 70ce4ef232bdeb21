#pragma once
// Levels left in the middle, in a file of their own ("resume.json" in the data folder): for each,
// every piece's turns and place, the revealed hints and the clock and moves of play so far, so
// that a level the game was closed on (or that a crash cut short) opens again as it was. Each
// state carries a fingerprint of its level's content: a level changed since (a new catalogue, a
// designer's edit) starts afresh instead of taking a board that is not its own.
#include <optional>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/board/LevelInPlay.h"
#include "core/board/Move.h"

namespace zellora {

struct ResumeState {
    // The board as it was left, as the moves that bring it back from the level's start
    // (LevelInPlay::Settled): every piece's turn, then the places of those on the board, then the
    // hints shown, ascending.
    std::vector<Move> board;
    // The records of play so far (PlayPage::PlaySeconds, MoveCount).
    double seconds = 0;
    int moves = 0;

    // The number of pieces the board lists (one turn each).
    size_t Pieces() const;
    // The state of a level in play.
    static ResumeState Of(const LevelInPlay& level, double seconds, int moves);
};

class ResumeFile {
public:
    // At most this many levels are kept; the one left longest ago goes first.
    static constexpr size_t kMaxLevels = 16;

    // The name a level is kept under: daily and normal packages may share keys.
    static std::string LevelKey(const Package& package, const Level& level);
    // A fingerprint of what a level is made of (cells, pieces, tray order, turns, decoys).
    static std::string Fingerprint(const Puzzle& level);

    // Keeps the state of a level, saved at once; false (logged) when the file could not be written.
    static bool Keep(const Package& package, const Level& level, const ResumeState& state);
    // The state kept for a level. One saved for other content, or for another number of pieces,
    // is dropped with a line in the log.
    static std::optional<ResumeState> Find(const Package& package, const Level& level);
    // The level's next opening starts afresh.
    static void Forget(const Package& package, const Level& level);

    // The file's path in the current data folder.
    static std::string Path();
    // Forgets what was loaded; the next use reads the file again (tests, a new data folder).
    static void Unload();
};

}  // namespace zellora
