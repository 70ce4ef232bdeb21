/*
 * Plays the puzzle through simulated pointer input and registers named script steps that drive the
 * game or check its state. Carry does the board work: it picks a solution piece that is out of
 * place, turns it by taps if needed, presses it, drags it over its place and, when asked, drops it
 * and checks the landing. SolveStep, HoldPiece and Solve are built on Carry, and Register wraps
 * them for scripts. Failures travel as a false result with the reason in an error string.
 * Hold-piece leaves the press down, so let-go has to follow it to end the drag.
 */
#include "screens/GameSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/CatalogueStream.h"
#include "core/PuzzleCtrl.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/LevelStart.h"
#include "screens/MenuSteps.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"

namespace zellora::GameSteps {

namespace {
constexpr float kPi = 3.14159265f;

// Drops the depth from the projected point, since the driver takes two-dimensional pointer
// positions.
eng::Vector2 ToScreen(eng::Camera& camera, eng::Vector3 world) {
    eng::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The board cells piece i covers in the solution, as sorted board indices.
std::vector<int> Target(const Level& level, size_t i) {
    // The level stores a piece's cells in its own order, and TurnsAway relies on that order, so a
    // copy is sorted here and the level stays untouched.
    std::vector<int> cells(level.blocks[i].begin(), level.blocks[i].end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Gives the board indices that piece i occupies now, found by its number in each board cell. The
// list is sorted like the one from Target, so comparing the two with == tells whether the piece is
// exactly in place; a piece that is off the board gives an empty list.
std::vector<int> Covered(const PuzzleCtrl& ctrl, int i) {
    std::vector<int> cells;
    const Coordinate& board = BlockCoordinate::coordinate;
    for (const Boards& b : ctrl.boards)
        if (b.index == i) cells.push_back(board.PuzzleToIndex(b.point));
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Turns (of 60 degrees counter-clockwise) the piece is away from its solution shape, from the
// direction between its first two cells.
int TurnsAway(const PuzzleCtrl& ctrl, size_t i) {
    const BlockRootObj* piece = ctrl.blockRoots[i];
    const ByteArray& cells = ctrl.currentLevel.blocks[i];
    // A direction needs two cells. A piece with one cell counts as being in shape.
    if (piece->blocks.size() < 2 || cells.size() < 2) return 0;
    const Coordinate& board = BlockCoordinate::coordinate;
    // The wanted direction comes from the unsorted solution cells, so cells[0] and cells[1] have
    // to match blocks[0] and blocks[1] of the piece.
    eng::Vector3 a = board.PuzzleToWorld(board.IndexToPuzzle(cells[0]));
    eng::Vector3 b = board.PuzzleToWorld(board.IndexToPuzzle(cells[1]));
    eng::Vector3 p = piece->blocks[0]->GetTransform()->Position();
    eng::Vector3 q = piece->blocks[1]->GetTransform()->Position();
    float want = std::atan2(b.y - a.y, b.x - a.x);
    float have = std::atan2(q.y - p.y, q.x - p.x);
    // The difference of two atan2 results can leave the range of one full turn, and % keeps the
    // sign in C++, so the result is brought into 0 to 5. For example, have = -170 and want = 130
    // degrees give -300 / 60 = -5 turns, which becomes 1.
    int turns = static_cast<int>(std::lround((have - want) / (kPi / 3)));
    return ((turns % 6) + 6) % 6;
}

// A cell of piece i whose centre no other piece shares: a press there picks piece i. Null when
// every cell lies under another piece (turned pieces can overlap in the tray).
BlockObj* FreeCell(const PuzzleCtrl& ctrl, size_t i) {
    for (BlockObj* cell : ctrl.blockRoots[i]->blocks) {
        eng::Vector3 c = cell->GetTransform()->Position();
        bool shared = false;
        for (size_t j = 0; j < ctrl.blockRoots.size() && !shared; ++j) {
            // Inactive pieces are left out, so they do not hide a cell.
            if (j == i || !ctrl.blockRoots[j]->GetGameObject()->ActiveInHierarchy()) continue;
            for (BlockObj* other : ctrl.blockRoots[j]->blocks) {
                eng::Vector3 o = other->GetTransform()->Position();
                // Positions are floats, so two centres count as shared when they differ by less
                // than 0.05 world units on both axes.
                if (std::abs(o.x - c.x) < 0.05f && std::abs(o.y - c.y) < 0.05f) {
                    shared = true;
                    break;
                }
            }
        }
        if (!shared) return cell;
    }
    return nullptr;
}

// Returning false lets callers stop with "return Fail(...)" or finish a check with "condition ||
// Fail(...)", where the message is stored only if the condition does not hold.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Looks the board up anew for each step, so no pointer is kept between steps. Gives null without
// an active scene or without a board in it.
PuzzleCtrl* FindCtrl() {
    eng::Scene* scene = eng::Scene::Active();
    return scene ? scene->FindObjectOfType<PuzzleCtrl>() : nullptr;
}

// Accepts the text only if the whole of it is a number. std::stoi stops at the first character
// that does not fit, so "12x" gives used = 2 against a size of 3 and is refused; empty or
// out-of-range text throws and is refused as well. The out value may have been written even when
// the result is false.
bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

namespace {
// Carries the next solution piece over its place; `release` drops it there.
bool Carry(eng::TestDriver& driver, PuzzleCtrl& ctrl, bool release, std::string& error) {
    if (ctrl.IsClear()) return Fail(error, "the level is already cleared");
    if (PopupManager::CurrentPopup())
        return Fail(error,
                    "the popup \"" + PopupManager::CurrentPopup()->Name() + "\" is open over the board");
    eng::Camera* camera = ctrl.camera ? ctrl.camera : eng::Camera::Main();
    if (!camera) return Fail(error, "no camera");
    const Level& level = ctrl.currentLevel;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    size_t n = static_cast<size_t>(std::max(0, level.SolutionCount()));
    if (n == 0 || ctrl.blockRoots.size() < n) return Fail(error, "no level on the board");
    // The first piece out of place that can be picked; pieces hidden under others wait their turn.
    size_t i = n;
    // Separates two failures below: no piece is out of place at all, or some are but each of them
    // is covered.
    bool anyOut = false;
    // Here i == n means that nothing has been chosen yet; the loop ends as soon as a piece is
    // found.
    for (size_t k = 0; k < n && i == n; ++k) {
        if (Covered(ctrl, static_cast<int>(k)) == Target(level, k)) continue;
        anyOut = true;
        if (FreeCell(ctrl, k)) i = k;
    }
    if (!anyOut) return Fail(error, "every solution piece is in place but the board is not cleared");
    if (i == n) return Fail(error, "every piece out of place lies under another piece");
    // The place has to be free before the drag starts. A negative index marks an empty board cell,
    // and cells already held by piece i itself do not block it.
    for (int cell : Target(level, i))
        for (const Boards& b : ctrl.boards)
            if (BlockCoordinate::coordinate.PuzzleToIndex(b.point) == cell && b.index >= 0 &&
                b.index != static_cast<int>(i))
                return Fail(error, "the place of piece " + std::to_string(i) + " is taken by piece " +
                                       std::to_string(b.index));
    BlockRootObj* piece = ctrl.blockRoots[i];
    // Looks for a free cell on every call instead of keeping one position, because each turn moves
    // the cells and can bring them under another piece.
    auto grab = [&]() -> std::optional<eng::Vector2> {
        BlockObj* cell = FreeCell(ctrl, i);
        if (!cell) return std::nullopt;
        return ToScreen(*camera, cell->GetTransform()->Position());
    };

    // A piece in the tray of a Rotate level turns by taps.
    if (level.isRotate && piece->GetTransform()->Parent() == ctrl.initParent) {
        // Each tap is taken as one more counter-clockwise turn, so the taps complete the circle: a
        // piece 2 turns away needs 4, and one 0 turns away needs (6 - 0) % 6 = 0.
        int taps = (6 - TurnsAway(ctrl, i)) % 6;
        for (int t = 0; t < taps; ++t) {
            std::optional<eng::Vector2> at = grab();
            if (!at) return Fail(error, "piece " + std::to_string(i) + " turned under another piece");
            driver.TapAt(*at);
        }
        // Measures the piece again, so a tap that was ignored or turned it otherwise is reported
        // here and not as a bad landing later.
        if (TurnsAway(ctrl, i) != 0)
            return Fail(error, "piece " + std::to_string(i) + " did not turn into shape");
    }

    std::optional<eng::Vector2> grabAt = grab();
    if (!grabAt) return Fail(error, "piece " + std::to_string(i) + " lies under another piece");
    eng::Vector2 start = *grabAt;
    driver.Press(start);
    driver.Frames(1);
    // The frame after the press lets the board react to it. If another piece or none was picked,
    // the pointer is released before failing, so the next step does not begin with a press still
    // held.
    if (ctrl.currentRoot != piece) {
        driver.Release(start);
        driver.Frames(1);
        return Fail(error, "the press did not pick piece " + std::to_string(i));
    }
    // Far enough for a drag on Rotate levels, where a short move is a tap that turns.
    eng::Vector2 lift{start.x, start.y + 140};
    driver.Move({start.x, start.y + 70});
    driver.Frames(1);
    driver.Move(lift);
    driver.Frames(1);
    const Coordinate& board = BlockCoordinate::coordinate;
    // The solution's first cell, taken through boardParent into world space, is the point where
    // the piece's root has to end up.
    eng::Vector3 target =
        ctrl.boardParent->TransformPoint(board.PuzzleToWorld(board.IndexToPuzzle(level.blocks[i][0])));
    // Both positions are read after the lift, so any offset between pointer and piece that arises
    // when it is picked up is included.
    eng::Vector3 root = piece->GetTransform()->Position();
    eng::Vector3 pointer = camera->ScreenToWorldPoint({lift.x, lift.y, 0});
    // The pointer must travel as far as the root still has to. With the pointer at (1, 2), the
    // root at (1, 2.5) and the target at (3, 4), the drop point is (3, 3.5).
    eng::Vector2 drop = ToScreen(*camera, {pointer.x + target.x - root.x, pointer.y + target.y - root.y, 0});
    const int steps = 6;
    // Moves in six equal parts with a frame after each, so the game sees a drag and not one jump;
    // s = 3 is half way and s = 6 reaches the drop point.
    for (int s = 1; s <= steps; ++s) {
        float f = static_cast<float>(s) / steps;
        driver.Move({lift.x + (drop.x - lift.x) * f, lift.y + (drop.y - lift.y) * f});
        driver.Frames(1);
    }
    // The holding variant ends here with the press still down and the piece over its place.
    if (!release) return true;
    driver.Release(drop);
    driver.Frames(1);
    // Success is judged by the board's own cells one frame after the release, not by where the
    // pointer went.
    if (Covered(ctrl, static_cast<int>(i)) != Target(level, i))
        return Fail(error, "piece " + std::to_string(i) + " did not land in its place");
    return true;
}

}  // namespace

// Places one piece; calling it on a cleared board is an error.
bool SolveStep(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    return Carry(driver, ctrl, true, error);
}

// Leaves the pointer pressed on success, so a release has to come before the next press.
bool HoldPiece(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    return Carry(driver, ctrl, false, error);
}

// Each successful step puts one more piece in place, so the limit of one step more than there are
// pieces only keeps the loop finite. A board that is already cleared succeeds without any input.
bool Solve(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    size_t limit = ctrl.blockRoots.size() + 1;
    for (size_t k = 0; k < limit && !ctrl.IsClear(); ++k)
        if (!SolveStep(driver, ctrl, error)) return false;
    if (!ctrl.IsClear()) return Fail(error, "the board is not cleared after placing every piece");
    return true;
}

// The steps keep a pointer to the driver, so it has to outlive their use by the runner.
void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    using Args = std::vector<std::string>;
    // A name that is already registered keeps its first step. As the menu steps are registered
    // before the ones below, they win when names clash.
    auto add = [&runner](const std::string& name, eng::ScriptRunner::Step step) {
        if (!runner.HasStep(name)) runner.Register(name, std::move(step));
    };
    eng::TestDriver* d = &driver;
    MenuSteps::Register(runner, driver);
    add("solve-step", [d](const Args&, std::string& e) {
        PuzzleCtrl* ctrl = FindCtrl();
        return ctrl ? SolveStep(*d, *ctrl, e) : Fail(e, "no board in the scene");
    });
    add("solve", [d](const Args&, std::string& e) {
        PuzzleCtrl* ctrl = FindCtrl();
        return ctrl ? Solve(*d, *ctrl, e) : Fail(e, "no board in the scene");
    });
    add("play", [](const Args& a, std::string& e) {
        int stage = 0;
        // Scripts count stages from 1 and the list from 0, so stage 3 is levels[2]. The range is
        // checked before the subtraction.
        if (a.size() != 2 || !ParseInt(a[1], stage)) return Fail(e, "expected PACKAGE STAGE");
        std::shared_ptr<Package> p = LevelStart::FindPackage(a[0]);
        if (!p) return Fail(e, "no package \"" + a[0] + "\"");
        if (stage < 1 || static_cast<size_t>(stage) > p->levels.size())
            return Fail(e, "\"" + a[0] + "\" has no stage " + a[1]);
        return LevelStart::Play(p, p->levels[static_cast<size_t>(stage - 1)]) ||
               Fail(e, "the level did not start");
    });
    add("hold-piece", [d](const Args&, std::string& e) {
        PuzzleCtrl* ctrl = FindCtrl();
        return ctrl ? HoldPiece(*d, *ctrl, e) : Fail(e, "no board in the scene");
    });
    // Releases at the current pointer position, which after hold-piece is the drop point. It does
    // not check where the piece lands.
    add("let-go", [d](const Args&, std::string&) {
        eng::Vector3 at = eng::Input::MousePosition();
        d->Release({at.x, at.y});
        d->Frames(1);
        return true;
    });
    add("expect-page", [](const Args& a, std::string& e) {
        if (a.size() != 1) return Fail(e, "expected NAME");
        std::string shown = PageManager::CurrentPageName();
        return shown == a[0] || Fail(e, "expected the page \"" + a[0] + "\", found \"" + shown + "\"");
    });
    add("expect-popup", [](const Args& a, std::string& e) {
        if (a.size() != 1) return Fail(e, "expected NAME|none");
        PopupHandler* top = PopupManager::CurrentPopup();
        // With no popup open the name reads "none", so a script can expect that as well.
        std::string shown = top ? top->Name() : "none";
        return shown == a[0] ||
               Fail(e, "expected the topmost popup \"" + a[0] + "\", found \"" + shown + "\"");
    });
    add("expect-board", [](const Args& a, std::string& e) {
        PuzzleCtrl* ctrl = FindCtrl();
        if (!ctrl) return Fail(e, "no board in the scene");
        if (a.size() != 2) return Fail(e, "expected cleared true|false, covered N or free N");
        if (a[0] == "cleared") {
            if (a[1] != "true" && a[1] != "false") return Fail(e, "expected cleared true|false");
            bool want = a[1] == "true";
            return ctrl->IsClear() == want ||
                   Fail(e, std::string("expected the level ") + (want ? "cleared" : "not cleared") +
                               ", found it " + (ctrl->IsClear() ? "cleared" : "not cleared"));
        }
        int want = 0;
        if ((a[0] != "covered" && a[0] != "free") || !ParseInt(a[1], want))
            return Fail(e, "expected cleared true|false, covered N or free N");
        int covered = 0;
        // A cell counts as covered when its index is not negative, and the rest are free: 19 cells
        // with 7 covered give 12 free.
        for (const Boards& b : ctrl->boards) covered += b.index >= 0 ? 1 : 0;
        int found = a[0] == "covered" ? covered : static_cast<int>(ctrl->boards.size()) - covered;
        return found == want ||
               Fail(e, "expected " + a[1] + " " + a[0] + " cells, found " + std::to_string(found));
    });
    add("expect-wallet", [](const Args& a, std::string& e) {
        int want = 0;
        if (a.size() != 2 || !ParseInt(a[1], want)) return Fail(e, "expected KEY N");
        int found = WalletManager::Instance().GetItemCount(a[0]);
        return found == want || Fail(e, "expected " + a[1] + " of \"" + a[0] + "\" in the wallet, found " +
                                            std::to_string(found));
    });
    add("expect-record", [](const Args& a, std::string& e) {
        // The word count goes with the kind of record: four for a level, three for a package.
        // Other combinations fall through to the usage message at the end.
        if (a.size() == 4 && a[0] == "level") {
            std::shared_ptr<Package> p = LevelStart::FindPackage(a[1]);
            int stage = 0;
            if (!p) return Fail(e, "no package \"" + a[1] + "\"");
            if (!ParseInt(a[2], stage) || stage < 1 || static_cast<size_t>(stage) > p->levels.size())
                return Fail(e, "no stage " + a[2] + " in \"" + a[1] + "\"");
            const Level& level = *p->levels[static_cast<size_t>(stage - 1)];
            // The file, not the cached record: what a restart would read.
            auto r = SaveSystem::Load<Level::Record>(level.RecordKey());
            // Clear is tested before locked, so a record with both flags set reads "clear". A
            // record that cannot be loaded reads "none".
            std::string found = !r ? "none" : r->isClear ? "clear" : r->isLock ? "locked" : "open";
            return found == a[3] ||
                   Fail(e, "expected the record of " + a[1] + " " + a[2] + " " + a[3] + ", found " + found);
        }
        if (a.size() == 3 && a[0] == "package") {
            std::shared_ptr<Package> p = LevelStart::FindPackage(a[1]);
            if (!p) return Fail(e, "no package \"" + a[1] + "\"");
            // Package records are loaded under the display name, while the script finds the
            // package by the name it passes to FindPackage.
            auto r = SaveSystem::Load<Package::Record>(p->DisplayName());
            std::string found = !r ? "none" : r->isClear ? "clear" : "open";
            return found == a[2] ||
                   Fail(e, "expected the record of " + a[1] + " " + a[2] + ", found " + found);
        }
        return Fail(e,
                    "expected level PACKAGE STAGE clear|open|locked|none or package PACKAGE clear|open|none");
    });
}

}  // namespace zellora::GameSteps
