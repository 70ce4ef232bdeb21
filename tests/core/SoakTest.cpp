// Random presses, drags and releases over generated levels. After every release each piece lies
// wholly on free board cells or in the tray, the board records match the pieces, and the clear has
// fired exactly when every board cell is covered. ZELLORA_SOAK_EVENTS sets the number of events;
// the disabled long run takes 100,000 (run it with --gtest_also_run_disabled_tests).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "PuzzleFixture.h"
#include "engine/Random.h"

using namespace puzzletest;

namespace {
// A board of w x h cells (a few made fixed) cut into connected pieces grown from random seeds;
// Fake levels add copies of pieces as decoys, Rotate levels random start turns.
Level RandomLevel(std::mt19937& rng) {
    // Both ends are included. Everything random in the level comes from the caller's generator, so
    // a seed gives the same level again.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int w = pick(2, 7), h = pick(2, 5);
    Level level;
    level.key = "soak";
    level.width = w;
    level.height = h;
    zellora::Coordinate grid(w, h, 1, 0.866f);
    // Holds the piece number of each cell, -1 for a free cell and -2 for a fixed one.
    std::vector<int> owner(static_cast<size_t>(w * h), -1);
    int fixedCount = pick(0, 2);
    for (int f = 0; f < fixedCount; ++f) {
        // The same cell may be drawn twice and is then listed once, so there can be fewer fixed
        // cells than drawn. The smallest board has 4 cells, so at least 2 stay free.
        int c = pick(0, w * h - 1);
        if (owner[static_cast<size_t>(c)] == -1) {
            owner[static_cast<size_t>(c)] = -2;
            level.fixblocks.push_back(static_cast<uint8_t>(c));
        }
    }
    int free = static_cast<int>(std::count(owner.begin(), owner.end(), -1));
    // Each piece needs a seed cell of its own. With more pieces than free cells the search below
    // would not end.
    int pieces = std::min(free, pick(2, 7));
    for (int p = 0; p < pieces; ++p) {
        int c;
        do c = pick(0, w * h - 1);
        while (owner[static_cast<size_t>(c)] != -1);
        owner[static_cast<size_t>(c)] = p;
    }
    // Grow: a random free cell next to a piece joins it, until no free cell touches one.
    for (bool grew = true; grew;) {
        grew = false;
        std::vector<int> order(static_cast<size_t>(w * h));
        for (int i = 0; i < w * h; ++i) order[static_cast<size_t>(i)] = i;
        // A new order on each pass keeps the shapes from following the cell numbers.
        std::shuffle(order.begin(), order.end(), rng);
        for (int c : order) {
            if (owner[static_cast<size_t>(c)] != -1) continue;
            Point around[6];
            zellora::Hex::Neighbours(grid.IndexToPuzzle(c), around);
            // The first neighbour that belongs to a piece decides; free (-1) and fixed (-2) ones
            // do not count. Contains must come first, since a neighbour may lie off the board and
            // has no owner entry then.
            for (Point n : around)
                if (grid.Contains(n) && owner[static_cast<size_t>(grid.PuzzleToIndex(n))] >= 0) {
                    owner[static_cast<size_t>(c)] = owner[static_cast<size_t>(grid.PuzzleToIndex(n))];
                    grew = true;
                    break;
                }
        }
    }
    level.blocks.resize(static_cast<size_t>(pieces));
    for (int c = 0; c < w * h; ++c) {
        int o = owner[static_cast<size_t>(c)];
        // Cells cut off from every piece become fixed.
        if (o == -1) level.fixblocks.push_back(static_cast<uint8_t>(c));
        // Cells marked -2 are already in fixblocks, so after this loop each cell is either in one
        // piece or fixed, and the pieces together cover the whole board.
        if (o >= 0) level.blocks[static_cast<size_t>(o)].push_back(static_cast<uint8_t>(c));
    }
    int mode = pick(0, 2);
    if (mode == 1) {
        // The copies go after the solution pieces, where decoys belong, and are drawn only from
        // the first `pieces` entries, so no decoy is made from a decoy.
        level.isFake = true;
        level.fakeCount = pick(1, 2);
        for (int d = 0; d < level.fakeCount; ++d)
            level.blocks.push_back(level.blocks[static_cast<size_t>(pick(0, pieces - 1))]);
    }
    // Counts the decoys too: they need a tray place like the other pieces.
    size_t n = level.blocks.size();
    for (size_t i = 0; i < n; ++i) level.index.push_back(static_cast<uint8_t>(i));
    std::shuffle(level.index.begin(), level.index.end(), rng);
    if (mode == 2) {
        level.isRotate = true;
        for (size_t i = 0; i < n; ++i) level.rotateIndex.push_back(static_cast<uint8_t>(pick(0, 5)));
    }
    return level;
}

// An unset variable, text that is no number, zero and negative values all give the fallback. Both
// tests read the same variable, so setting it changes the length of both runs.
int EventsFromEnvironment(int fallback) {
    const char* v = std::getenv("ZELLORA_SOAK_EVENTS");
    int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : fallback;
}
}  // namespace

