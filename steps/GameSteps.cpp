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
#include "persistence/SaveSystem.h"
#include "persistence/WalletManager.h"
#include "screens/LevelStart.h"
#include "steps/MenuSteps.h"
#include "ui/PageManager.h"
#include "ui/PopupManager.h"

namespace zellora::GameSteps {

namespace {
eng::Vector2 ToScreen(eng::Camera& camera, eng::Vector3 world) {
    eng::Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Taps that bring piece i back to its solution's orientation; a single cell looks the same at every turn.
int TapsToTurnBack(const BoardModel& model, int i) {
    const BoardModel::Piece& piece = model.PieceAt(i);
    return piece.cells.size() < 2 ? 0 : (6 - piece.turns) % 6;
}

// A cell of piece i whose centre no other piece shares: a press there picks piece i. Null when
// every cell lies under another piece (turned pieces can overlap in the tray).
BlockObj* FreeCell(const PuzzleCtrl& ctrl, int i) {
    for (BlockObj* cell : ctrl.Piece(BlockRootType::Root, i)->blocks) {
        eng::Vector3 c = cell->GetTransform()->Position();
        bool shared = false;
        for (int j = 0; j < ctrl.Model().PieceCount() && !shared; ++j) {
            BlockRootObj* piece = ctrl.Piece(BlockRootType::Root, j);
            if (j == i || !piece->GetGameObject()->ActiveInHierarchy()) continue;
            for (BlockObj* other : piece->blocks) {
                eng::Vector3 o = other->GetTransform()->Position();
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

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

PuzzleCtrl* FindCtrl() {
    eng::Scene* scene = eng::Scene::Active();
    return scene ? scene->FindObjectOfType<PuzzleCtrl>() : nullptr;
}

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
    const BoardModel& model = ctrl.Model();
    int n = model.SolutionCount();
    if (n == 0) return Fail(error, "no level on the board");
    // The first piece out of place that can be picked; pieces hidden under others wait their turn.
    int i = n;
    bool anyOut = false;
    for (int k = 0; k < n && i == n; ++k) {
        if (model.InPlace(k)) continue;
        anyOut = true;
        if (FreeCell(ctrl, k)) i = k;
    }
    if (!anyOut) return Fail(error, "every solution piece is in place but the board is not cleared");
    if (i == n) return Fail(error, "every piece out of place lies under another piece");
    for (Point cell : model.PieceAt(i).solution) {
        const BoardModel::Cell* record = model.BoardCellAt(cell);
        if (record && record->index >= 0 && record->index != i)
            return Fail(error, "the place of piece " + std::to_string(i) + " is taken by piece " +
                                   std::to_string(record->index));
    }
    BlockRootObj* piece = ctrl.Piece(BlockRootType::Root, i);
    auto grab = [&]() -> std::optional<eng::Vector2> {
        BlockObj* cell = FreeCell(ctrl, i);
        if (!cell) return std::nullopt;
        return ToScreen(*camera, cell->GetTransform()->Position());
    };

    // A piece in the tray of a Rotate level turns by taps.
    if (model.IsRotate() && piece->GetTransform()->Parent() == ctrl.trayParent) {
        int taps = TapsToTurnBack(model, i);
        for (int t = 0; t < taps; ++t) {
            std::optional<eng::Vector2> at = grab();
            if (!at) return Fail(error, "piece " + std::to_string(i) + " turned under another piece");
            driver.TapAt(*at);
        }
        if (TapsToTurnBack(model, i) != 0)
            return Fail(error, "piece " + std::to_string(i) + " did not turn into shape");
    }

    std::optional<eng::Vector2> grabAt = grab();
    if (!grabAt) return Fail(error, "piece " + std::to_string(i) + " lies under another piece");
    eng::Vector2 start = *grabAt;
    driver.Press(start);
    driver.Frames(1);
    if (ctrl.HeldPiece() != piece) {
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
    const Coordinate& board = ctrl.BoardGrid();
    eng::Vector3 target = ctrl.boardParent->TransformPoint(board.PuzzleToWorld(model.PieceAt(i).solution[0]));
    eng::Vector3 root = piece->GetTransform()->Position();
    eng::Vector3 pointer = camera->ScreenToWorldPoint({lift.x, lift.y, 0});
    eng::Vector2 drop = ToScreen(*camera, {pointer.x + target.x - root.x, pointer.y + target.y - root.y, 0});
    const int steps = 6;
    for (int s = 1; s <= steps; ++s) {
        float f = static_cast<float>(s) / steps;
        driver.Move({lift.x + (drop.x - lift.x) * f, lift.y + (drop.y - lift.y) * f});
        driver.Frames(1);
    }
    if (!release) return true;
    driver.Release(drop);
    driver.Frames(1);
    if (!model.InPlace(i)) return Fail(error, "piece " + std::to_string(i) + " did not land in its place");
    return true;
}

}  // namespace

bool SolveStep(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    return Carry(driver, ctrl, true, error);
}

bool HoldPiece(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    return Carry(driver, ctrl, false, error);
}

bool Solve(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    int limit = ctrl.Model().PieceCount() + 1;
    for (int k = 0; k < limit && !ctrl.IsClear(); ++k)
        if (!SolveStep(driver, ctrl, error)) return false;
    if (!ctrl.IsClear()) return Fail(error, "the board is not cleared after placing every piece");
    return true;
}

namespace {
// Tab until the keyboard points at piece i.
bool FocusByKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl, int i, std::string& error) {
    for (int k = 0; k <= ctrl.Model().PieceCount() && ctrl.FocusedPiece() != i; ++k)
        driver.Key(eng::KeyCode::Tab);
    return ctrl.FocusedPiece() == i || Fail(error, "Tab never reached piece " + std::to_string(i));
}

// Picks up the focused piece with Enter; a piece still flying home is waited for.
bool HoldByKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    for (int tries = 0; tries < 3 && !ctrl.KeyboardHolds(); ++tries) {
        driver.Key(eng::KeyCode::Return);
        if (!ctrl.KeyboardHolds()) driver.Seconds(0.3);
    }
    return ctrl.KeyboardHolds() ||
           Fail(error, "Enter did not pick up piece " + std::to_string(ctrl.FocusedPiece()));
}

// The arrow presses that take the keyboard cursor from `from` to `to` over the board, shortest first.
std::optional<std::vector<BoardModel::Arrow>> ArrowsTo(const BoardModel& model, Point from, Point to) {
    using Arrow = BoardModel::Arrow;
    const Arrow arrows[] = {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};
    const GridShape& board = model.Board();
    int cells = board.width * board.height;
    auto id = [&](Point p) { return board.PuzzleToIndex(p); };
    if (!board.Contains(from) || !board.Contains(to)) return std::nullopt;
    std::vector<int> cameFrom(static_cast<size_t>(cells), -1);
    std::vector<int> by(static_cast<size_t>(cells), -1);
    std::vector<Point> queue{from};
    cameFrom[static_cast<size_t>(id(from))] = id(from);
    for (size_t head = 0; head < queue.size() && queue[head] != to; ++head)
        for (int a = 0; a < 4; ++a) {
            Point next = model.Step(queue[head], arrows[a]);
            if (cameFrom[static_cast<size_t>(id(next))] >= 0) continue;
            cameFrom[static_cast<size_t>(id(next))] = id(queue[head]);
            by[static_cast<size_t>(id(next))] = a;
            queue.push_back(next);
        }
    if (cameFrom[static_cast<size_t>(id(to))] < 0) return std::nullopt;
    std::vector<Arrow> path;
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
    return eng::KeyCode::UpArrow;
}

bool KeyStep(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    if (PopupManager::CurrentPopup())
        return Fail(error,
                    "the popup \"" + PopupManager::CurrentPopup()->Name() + "\" is open over the board");
    const BoardModel& model = ctrl.Model();
    int n = model.SolutionCount();
    if (n == 0) return Fail(error, "no level on the board");
    int i = 0;
    while (i < n && model.InPlace(i)) ++i;
    if (i == n) return Fail(error, "every solution piece is in place but the board is not cleared");
    // Pieces lying on the place go back to the tray first.
    for (Point cell : model.PieceAt(i).solution) {
        const BoardModel::Cell* record = model.BoardCellAt(cell);
        if (!record || record->index < 0 || record->index == i) continue;
        if (!FocusByKeys(driver, ctrl, record->index, error) || !HoldByKeys(driver, ctrl, error))
            return false;
        driver.Key(eng::KeyCode::Escape);
    }
    if (!FocusByKeys(driver, ctrl, i, error)) return false;
    if (model.IsRotate() && !model.PieceAt(i).onBoard) {
        for (int t = TapsToTurnBack(model, i); t > 0; --t) driver.Key(eng::KeyCode::R);
        if (TapsToTurnBack(model, i) != 0)
            return Fail(error, "R did not turn piece " + std::to_string(i) + " into shape");
    }
    if (!HoldByKeys(driver, ctrl, error)) return false;
    Point target = model.PieceAt(i).solution[0];
    std::optional<std::vector<BoardModel::Arrow>> path = ArrowsTo(model, ctrl.KeyboardCursor(), target);
    if (!path) return Fail(error, "the arrows cannot reach the place of piece " + std::to_string(i));
    for (BoardModel::Arrow arrow : *path) driver.Key(KeyOf(arrow));
    driver.Key(eng::KeyCode::Return);
    if (!model.InPlace(i)) return Fail(error, "piece " + std::to_string(i) + " did not land in its place");
    return true;
}
}  // namespace

bool SolveKeys(eng::TestDriver& driver, PuzzleCtrl& ctrl, std::string& error) {
    if (ctrl.IsClear()) return Fail(error, "the level is already cleared");
    int limit = 2 * ctrl.Model().PieceCount() + 1;
    for (int k = 0; k < limit && !ctrl.IsClear(); ++k)
        if (!KeyStep(driver, ctrl, error)) return false;
    if (!ctrl.IsClear()) return Fail(error, "the board is not cleared after placing every piece");
    return true;
}

void Register(eng::ScriptRunner& runner, eng::TestDriver& driver) {
    using Args = std::vector<std::string>;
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
    add("solve-keys", [d](const Args&, std::string& e) {
        PuzzleCtrl* ctrl = FindCtrl();
        return ctrl ? SolveKeys(*d, *ctrl, e) : Fail(e, "no board in the scene");
    });
    add("play", [](const Args& a, std::string& e) {
        int stage = 0;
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
        const BoardModel& model = ctrl->Model();
        int covered = model.CoveredCount();
        int found = a[0] == "covered" ? covered : static_cast<int>(model.BoardCells().size()) - covered;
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
        if (a.size() == 4 && a[0] == "level") {
            std::shared_ptr<Package> p = LevelStart::FindPackage(a[1]);
            int stage = 0;
            if (!p) return Fail(e, "no package \"" + a[1] + "\"");
            if (!ParseInt(a[2], stage) || stage < 1 || static_cast<size_t>(stage) > p->levels.size())
                return Fail(e, "no stage " + a[2] + " in \"" + a[1] + "\"");
            const Level& level = *p->levels[static_cast<size_t>(stage - 1)];
            // The file, not the cached record: what a restart would read.
            auto r = SaveSystem::Load<Level::Record>(level.RecordKey());
            std::string found = !r ? "none" : r->isClear ? "clear" : r->isLock ? "locked" : "open";
            return found == a[3] ||
                   Fail(e, "expected the record of " + a[1] + " " + a[2] + " " + a[3] + ", found " + found);
        }
        if (a.size() == 3 && a[0] == "package") {
            std::shared_ptr<Package> p = LevelStart::FindPackage(a[1]);
            if (!p) return Fail(e, "no package \"" + a[1] + "\"");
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
