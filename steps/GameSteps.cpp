/*
 * Plays and checks levels from a script, moving pieces with real pointer and key input. Carry
 * places one piece by dragging and KeyStep one by keyboard; Solve and SolveKeys repeat them until
 * PuzzleCtrl reports the board clear. Both take the state from BoardModel and ask it again after
 * the input, so a move that had no effect fails its step. Most expect steps compare the present
 * state once, without running frames, so waiting is left to the script. The board is looked up
 * anew by each step that needs it, as the scene may have changed in between.
 */
#include "steps/GameSteps.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/CatalogueStream.h"
#include "core/PuzzleCtrl.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/TestDriver.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/LevelStart.h"
#include "steps/MenuSteps.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"
#include "ui/TransitionManager.h"

namespace zellora::GameSteps {

namespace {
// Drops the depth, since the driver's pointer takes screen x and y only.
eng::Vector2 ToScreen(eng::Camera& camera, eng::Vector3 world) {
    eng::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Taps that bring piece i back to its solution's orientation; a single cell looks the same at every turn.
int TapsToTurnBack(const BoardModel& model, int i) {
    // Six turns make a full circle: a piece with turns 2 needs (6 - 2) % 6 = 4 taps, and the outer
    // % 6 makes turns 0 give 0 instead of 6.
    const BoardModel::Piece& piece = model.PieceAt(i);
    return piece.cells.size() < 2 ? 0 : (6 - piece.turns) % 6;
}

// A cell of piece i whose centre no other piece shares: a press there picks piece i. Null when
// every cell lies under another piece (turned pieces can overlap in the tray).
BlockObj* FreeCell(const PuzzleCtrl& ctrl, int i) {
    for (BlockObj* cell : ctrl.Piece(BlockRootType::Root, i)->blocks) {
        eng::Vector3 c = cell->GetTransform()->Position();
        bool shared = false;
        // Runs over every piece, not only those of the solution, since any visible piece can lie
        // on top.
        for (int j = 0; j < ctrl.Model().PieceCount() && !shared; ++j) {
            BlockRootObj* piece = ctrl.Piece(BlockRootType::Root, j);
            if (j == i || !piece->GetGameObject()->ActiveInHierarchy()) continue;
            for (BlockObj* other : piece->blocks) {
                eng::Vector3 o = other->GetTransform()->Position();
                // World positions are compared with a tolerance, and both axes must be close:
                // centres at x 1.00 and 1.03 with equal y count as shared, 1.00 and 1.10 do not.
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

using eng::Fail;
using eng::Status;
using Args = eng::ScriptRunner::Args;
using Runner = eng::ScriptRunner;

// Null when there is no active scene or it holds no PuzzleCtrl; Board() turns that into a failed
// step.
PuzzleCtrl* FindCtrl() {
    eng::Scene* scene = eng::Scene::Active();
    return scene ? scene->FindObjectOfType<PuzzleCtrl>() : nullptr;
}
}  // namespace

namespace {
// Carries the next solution piece over its place; `release` drops it there.
Status Carry(eng::TestDriver& driver, PuzzleCtrl& ctrl, bool release) {
    if (ctrl.IsClear()) return Fail("the level is already cleared");
    if (PopupHandler* top = PopupsOf(driver.GetScene()).CurrentPopup())
        return Fail("the popup \"" + top->Name() + "\" is open over the board");
    // The controller's own camera comes first, because the pointer must be aimed through the view
    // the board is seen with; the main camera is the fallback.
    eng::Camera* camera = ctrl.camera ? ctrl.camera : eng::Camera::Main();
    if (!camera) return Fail("the scene has no camera to aim the pointer through");
    const BoardModel& model = ctrl.Model();
    int n = model.SolutionCount();
    if (n == 0) return Fail("no level on the board");
    // The first piece out of place that can be picked; pieces hidden under others wait their turn.
    int i = n;
    // Tells two failures apart: nothing is out of place, or something is but no such piece has a
    // free cell. i == n stands for no piece chosen.
    bool anyOut = false;
    for (int k = 0; k < n && i == n; ++k) {
        if (model.InPlace(k)) continue;
        anyOut = true;
        if (FreeCell(ctrl, k)) i = k;
    }
    if (!anyOut) return Fail("every solution piece is in place but the board is not cleared");
    if (i == n) return Fail("every piece out of place lies under another piece");
    // The place must be empty before the drag. A negative index means no piece on the cell, and
    // the piece's own index is accepted, as it may lie partly over its own place. Unlike KeyStep,
    // this solver does not clear other pieces away.
    for (Point cell : model.PieceAt(i).solution) {
        const BoardModel::Cell* record = model.BoardCellAt(cell);
        if (record && record->index >= 0 && record->index != i)
            return Fail("the place of piece " + std::to_string(i) + " is taken by piece " +
                        std::to_string(record->index));
    }
    BlockRootObj* piece = ctrl.Piece(BlockRootType::Root, i);
    // Looks up a free cell afresh at each call, because turning or moving the piece changes where
    // its cells are and which of them are covered.
    auto grab = [&]() -> std::optional<eng::Vector2> {
        BlockObj* cell = FreeCell(ctrl, i);
        if (!cell) return std::nullopt;
        return ToScreen(*camera, cell->GetTransform()->Position());
    };

    // A piece in the tray of a Rotate level turns by taps.
    if (model.IsRotate() && piece->GetTransform()->Parent() == ctrl.trayParent) {
        int taps = TapsToTurnBack(model, i);
        for (int t = 0; t < taps; ++t) {
            // Each turn moves the cells, so the point from the tap before may now miss the piece
            // or hit a neighbour.
            std::optional<eng::Vector2> at = grab();
            if (!at) return Fail("piece " + std::to_string(i) + " turned under another piece");
            driver.TapAt(*at);
        }
        // Asks the model again instead of trusting the taps: one that did not register would
        // otherwise carry a wrongly turned piece to the board.
        if (TapsToTurnBack(model, i) != 0)
            return Fail("piece " + std::to_string(i) + " did not turn into shape");
    }

    // The turns may have moved the cells, so the point for the drag is taken only now.
    std::optional<eng::Vector2> grabAt = grab();
    if (!grabAt) return Fail("piece " + std::to_string(i) + " lies under another piece");
    eng::Vector2 start = *grabAt;
    driver.Press(start);
    driver.Frames(1);
    // The frame above lets the controller handle the press; only then does HeldPiece tell which
    // piece it picked.
    if (ctrl.HeldPiece() != piece) {
        // The button goes up before failing, so that later steps do not start with a press still
        // under way.
        driver.Release(start);
        driver.Frames(1);
        return Fail("the press did not pick piece " + std::to_string(i));
    }
    // Far enough for a drag on Rotate levels, where a short move is a tap that turns.
    eng::Vector2 lift{start.x, start.y + 140};
    // The lift goes in two moves of 70 pixels with a frame after each, so the controller sees a
    // movement and not one jump.
    driver.Move({start.x, start.y + 70});
    driver.Frames(1);
    driver.Move(lift);
    driver.Frames(1);
    const Coordinate& board = ctrl.BoardGrid();
    // The world position where the piece's root has to end: the place of its first solution cell.
    eng::Vector3 target = ctrl.boardParent->TransformPoint(board.PuzzleToWorld(model.PieceAt(i).solution[0]));
    eng::Vector3 root = piece->GetTransform()->Position();
    eng::Vector3 pointer = camera->ScreenToWorldPoint({lift.x, lift.y, 0});
    // The held piece keeps its distance from the pointer, so the pointer must travel as far as the
    // root has to. With the pointer at x 2, the root at 1.5 and the target at 4, the drop is at 2
    // + 4 - 1.5 = 4.5. All three are read after the lift, so a shift of the piece on pick-up is
    // already counted.
    eng::Vector2 drop = ToScreen(*camera, {pointer.x + target.x - root.x, pointer.y + target.y - root.y, 0});
    const int steps = 6;
    for (int s = 1; s <= steps; ++s) {
        // f runs from 1/6 to 1, so the last move ends on the drop point itself.
        float f = static_cast<float>(s) / steps;
        driver.Move({lift.x + (drop.x - lift.x) * f, lift.y + (drop.y - lift.y) * f});
        driver.Frames(1);
    }
    // Without release the pointer stays pressed over the place, and the piece stays held until a
    // step such as let-go.
    if (!release) return {};
    driver.Release(drop);
    driver.Frames(1);
    // The model decides whether the drop worked; a piece that snapped elsewhere or flew home fails
    // here.
    if (!model.InPlace(i)) return Fail("piece " + std::to_string(i) + " did not land in its place");
    return {};
}

}  // namespace

// Places one piece by pointer. Fails on a cleared board, so a script can't take one step too many
// unnoticed.
Status SolveStep(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    return Carry(driver, ctrl, true);
}

// On success the pointer is still down when this returns, so the script has to release it.
Status HoldPiece(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    return Carry(driver, ctrl, false);
}

Status Solve(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    // Each step that succeeds puts one more piece in place, so this many are enough; the limit
    // only keeps the loop from running on if the board never reports clear.
    int limit = ctrl.Model().PieceCount() + 1;
    for (int k = 0; k < limit && !ctrl.IsClear(); ++k)
        if (Status step = SolveStep(driver, ctrl); !step) return step;
    // A board that was clear from the start skips the loop and passes, whereas SolveKeys refuses
    // it.
    if (!ctrl.IsClear()) return Fail("the board is not cleared after placing every piece");
    return {};
}

namespace {
// Tab until the keyboard points at piece i.
Status FocusByKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl, int i) {
    // Past the last piece Tab visits the page's buttons before it comes round to the first.
    for (int k = 0; k <= ctrl.Model().PieceCount() + 16 && ctrl.FocusedPiece() != i; ++k)
        driver.Key(eng::KeyCode::Tab);
    // A piece already focused needs no Tab at all. Otherwise a level of 5 pieces allows up to 22
    // presses, k running from 0 to 21.
    if (ctrl.FocusedPiece() == i) return {};
    return Fail("Tab never reached piece " + std::to_string(i));
}

// Picks up the focused piece with Enter; a piece still flying home is waited for.
Status HoldByKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    // At most three tries, 0.3 seconds apart. Return is pressed only while nothing is held, since
    // pressed on a held piece it would put it down.
    for (int tries = 0; tries < 3 && !ctrl.KeyboardHolds(); ++tries) {
        driver.Key(eng::KeyCode::Return);
        if (!ctrl.KeyboardHolds()) driver.Seconds(0.3);
    }
    if (ctrl.KeyboardHolds()) return {};
    return Fail("Enter did not pick up piece " + std::to_string(ctrl.FocusedPiece()));
}

// The arrow presses that take the keyboard cursor from `from` to `to` over the board, shortest first.
std::optional<std::vector<BoardModel::Arrow>> ArrowsTo(const BoardModel& model, Point from, Point to) {
    using Arrow = BoardModel::Arrow;
    // The position in this array is what `by` stores, so the search and the walk back must use the
    // same order.
    const Arrow arrows[] = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};
    const GridShape& board = model.Board();
    int cells = board.width * board.height;
    auto id = [&](Point p) { return board.PuzzleToIndex(p); };
    // Both points serve as array indices below, so one off the board has to be turned away first.
    if (!board.Contains(from) || !board.Contains(to)) return std::nullopt;
    // -1 marks a cell not reached yet; for the others cameFrom holds the cell before and `by` the
    // arrow that led there.
    std::vector<int> cameFrom(static_cast<size_t>(cells), -1);
    std::vector<int> by(static_cast<size_t>(cells), -1);
    std::vector<Point> queue{from};
    // The start is its own predecessor, which marks it as reached and keeps the search from
    // entering it again.
    cameFrom[static_cast<size_t>(id(from))] = id(from);
    // A breadth-first search: cells are taken in the order they were found, so the first way to a
    // cell is also a shortest one. Entries stay in the queue and only head moves on.
    for (size_t head = 0; head < queue.size() && queue[head] != to; ++head)
        for (int a = 0; a < 4; ++a) {
            // Moves come from the model's own Step, so the search doesn't assume where an arrow
            // leads. The result is used as an index unchecked and must therefore lie on the board.
            Point next = model.Step(queue[head], arrows[a]);
            if (cameFrom[static_cast<size_t>(id(next))] >= 0) continue;
            cameFrom[static_cast<size_t>(id(next))] = id(queue[head]);
            by[static_cast<size_t>(id(next))] = a;
            queue.push_back(next);
        }
    if (cameFrom[static_cast<size_t>(id(to))] < 0) return std::nullopt;
    std::vector<Arrow> path;
    // Walks back from the goal, so the arrows come out last first: a way of Right, Down is
    // gathered as Down, Right and then reversed. With from equal to to the path is empty, which is
    // still a success.
    for (int at = id(to); at != id(from); at = cameFrom[static_cast<size_t>(at)])
        path.push_back(arrows[by[static_cast<size_t>(at)]]);
    std::reverse(path.begin(), path.end());
    return path;
}

eng::KeyCode KeyOf(BoardModel::Arrow arrow) {
    switch (arrow) {
        case BoardModel::Arrow::Left:
            return eng::KeyCode::LeftArrow;
        case BoardModel::Arrow::Right:
            return eng::KeyCode::RightArrow;
        case BoardModel::Arrow::Up:
            return eng::KeyCode::UpArrow;
        case BoardModel::Arrow::Down:
            return eng::KeyCode::DownArrow;
    }
    // Reached only by a value outside the enum; it gives every way through the function a return
    // value.
    return eng::KeyCode::UpArrow;
}

// Places one solution piece by keyboard. It does not test for a cleared board itself; SolveKeys
// does that before each call.
Status KeyStep(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    if (PopupHandler* top = PopupsOf(driver.GetScene()).CurrentPopup())
        return Fail("the popup \"" + top->Name() + "\" is open over the board");
    const BoardModel& model = ctrl.Model();
    int n = model.SolutionCount();
    if (n == 0) return Fail("no level on the board");
    // Takes the first piece out of place, covered or not: Tab reaches it by number, so no free
    // cell is needed as with the pointer.
    int i = 0;
    while (i < n && model.InPlace(i)) ++i;
    if (i == n) return Fail("every solution piece is in place but the board is not cleared");
    // Pieces lying on the place go back to the tray first.
    for (Point cell : model.PieceAt(i).solution) {
        // The record is read anew for each cell, because sending a piece home also empties the
        // other cells it lay on. One piece over two cells is thus sent back once.
        const BoardModel::Cell* record = model.BoardCellAt(cell);
        if (!record || record->index < 0 || record->index == i) continue;
        if (Status focus = FocusByKeys(driver, ctrl, record->index); !focus) return focus;
        if (Status hold = HoldByKeys(driver, ctrl); !hold) return hold;
        // Escape acts on a held piece, which is why the blocker is picked up first.
        driver.Key(eng::KeyCode::Escape);
    }
    // Sending blockers home moved the focus, so it is set on this piece only now, just before
    // turning and picking up.
    if (Status focus = FocusByKeys(driver, ctrl, i); !focus) return focus;
    // R turns the focused piece, so this comes after the focus and before the pick-up. A piece
    // already on the board is left as it is.
    if (model.IsRotate() && !model.PieceAt(i).onBoard) {
        for (int t = TapsToTurnBack(model, i); t > 0; --t) driver.Key(eng::KeyCode::R);
        if (TapsToTurnBack(model, i) != 0)
            return Fail("R did not turn piece " + std::to_string(i) + " into shape");
    }
    if (Status hold = HoldByKeys(driver, ctrl); !hold) return hold;
    Point target = model.PieceAt(i).solution[0];
    // The cursor is read after the pick-up, so the path starts where the held piece really is.
    std::optional<std::vector<BoardModel::Arrow>> path = ArrowsTo(model, ctrl.KeyboardCursor(), target);
    if (!path) return Fail("the arrows cannot reach the place of piece " + std::to_string(i));
    for (BoardModel::Arrow arrow : *path) driver.Key(KeyOf(arrow));
    // The second Return puts the piece down at the cursor; an empty path goes straight to it.
    driver.Key(eng::KeyCode::Return);
    if (!model.InPlace(i)) return Fail("piece " + std::to_string(i) + " did not land in its place");
    return {};
}
}  // namespace

Status SolveKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl) {
    if (ctrl.IsClear()) return Fail("the level is already cleared");
    // A bound against endless repetition, 11 steps for 5 pieces, with room beyond one step for
    // each piece.
    int limit = 2 * ctrl.Model().PieceCount() + 1;
    for (int k = 0; k < limit && !ctrl.IsClear(); ++k)
        if (Status step = KeyStep(driver, ctrl); !step) return step;
    if (!ctrl.IsClear()) return Fail("the board is not cleared after placing every piece");
    return {};
}

namespace {
// A stage of `package` from 1, named as the scripts name it.
eng::Result<int> Stage(const Package& package, const std::string& packageName, const std::string& text) {
    // Scripts count stages from 1 and levels from 0, so callers subtract one: stage 1 is
    // levels[0]. The range check here is what makes that index valid.
    return Runner::Int(text, 1, static_cast<int>(package.levels.size()),
                       "a stage of \"" + packageName + "\"");
}

eng::Result<std::shared_ptr<Package>> FindPackage(const std::string& name) {
    if (std::shared_ptr<Package> p = LevelStart::FindPackage(name)) return p;
    return Fail("no package \"" + name + "\"");
}

// The pointer belongs to the scene, so it is fetched for each step and not kept across steps.
eng::Result<PuzzleCtrl*> Board() {
    if (PuzzleCtrl* ctrl = FindCtrl()) return ctrl;
    return Fail("no board in the scene");
}

// A step that acts on the board with the solver.
Runner::Step OnBoard(eng::TestDriver* d, Status (*act)(eng::TestDriver&, PuzzleCtrl&)) {
    // The board is looked up when the step runs, not when it is registered, so a level may be
    // loaded after registration. A missing board becomes the step's failure.
    return [d, act](const Args&) -> Status {
        eng::Result<PuzzleCtrl*> ctrl = Board();
        return ctrl ? act(*d, **ctrl) : ctrl.Failed();
    };
}

// Counts a script can ask about: cells of a board, items of the wallet.
constexpr int kMaxCount = 1 << 30;

// The board cell (free or fixed) of the level shown that the control at `path` lies over, if any.
Status ClearOfBoard(eng::TestDriver& driver, const std::string& path) {
    eng::GameObject* o = driver.Find(path);
    if (!o) return Fail(path + ": no such object");
    // Only a RectTransform has a screen rectangle to compare with the cells.
    auto* rect = dynamic_cast<eng::RectTransform*>(o->GetTransform());
    if (!rect) return Fail(path + ": not a control of the screen (it has no screen rectangle)");
    eng::Result<PuzzleCtrl*> found = Board();
    if (!found) return found.Failed();
    PuzzleCtrl& ctrl = **found;
    // Without this an empty board would pass, as there would be no cell to cover. It comes before
    // the visibility test, so even a hidden control needs a level.
    if (ctrl.BoardPictureCount() == 0) return Fail("no level on the board");
    // What is not shown covers nothing.
    if (!o->ActiveInHierarchy()) return {};
    eng::Camera* camera = ctrl.camera ? ctrl.camera : eng::Camera::Main();
    if (!camera) return Fail("the scene has no camera to see the board through");
    // Brings the layout up to date before the rectangle is read; otherwise a change made since the
    // last frame could be missed.
    eng::Canvas::UpdateCanvases(o->GetScene());
    eng::Rect r = rect->WorldRect();
    // Two opposite corners are taken from screen to world, so that the control and the cells are
    // measured in the same units.
    eng::Vector3 low = camera->ScreenToWorldPoint({r.x, r.y, 0});
    eng::Vector3 high = camera->ScreenToWorldPoint({r.x + r.width, r.y + r.height, 0});
    Hex::Box box{low.x, low.y, high.x, high.y};
    const Level& level = ctrl.CurrentLevel();
    // The level's stage counts from 0, the message from 1 as scripts do.
    std::string shown = "\"" + level.key + "\" stage " + std::to_string(level.stage + 1);
    // A cell as drawn: its sprite's hexagon at the cell's place and scale.
    auto covered = [&](eng::Component* cell, const char* what) -> Status {
        auto* sprite = cell->GetGameObject()->GetComponent<eng::SpriteRenderer>();
        if (!sprite || !cell->GetGameObject()->ActiveInHierarchy()) return {};
        eng::Transform* t = cell->GetTransform();
        eng::Vector3 at = t->Position(), scale = t->LossyScale();
        // The sprite's size is multiplied by the world scale: a width of 1 at scale 0.5 is tested
        // as 0.5. The test uses the hexagon, so a control that only enters the empty corner of a
        // cell's bounding box is not reported.
        if (!Hex::Overlaps({at.x, at.y}, sprite->size.x * scale.x, sprite->size.y * scale.y, box)) return {};
        // Needed for the message only: goes from the world back through the board's own space to
        // the column and row.
        Point p = ctrl.BoardGrid().WorldToPuzzle(ctrl.boardParent->InverseTransformPoint(at));
        return Fail(path + " covers the " + what + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                    ") of " + shown);
    };
    for (int k = 0; k < ctrl.BoardPictureCount(); ++k)
        if (BlockBoard* cell = ctrl.BoardPicture(k))
            if (Status s = covered(cell, "board cell"); !s) return s;
    // Fixed cells have no count here; the first null ends the list.
    for (int k = 0; FixBlockObj* cell = ctrl.FixedCell(k); ++k)
        if (Status s = covered(cell, "fixed cell"); !s) return s;
    return {};
}
}  // namespace

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    // The steps hold this pointer, so the driver must outlive their use by the runner.
    eng::TestDriver* d = &driver;
    runner.Register("solve-step", {"", 0, 0}, OnBoard(d, SolveStep));
    runner.Register("solve", {"", 0, 0}, OnBoard(d, Solve));
    runner.Register("solve-keys", {"", 0, 0}, OnBoard(d, SolveKeys));
    runner.Register("hold-piece", {"", 0, 0}, OnBoard(d, HoldPiece));
    runner.Register("play", {"PACKAGE STAGE", 2, 2}, [](const Args& a) -> Status {
        eng::Result<std::shared_ptr<Package>> p = FindPackage(a[0]);
        if (!p) return p.Failed();
        eng::Result<int> stage = Stage(**p, a[0], a[1]);
        if (!stage) return stage.Failed();
        // Starts the level directly, without taps and without running a frame, so a script should
        // wait for the page before acting on it.
        if (LevelStart::Play(*p, (*p)->levels[static_cast<size_t>(*stage - 1)])) return {};
        return Fail("stage " + a[1] + " of \"" + a[0] + "\" did not start");
    });
    runner.Register("let-go", {"", 0, 0}, [d](const Args&) -> Status {
        // Releases where the pointer is now, so a piece left by hold-piece is dropped over its
        // place unless the pointer has moved since.
        eng::Vector3 at = eng::Input::MousePosition();
        d->Release({at.x, at.y});
        d->Frames(1);
        return {};
    });
    runner.Register("expect-clear-of-board", {"PATH", 1, 1},
                    [d](const Args& a) -> Status { return ClearOfBoard(*d, a[0]); });
    runner.Register("expect-page", {"NAME", 1, 1}, [](const Args& a) -> Status {
        std::string shown = PageManager::CurrentPageName();
        if (shown == a[0]) return {};
        return Fail("expected the page \"" + a[0] + "\", found \"" + shown + "\"");
    });
    runner.Register("expect-popup", {"NAME|none", 1, 1}, [d](const Args& a) -> Status {
        PopupHandler* top = PopupsOf(d->GetScene()).CurrentPopup();
        // No popup reads as the word none, so a single comparison serves both forms of the
        // argument.
        std::string shown = top ? top->Name() : "none";
        if (shown == a[0]) return {};
        return Fail("expected the topmost popup \"" + a[0] + "\", found \"" + shown + "\"");
    });
    runner.Register("expect-locked", {"true|false", 1, 1}, [](const Args& a) -> Status {
        // Without this check a misspelt word would count as false in the comparison below.
        if (Status word = Runner::OneOf(a[0], {"true", "false"}); !word) return word;
        bool locked = TransitionManager::Locked();
        if (locked == (a[0] == "true")) return {};
        return Fail(std::string("expected input ") + (a[0] == "true" ? "locked" : "free") + ", found it " +
                    (locked ? "locked" : "free"));
    });
    runner.Register(
        "expect-board", {"cleared true|false, covered N or free N", 2, 2}, [](const Args& a) -> Status {
            if (Status what = Runner::OneOf(a[0], {"cleared", "covered", "free"}); !what) return what;
            eng::Result<PuzzleCtrl*> ctrl = Board();
            if (!ctrl) return ctrl.Failed();
            if (a[0] == "cleared") {
                if (Status word = Runner::OneOf(a[1], {"true", "false"}); !word) return word;
                bool want = a[1] == "true";
                bool clear = (*ctrl)->IsClear();
                if (clear == want) return {};
                return Fail(std::string("expected the level ") + (want ? "cleared" : "not cleared") +
                            ", found it " + (clear ? "cleared" : "not cleared"));
            }
            eng::Result<int> want = Runner::Int(a[1], 0, kMaxCount, "a number of cells");
            if (!want) return want.Failed();
            const BoardModel& model = (*ctrl)->Model();
            int covered = model.CoveredCount();
            // Free cells are those left over: a board of 20 cells with 7 covered has 13 free.
            int found = a[0] == "covered" ? covered : static_cast<int>(model.BoardCells().size()) - covered;
            if (found == *want) return {};
            return Fail("expected " + a[1] + " " + a[0] + " cells, found " + std::to_string(found));
        });
    runner.Register("expect-piece", {"N tray|COL ROW [turns T]", 2, 5}, [](const Args& a) -> Status {
        eng::Result<PuzzleCtrl*> ctrl = Board();
        if (!ctrl) return ctrl.Failed();
        const BoardModel& model = (*ctrl)->Model();
        // Pieces are numbered from 0, unlike stages.
        eng::Result<int> i = Runner::Int(a[0], 0, model.PieceCount() - 1, "a piece of this level");
        if (!i) return i.Failed();
        bool tray = a[1] == "tray";
        // The index where the optional turns part begins. "3 tray turns 2" has rest 2 and four
        // arguments, "3 4 5 turns 2" has rest 3 and five. The count allowed at registration also
        // lets through "3 4", which is refused here.
        size_t rest = tray ? 2 : 3;
        if (a.size() != rest && a.size() != rest + 2) return Fail("expected N tray|COL ROW [turns T]");
        std::string want = "tray";
        if (!tray) {
            eng::Result<int> x = Runner::Int(a[1], -kMaxCount, kMaxCount, "a column");
            if (!x) return x.Failed();
            eng::Result<int> y = Runner::Int(a[2], -kMaxCount, kMaxCount, "a row");
            if (!y) return y.Failed();
            want = std::to_string(*x) + " " + std::to_string(*y);
        }
        const BoardModel::Piece& piece = model.PieceAt(*i);
        // Written in the same form as `want`, so place and tray are compared as one string.
        std::string found =
            piece.onBoard ? std::to_string(piece.at.x) + " " + std::to_string(piece.at.y) : "tray";
        if (found != want) return Fail("expected piece " + a[0] + " at " + want + ", found it at " + found);
        if (a.size() == rest) return {};
        if (Status word = Runner::OneOf(a[rest], {"turns"}); !word) return word;
        eng::Result<int> turns = Runner::Int(a[rest + 1], 0, 5, "a number of turns");
        if (!turns) return turns.Failed();
        if (piece.turns == *turns) return {};
        return Fail("expected piece " + a[0] + " turned " + a[rest + 1] + " times, found " +
                    std::to_string(piece.turns));
    });
    runner.Register("expect-hints", {"none|N...", 1, Runner::Usage::kAny}, [](const Args& a) -> Status {
        eng::Result<PuzzleCtrl*> ctrl = Board();
        if (!ctrl) return ctrl.Failed();
        const BoardModel& model = (*ctrl)->Model();
        std::vector<int> want;
        // none counts only when it stands alone; next to numbers it is read as a piece and
        // refused.
        if (!(a.size() == 1 && a[0] == "none")) {
            for (const std::string& arg : a) {
                eng::Result<int> i = Runner::Int(arg, 0, model.PieceCount() - 1, "a piece of this level");
                if (!i) return i.Failed();
                want.push_back(*i);
            }
        }
        // Sorted because the list found is built in rising order, so the script may name the
        // pieces in any order. A piece named twice never matches.
        std::sort(want.begin(), want.end());
        std::string wanted, found;
        for (int i : want) wanted += " " + std::to_string(i);
        for (int i = 0; i < model.PieceCount(); ++i)
            if (model.PieceAt(i).hintShown) found += " " + std::to_string(i);
        if (found == wanted) return {};
        return Fail("expected the hints of" + (wanted.empty() ? " none" : wanted) + " shown, found" +
                    (found.empty() ? " none" : found));
    });
    runner.Register("expect-wallet", {"KEY N", 2, 2}, [](const Args& a) -> Status {
        eng::Result<int> want = Runner::Int(a[1], 0, kMaxCount, "a number of items");
        if (!want) return want.Failed();
        int found = WalletManager::Instance().GetItemCount(a[0]);
        if (found == *want) return {};
        return Fail("expected " + a[1] + " of \"" + a[0] + "\" in the wallet, found " +
                    std::to_string(found));
    });
    // Serves both as the registered usage and in the failure below. The lambda copies only the
    // pointer, which stays valid because a string literal lasts for the whole run.
    const char* recordUsage = "level PACKAGE STAGE clear|open|locked|none or package PACKAGE clear|open|none";
    runner.Register("expect-record", {recordUsage, 3, 4}, [recordUsage](const Args& a) -> Status {
        // The number of arguments must fit the first word; "level" with three falls through to the
        // usage message at the end.
        if (a.size() == 4 && a[0] == "level") {
            eng::Result<std::shared_ptr<Package>> p = FindPackage(a[1]);
            if (!p) return p.Failed();
            eng::Result<int> stage = Stage(**p, a[1], a[2]);
            if (!stage) return stage.Failed();
            if (Status state = Runner::OneOf(a[3], {"clear", "open", "locked", "none"}); !state) return state;
            const Level& level = *(*p)->levels[static_cast<size_t>(*stage - 1)];
            // The file, not the cached record: what a restart would read.
            auto r = SaveSystem::Load<Level::Record>(level.RecordKey());
            // The order decides: a record that is both clear and locked reads as clear, and open
            // means neither. No record at all is none.
            std::string found = !r ? "none" : r->isClear ? "clear" : r->isLock ? "locked" : "open";
            if (found == a[3]) return {};
            return Fail("expected the record of " + a[1] + " " + a[2] + " " + a[3] + ", found " + found);
        }
        if (a.size() == 3 && a[0] == "package") {
            eng::Result<std::shared_ptr<Package>> p = FindPackage(a[1]);
            if (!p) return p.Failed();
            if (Status state = Runner::OneOf(a[2], {"clear", "open", "none"}); !state) return state;
            // The package's record is stored under its display name, not the name the script gave.
            // It is loaded through SaveSystem here too, and has no locked state.
            auto r = SaveSystem::Load<Package::Record>((*p)->DisplayName());
            std::string found = !r ? "none" : r->isClear ? "clear" : "open";
            if (found == a[2]) return {};
            return Fail("expected the record of " + a[1] + " " + a[2] + ", found " + found);
        }
        return Fail(std::string("expected ") + recordUsage + ", found " + Runner::Rest(a, 0));
    });
}

}  // namespace zellora::GameSteps