class SoakTest : public PuzzleTest {
protected:
    // Compares what the scene shows with what the model records. A failed ASSERT leaves only this
    // method, so Run has to look for the failure itself.
    void CheckAfterRelease(int event) {
        ASSERT_EQ(ctrl->HeldPiece(), nullptr) << event;
        const auto& board = Grids().board;
        int pieces = ctrl->Model().PieceCount();
        for (const auto& b : ctrl->Model().BoardCells())
            ASSERT_TRUE(b.index >= -1 && b.index < pieces) << event;
        for (int i = 0; i < pieces; ++i) {
            auto* piece = ctrl->Piece(BlockRootType::Root, i);
            std::vector<Point> claimed = Covered(i);
            if (OnBoard(i)) {
                std::vector<Point> under;
                for (auto* cell : piece->blocks) {
                    // Takes the cell's scene position back to the board's own space, finds the
                    // cell it falls in and asks that it lies on that cell's centre, so a piece
                    // resting between cells is caught here.
                    auto local = ctrl->boardParent->InverseTransformPoint(cell->GetTransform()->Position());
                    Point p = board.WorldToPuzzle(local);
                    auto centre = board.PuzzleToWorld(p);
                    ASSERT_NEAR(local.x, centre.x, 1e-3f) << event << " piece " << i;
                    ASSERT_NEAR(local.y, centre.y, 1e-3f) << event << " piece " << i;
                    under.push_back(p);
                }
                // Orders by column, then row. Blocks and board records may list the same cells in
                // different orders, so both sides are sorted before they are compared.
                auto less = [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
                std::sort(under.begin(), under.end(), less);
                std::sort(claimed.begin(), claimed.end(), less);
                // A record names one occupant, so two overlapping pieces could not both pass this
                // check.
                ASSERT_EQ(under, claimed) << event << " piece " << i;
            } else {
                ASSERT_TRUE(InTray(i))
                    << event << " piece " << i << " is neither on the board nor in the tray";
                ASSERT_TRUE(claimed.empty()) << event << " piece " << i;
            }
        }
        const auto& cells = ctrl->Model().BoardCells();
        bool full = std::all_of(cells.begin(), cells.end(), [](const auto& b) { return b.index >= 0; });
        ASSERT_EQ(ctrl->IsClear(), full) << event;
        // Run sets the count back for each new level, so 1 means that the clear fired once for
        // this level and did not repeat.
        ASSERT_EQ(clears, full ? 1 : 0) << event;
    }

    // Plays rounds of one press, up to four moves and one release, checking after each. The
    // generator here drives the input and the engine's own generator gets the same seed, so a
    // failing run can be repeated.
    void Run(int events, uint32_t seed) {
        std::mt19937 rng(seed);
        eng::Random::InitState(seed);
        auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto anywhere = [&] {
            return eng::Vector3{static_cast<float>(pick(0, 539)), static_cast<float>(pick(0, 959)), 0};
        };
        int levels = 0, cleared = 0;
        ASSERT_TRUE(Load(RandomLevel(rng)));
        for (int done = 0; done < events;) {
            // A cleared level is replaced at once; otherwise about 3 rounds in 1000 drop the level
            // half played, so loading over a started board is tried too.
            if (ctrl->IsClear() || pick(0, 999) < 3) {
                cleared += ctrl->IsClear() ? 1 : 0;
                ASSERT_TRUE(Load(RandomLevel(rng)));
                clears = 0;
                ++levels;
            }
            eng::Vector3 at = anywhere();
            // Three presses in four aim at the middle of a piece's cell. The rest go anywhere, and
            // may hit nothing.
            if (chance(75)) {
                auto* piece = ctrl->Piece(BlockRootType::Root, pick(0, ctrl->Model().PieceCount() - 1));
                auto* cell =
                    piece->blocks[static_cast<size_t>(pick(0, static_cast<int>(piece->blocks.size()) - 1))];
                at = ToScreen(cell->GetTransform()->Position());
            }
            platform.Press(0, at.x, at.y);
            Frames(1);
            ++done;
            // Moves count as events, so a round adds 2 to 6 and a run can pass its number by up to
            // 5.
            for (int m = pick(0, 4); m > 0; --m, ++done) {
                auto* held = ctrl->HeldPiece();
                const auto& board = ctrl->Model().BoardCells();
                if (held && chance(80) && !board.empty()) {
                    auto& target = board[static_cast<size_t>(pick(0, static_cast<int>(board.size()) - 1))];
                    // The offset from pointer to piece stays the same during a drag, so a pointer
                    // at cell minus offset brings the piece onto the cell. The target may be
                    // taken, which tries refused drops as well.
                    eng::Vector3 offset = held->GetTransform()->Position() - ToWorld(at);
                    eng::Vector3 cellAt = BoardCell(target.point);
                    at = ToScreen({cellAt.x - offset.x, cellAt.y - offset.y, 0});
                    // A few pixels of error make the drop rely on snapping instead of an exact
                    // hit.
                    at.x += static_cast<float>(pick(-6, 6));
                    at.y += static_cast<float>(pick(-6, 6));
                } else {
                    at = anywhere();
                }
                platform.Move(at.x, at.y);
                Frames(1);
            }
            platform.Release(0, at.x, at.y);
            Frames(1);
            ++done;
            CheckAfterRelease(done);
            if (HasFatalFailure()) return;
            // From no wait to 14 frames, so the next press comes at varied moments after the
            // release.
            Frames(pick(0, 14));
        }
        // A run that never clears would leave the clear check untried.
        EXPECT_GT(cleared, 0);
        std::printf("%d events, %d levels, %d cleared\n", events, levels, cleared);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    }
};

TEST_F(SoakTest, RandomInputKeepsPiecesRecordsAndTheClearConsistent) {
    Run(EventsFromEnvironment(4000), 20261222);
}

// The full hundred thousand: a few seconds, so it runs every time.
TEST_F(SoakTest, LongRandomInput) {
    // Another seed than the short run, so the two do not start with the same levels.
    Run(EventsFromEnvironment(100000), 7);
}
