/*
 * Puts a level of the block puzzle on screen and turns pointer and key input into moves. LoadLevel
 * resets the state, loads _play, builds the pooled board and piece objects from _model, and lays
 * the pieces out in the tray. A piece has a playable object, a shadow for previews and a tray
 * silhouette that marks its home; they share one index, and pieces of the solution get a hint
 * object too. A press or a key holds a piece in currentRoot, carrying previews its snapped place,
 * and OnUp settles it and records the move in _play. Undo, Redo and Resume go the other way: _play
 * returns changes and ShowPieces moves the objects to match.
 */
#include "core/PuzzleCtrl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/MouseManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyNavigator.h"
#include "persistence/ShuffleList.h"
#include "ui/BackKey.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"
#include "ui/TransitionManager.h"

namespace zellora {
namespace {
void PlaySound(const char* name) {
    Sound::Play(name, 1);
}

void SetUniformScale(eng::Transform* t, float s) {
    t->SetLocalScale({s, s, s});
}

// Depth by role (the camera looks from the negative side): shadows in front, then the pieces, the
// tray silhouettes behind; pieces staggered so that no two share a depth.
float PieceDepth(BlockRootType type, int i) {
    // Each index steps 0.001 nearer to the camera: for piece 3 the playable object lies at -0.003,
    // its shadow at -1.003 and its tray silhouette at 0.997.
    float stagger = -0.001f * static_cast<float>(i);
    switch (type) {
        case BlockRootType::Root:
            return stagger;
        case BlockRootType::Shadow:
            return -1 + stagger;
        case BlockRootType::Tray:
            return 1 + stagger;
        // Hints get no stagger and lie at 0, so playable pieces from index 1 on are drawn in front
        // of them.
        default:
            return 0;
    }
}
}  // namespace

void PuzzleCtrl::OnEnable() {
    camera = eng::Camera::Main();
    // The handlers capture this, so the tokens are kept for OnDisable to take exactly these three
    // off again. The position handed over goes unused: the handlers read Input::MousePosition
    // themselves.
    _downToken = MouseManager::onMouseDown.Add([this](eng::Vector3 p) { OnMouseDown(p); });
    _dragToken = MouseManager::onMouseDrag.Add([this](eng::Vector3 p) { OnMouseDrag(p); });
    _upToken = MouseManager::onMouseUp.Add([this](eng::Vector3 p) { OnMouseUp(p); });
}

void PuzzleCtrl::OnDisable() {
    MouseManager::onMouseDown.Remove(_downToken);
    MouseManager::onMouseDrag.Remove(_dragToken);
    MouseManager::onMouseUp.Remove(_upToken);
}

// Returns false when the level can't be played. With a scene reference missing, nothing has been
// touched yet and the former level stays; after that check the former level is gone whatever the
// result. Listeners of OnMovesChange hear only of a successful load.
bool PuzzleCtrl::LoadLevel(const Level& _currentLevel, PlayUICtrl* _playUICtrl) {
    if (!grid || !boardParent || !trayParent || !clickRoot || !rotateRoot || !_playUICtrl) {
        eng::Log::Error("PuzzleCtrl: a scene reference is not set; level not loaded");
        return false;
    }
    // A piece still held from the previous level goes back to its pool below.
    currentRoot = nullptr;
    // Input state is reset before the pieces go back to the pool, since _focus and _keyHeld refer
    // to pieces of the level that is ending.
    _keyHeld = false;
    _focus = -1;
    isRotate = false;
    downPos = {};
    // The last level's clear ends here, also when this level turns out unplayable: a clear left
    // standing would keep the page's buttons waiting for a clear flow that never comes.
    isClear = false;
    std::string problem = BoardModel::Problem(_currentLevel);
    if (!problem.empty()) {
        eng::Log::Error("Level " + _currentLevel.RecordKey() + " is not valid: " + problem);
        // The former level's objects and its record go together, so no old piece stays on screen
        // to be picked up. currentLevel and playUICtrl keep their earlier values here.
        InitMap();
        InitRoots();
        _play.Clear();
        return false;
    }
    currentLevel = _currentLevel;
    playUICtrl = _playUICtrl;
    isRotateMode = currentLevel.isRotate;
    // The record is loaded before anything is built: the creation steps below take their cells and
    // pieces from _model, and place them by the board grid set on the line above.
    _play.Load(currentLevel, playUICtrl->grids.board);
    InitMap();
    CreateMap();
    CreateFixBlocks();
    InitRoots();
    if (!CreateRoots()) {
        // A half-built set of pieces would be playable without any board record behind it.
        InitMap();
        InitRoots();
        _play.Clear();
        return false;
    }
    const Coordinate& tray = playUICtrl->grids.tray;
    // The tray grows until every piece finds a home: if 20 x 10 cells are refused, 24 x 12 is
    // asked for next, then 28 x 14. tray is a reference, so each round reads the current size.
    // FixPositions has to wait for this loop, as it uses both the homes and the final cell size.
    while (!_play.LayOutTray(tray.width, tray.height))
        playUICtrl->SetTraySize(tray.width + 4, tray.height + 2);
    FixPositions();
    if (OnMovesChange.HasListeners()) OnMovesChange.Invoke();
    return true;
}

const Coordinate& PuzzleCtrl::BoardGrid() const {
    // Before the first level there is no layout to ask; its grid is the one a new layout starts with.
    static const PlayGrids unsized;
    return playUICtrl ? playUICtrl->grids.board : unsized.board;
}

// Hands the board and fixed cells back to their pools, then empties the lists so that no pointer
// to a pooled object is left behind.
void PuzzleCtrl::InitMap() {
    for (BlockBoard* b : blockBoards)
        if (b) Pool::Return(b);
    for (FixBlockObj* f : fixBlocks)
        if (f) Pool::Return(f);
    blockBoards.clear();
    fixBlocks.clear();
}

// Stops the running animations first and returns the pieces afterwards; in the other order a tween
// could still be moving an object that is already in the pool.
void PuzzleCtrl::InitRoots() {
    // A clear animation still running would go on scaling and fading cells the next level reuses;
    // its callback belongs to the level that is going, so it is dropped with it.
    if (_clearSeq.IsActive()) _clearSeq.Kill(false);
    // A flight home still under way would land the pooled piece in the next level's tray.
    for (eng::Sequence& flight : _flights)
        if (flight.IsActive()) flight.Kill(false);
    _flights.clear();
    ClearRoot(blockRoots);
    ClearRoot(blockShadowRoots);
    ClearRoot(blockHintRoots);
    ClearRoot(blockTrayRoots);
}

// Each piece gets rid of its cells before it is pooled itself, so it does not carry them into its
// next use. The emptied list makes index lookups such as Piece return null.
void PuzzleCtrl::ClearRoot(std::vector<BlockRootObj*>& roots) {
    for (BlockRootObj* root : roots) {
        if (!root) continue;
        root->DestroyBlocks();
        Pool::Return(root);
    }
    roots.clear();
}

void PuzzleCtrl::CreateMap() {
    const Coordinate& board = BoardGrid();
    for (const BoardModel::Cell& c : _model.BoardCells()) {
        BlockBoard* cell = Pool::Get<BlockBoard>("BlockBoard", boardParent);
        // A cell the pool can't supply is left out without failing the level, so an index into
        // blockBoards need not be the same index in BoardCells.
        if (!cell) continue;
        cell->GetTransform()->SetLocalPosition(board.PuzzleToWorld(c.point));
        SetUniformScale(cell->GetTransform(), board.sizeX);
        cell->SetData();
        blockBoards.push_back(cell);
    }
}

// Builds one object for each fixed cell, in the order of FixedCells. One the pool can't supply is
// skipped, which shifts the numbers FixedCell takes for those after it.
void PuzzleCtrl::CreateFixBlocks() {
    const Coordinate& board = BoardGrid();
    for (Point p : _model.FixedCells()) {
        FixBlockObj* cell = Pool::Get<FixBlockObj>("FixBlockObj", boardParent);
        if (!cell) continue;
        cell->GetTransform()->SetLocalPosition(board.PuzzleToWorld(p));
        SetUniformScale(cell->GetTransform(), board.sizeX);
        cell->SetData(std::make_shared<const Block>(p.x, p.y));
        fixBlocks.push_back(cell);
    }
}

// Stops at the first role that fails, leaving the later lists empty. LoadLevel then clears
// whatever was built.
bool PuzzleCtrl::CreateRoots() {
    return CreateRoot(blockRoots, BlockRootType::Root) &&
           CreateRoot(blockShadowRoots, BlockRootType::Shadow) &&
           CreateRoot(blockHintRoots, BlockRootType::Hint) && CreateRoot(blockTrayRoots, BlockRootType::Tray);
}

// Builds the objects of one role at their solved places under grid, with the list position equal
// to the piece index. Other methods use the same index across the four lists, so a piece must
// never be skipped here: a missing object ends the whole load instead.
bool PuzzleCtrl::CreateRoot(std::vector<BlockRootObj*>& roots, BlockRootType type) {
    const Coordinate& board = BoardGrid();
    // Only pieces of the solution get a hint. They hold the first indices, so a hint's index is
    // also its piece's index.
    int n = type == BlockRootType::Hint ? _model.SolutionCount() : _model.PieceCount();
    for (int i = 0; i < n; ++i) {
        const BoardModel::Piece& model = _model.PieceAt(i);
        BlockRootObj* root = Pool::Get<BlockRootObj>("BlockRootObj", grid);
        if (!root) {
            eng::Log::Error("PuzzleCtrl: no piece object from pool \"BlockRootObj\"; level not loaded");
            return false;
        }
        // The first cell of the solution is the anchor. The piece's own transform stands on it, so
        // placing a piece later means placing this one cell.
        eng::Vector3 rootAt = board.PuzzleToWorld(model.solution[0]);
        root->GetTransform()->SetLocalPosition(rootAt);
        root->GetTransform()->SetLocalRotation(eng::Quaternion::Identity());
        float z = PieceDepth(type, i);
        std::vector<BlockObj*> cells;
        cells.reserve(model.solution.size());
        for (Point p : model.solution) {
            // Taken straight under the piece, which stands unscaled and unturned in grid: its
            // local offsets are the grid offsets from the anchor.
            BlockObj* cell = Pool::Get<BlockObj>("BlockObj", root->GetTransform());
            if (!cell) {
                eng::Log::Error("PuzzleCtrl: no cell from pool \"BlockObj\"; level not loaded");
                // The cells made so far and their piece still go on the list, so that ClearRoot
                // finds them and returns them; otherwise a failed load would leak them from the
                // pool.
                root->blocks = std::move(cells);
                roots.push_back(root);
                return false;
            }
            // With the anchor at x 1.5 and this cell at x 2.0, the local x is 0.5. The depth goes
            // on the cells, not on the piece, so it survives the later moves that set the piece's
            // own z to 0.
            eng::Vector3 pos = board.PuzzleToWorld(p) - rootAt;
            cell->GetTransform()->SetLocalPosition({pos.x, pos.y, z});
            SetUniformScale(cell->GetTransform(), board.sizeX);
            cell->SetData(root, std::make_shared<const Block>(p.x, p.y), model.color, type);
            cells.push_back(cell);
        }
        // UpBlockAnimation uses this name as the id of its tweens, so it has to differ between
        // pieces: role and index together make it unique within the level.
        root->GetGameObject()->SetName(std::string(BlockRootTypeName(type)) + "_" + std::to_string(i));
        root->SetData(std::move(cells), i);
        roots.push_back(root);
    }
    return true;
}

// Takes the pieces from their solved places to their homes in the tray, turned as the level asks,
// then centres the whole lot. The hint objects are not touched and remain in grid at the solution.
void PuzzleCtrl::FixPositions() {
    const Coordinate& tray = playUICtrl->grids.tray;
    const Coordinate& board = BoardGrid();
    // Cells were scaled to the board's cell size, so the piece carries the ratio: with 0.5 on the
    // board and 0.3 in the tray it is 0.6, and 0.5 * 0.6 gives the tray's 0.3.
    float scale = tray.sizeX / board.sizeX;
    for (size_t k = 0; k < currentLevel.index.size(); ++k) {
        // index lists piece numbers in tray order, and rotateIndex runs parallel to it. With index
        // {2, 0, 1}, piece 2 takes rotateIndex[0], not rotateIndex[2].
        uint8_t p = currentLevel.index[k];
        int i = p;
        const BoardModel::Piece& model = _model.PieceAt(i);
        // The turn comes while the three objects still coincide under grid. It shifts the anchor
        // as well, but the position set below replaces that, and the cells keep their turned
        // offsets from the anchor.
        if (isRotateMode) TurnObjects(i, currentLevel.rotateIndex[k], grid);
        eng::Vector3 v = tray.PuzzleToWorld(model.home);
        for (BlockRootObj* piece : {blockRoots[p], blockShadowRoots[p], blockTrayRoots[p]}) {
            piece->GetTransform()->SetParent(trayParent, true);
            piece->GetTransform()->SetLocalPosition(v);
            SetUniformScale(piece->GetTransform(), scale);
        }
        SyncAddresses(i);
    }
    if (isRotateMode) SetOverlapPointColor();
    // The middle of the laid-out pieces goes on the tray's origin.
    trayParent->SetLocalPosition({0, 0, 0});
    // Measured with trayParent back at zero, so that the last level's offset does not count. The
    // silhouettes stand for all three objects, which share their places here.
    Hex::Bounds bounds;
    for (BlockRootObj* piece : blockTrayRoots) {
        Hex::Bounds b = CellBounds(piece->blocks);
        bounds.Add(b.minX, b.minY);
        bounds.Add(b.maxX, b.maxY);
    }
    // The bounds are in world space, so the tray's own position is taken off first. Pieces
    // reaching from -1 to 3 relative to it have their middle at 1, and the parent moves by -1.
    eng::Vector3 origin = trayParent->Position();
    trayParent->SetLocalPosition({-((bounds.minX - origin.x) + (bounds.maxX - origin.x)) * 0.5f,
                                  -((bounds.minY - origin.y) + (bounds.maxY - origin.y)) * 0.5f, 0});
}

// Gives the three objects the cell addresses the model holds now. After a turn this must run
// before SetOverlapPointColor, which compares the addresses and not the positions on screen.
void PuzzleCtrl::SyncAddresses(int index) {
    size_t i = static_cast<size_t>(index);
    const std::vector<Point>& cells = _model.PieceAt(index).cells;
    for (BlockRootObj* piece : {blockRoots[i], blockShadowRoots[i], blockTrayRoots[i]})
        piece->SetPoints(cells);
}

// Records a turn by angle sixths and then shows it. The model goes first: if it refuses, no object
// has moved. RotateRoot is checked up front because TurnObjects takes its pivot from it.
void PuzzleCtrl::Rotate(int index, int angle, bool onBoard) {
    if (index < 0 || index >= _model.PieceCount() || !blockRoots[static_cast<size_t>(index)]->RotateRoot) {
        eng::Log::Error("PuzzleCtrl.Rotate: no piece " + std::to_string(index));
        return;
    }
    // Brings the new turn count into 0 to 5, also for a negative angle: 5 + 1 gives 0, and 0 - 1
    // gives -1, then 5.
    LevelInPlay::Outcome made =
        _play.Make(Move::Turn(index, ((_model.PieceAt(index).turns + angle) % 6 + 6) % 6));
    if (made == LevelInPlay::Outcome::Refused) return;
    TurnObjects(index, angle, onBoard ? grid : trayParent);
    SyncAddresses(index);
    SetOverlapPointColor();
    Announce(made);
}

// Turns the playable piece, shadow and silhouette by angle * 60 degrees and leaves them under
// parent. They must coincide beforehand, since all three use the playable piece's pivot; a shadow
// lying elsewhere would swing away around it.
void PuzzleCtrl::TurnObjects(int index, int angle, eng::Transform* parent) {
    size_t i = static_cast<size_t>(index);
    BlockRootObj* three[3] = {blockRoots[i], blockShadowRoots[i], blockTrayRoots[i]};
    // The turn about the piece's middle cell, worked out directly: the same end state as hanging the
    // three pieces under rotateRoot, turning it and taking them back (pieces and cells unturned in
    // their parents, every cell where the turn took it), without a dozen re-parentings per cell.
    eng::Vector3 pivot = blockRoots[i]->RotateRoot->GetTransform()->Position();
    rotateRoot->SetPosition(pivot);
    eng::Quaternion turn = eng::Quaternion::Euler({0, 0, static_cast<float>(angle) * 60.0f});
    auto turned = [&](eng::Vector3 world) { return pivot + turn * (world - pivot); };
    for (BlockRootObj* piece : three) {
        eng::Transform* pt = piece->GetTransform();
        _turnedCells.clear();
        // The turned world places of the cells are worked out before the piece moves, because
        // moving the piece drags its cells along and their old positions would be lost.
        for (BlockObj* cell : piece->blocks) _turnedCells.push_back(turned(cell->GetTransform()->Position()));
        eng::Vector3 pieceAt = turned(pt->Position());
        if (pt->Parent() != parent) pt->SetParent(parent, true);
        pt->SetLocalRotation(eng::Quaternion::Identity());
        pt->SetPosition(pieceAt);
        for (size_t k = 0; k < piece->blocks.size(); ++k) {
            eng::Transform* ct = piece->blocks[k]->GetTransform();
            ct->SetLocalRotation(eng::Quaternion::Identity());
            // Written in world space after the piece has its final place, so the cells land where
            // the turn took them while piece and cell rotations both stay zero.
            ct->SetPosition(_turnedCells[k]);
        }
    }
}

// Marks the shadow cells in the tray that share an address with another. Sorting makes a look at
// both neighbours enough: with (1,2), (1,2) and (3,0) the first two are marked and the third is
// cleared. It has to be run again whenever a shadow turns, leaves the tray or comes back.
void PuzzleCtrl::SetOverlapPointColor() {
    _overlap.clear();
    for (BlockRootObj* shadow : blockShadowRoots) {
        if (shadow->GetTransform()->Parent() == trayParent) {
            for (BlockObj* cell : shadow->blocks) _overlap.push_back({cell->block->x, cell->block->y, cell});
        } else {
            // Off the tray the marks mean nothing: a lifted piece's preview must not carry them.
            for (BlockObj* cell : shadow->blocks) cell->SetOverlap(false);
        }
    }
    // Sorted by address, cells sharing one sit side by side.
    std::sort(_overlap.begin(), _overlap.end(),
              [](const OverlapCell& a, const OverlapCell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (size_t i = 0; i < _overlap.size(); ++i) {
        auto same = [&](size_t j) {
            return _overlap[j].x == _overlap[i].x && _overlap[j].y == _overlap[i].y;
        };
        bool overlap = (i > 0 && same(i - 1)) || (i + 1 < _overlap.size() && same(i + 1));
        _overlap[i].cell->SetOverlap(overlap);
    }
}

// Null when the index has no shadow; callers check for it before touching the shadow.
BlockRootObj* PuzzleCtrl::ShadowOf(const BlockRootObj* piece) const {
    if (piece->rootIndex < 0 || static_cast<size_t>(piece->rootIndex) >= blockShadowRoots.size())
        return nullptr;
    return blockShadowRoots[static_cast<size_t>(piece->rootIndex)];
}

// Picks the piece under the pointer. Nothing happens under a popup, after the clear or while the
// keyboard carries a piece, so only one piece is held at a time.
void PuzzleCtrl::OnMouseDown(eng::Vector3) {
    if (PopupsOf(*this).CurrentPopup() || isClear || _keyHeld) return;
    // A piece still held lost its release (one that came under a popup): it goes back to where it
    // was picked up before this press picks another, or both would hang from the pointer.
    if (currentRoot) LetGo();
    // The pointer takes over from the keyboard.
    ShowFocus(false);
    _focus = -1;
    if (!camera) camera = eng::Camera::Main();
    if (!camera) {
        eng::Log::Error("PuzzleCtrl: no main camera; press ignored");
        return;
    }
    eng::Physics::RaycastAll(camera->ScreenPointToRay(eng::Input::MousePosition()), 150, _hits);
    float best = 99999;
    for (const eng::RaycastHit& hit : _hits) {
        eng::GameObject* o = hit.transform->GetGameObject();
        // Anything else with a collider under the pointer, in front or behind, cancels the press,
        // even if a cell was already found.
        if (!o->CompareTag("blockObj")) {
            currentRoot = nullptr;
            return;
        }
        float d = eng::Vector3::Distance(hit.point, hit.transform->Position());
        BlockObj* cell = o->GetComponent<BlockObj>();
        // Where cells overlap, the one whose centre lies nearest to the hit point wins. IsPermit
        // is off while a piece flies home, so it can't be caught on the way.
        if (d < best && cell && cell->parent && cell->parent->IsPermit()) {
            currentRoot = cell->parent;
            best = d;
        }
    }
    if (currentRoot) OnDown(currentRoot);
}

// Starts the hold. In rotate mode a piece in the tray is only lifted, since the press may turn out
// to be a tap that turns it; otherwise the drag starts at once.
void PuzzleCtrl::OnDown(BlockRootObj* piece) {
    PlaySound("block_click");
    const BoardModel::Piece& before = _model.PieceAt(piece->rootIndex);
    // before refers to the live record, so where the piece came from is copied before Hold. OnUp
    // and LetGo use it to tell a move from a return.
    _press = {before.onBoard, before.at, eng::Input::MousePosition(), false};
    _play.Hold(piece->rootIndex);
    if (isRotateMode && piece->GetTransform()->Parent() == trayParent) {
        isRotate = true;
        downPos = eng::Input::MousePosition();
    }
    if (isRotate) {
        eng::Vector3 lp = piece->GetTransform()->LocalPosition();
        piece->GetTransform()->SetLocalPosition({lp.x, lp.y, -9});
    } else {
        StartDrag(piece, eng::Input::MousePosition());
    }
    piece->SetOutline(true);
}

// Hangs the piece from clickRoot at board size and shifts it so that its cells are centred on the
// pointer and stand above it, where they are not covered.
void PuzzleCtrl::StartDrag(BlockRootObj* piece, eng::Vector3 pointer) {
    eng::Vector3 w = camera->ScreenToWorldPoint(pointer);
    clickRoot->SetPosition({w.x, w.y, 0});
    eng::Transform* t = piece->GetTransform();
    t->SetParent(clickRoot, true);
    // The piece was attached with clickRoot at depth 0, so this step carries it 9 units towards
    // the camera, in front of the board.
    clickRoot->SetPosition({w.x, w.y, -9});
    t->SetLocalScale(eng::Vector3::One());
    // Measured only now, because the scale set above changes how far the cells reach.
    Hex::Bounds cells = CellBounds(piece->blocks);
    eng::Vector3 lp = t->LocalPosition();
    // Cells from x 1 to 3 with the pointer at 5 move by +3, which puts their middle on the
    // pointer. In y, a lower bound of -2 with the pointer at 0 moves by +3.5 and ends 1.5 above
    // it.
    lp.x += -((cells.maxX + cells.minX) * 0.5f - w.x);
    lp.y += -(cells.minY - w.y - 1.5f);
    t->SetLocalPosition(lp);
}

void PuzzleCtrl::OnMouseDrag(eng::Vector3) {
    if (PopupsOf(*this).CurrentPopup() || !currentRoot || isClear || _keyHeld) return;
    OnDrag(currentRoot);
}

// The board place the piece would fall to, or nothing if there is none. The piece's transform
// stands on its anchor cell, so its position in board space is all that the model needs; depth is
// left out, and a lifted piece snaps like a flat one.
std::optional<Point> PuzzleCtrl::SnapPoint(BlockRootObj* piece) {
    eng::Vector3 l = boardParent->InverseTransformPoint(piece->GetTransform()->Position());
    return _model.Snap(piece->rootIndex, l.x, l.y);
}

// Once the press counts as moved it stays so, and coming back to the starting point does not make
// it a tap again. With a threshold of 10, an offset of (8, 6) is exactly 10 long and still a tap.
void PuzzleCtrl::TrackPress(eng::Vector3 pointer) {
    if (_press.moved) return;
    // The UI's own drag threshold tells a tap from a drag here too.
    eng::EventSystem* ui = eng::EventSystem::Current();
    float threshold = static_cast<float>(ui ? ui->pixelDragThreshold : 10);
    float dx = pointer.x - _press.pointer.x, dy = pointer.y - _press.pointer.y;
    _press.moved = dx * dx + dy * dy > threshold * threshold;
}

// Follows the pointer and previews the drop. While isRotate holds, the piece does not hang from
// clickRoot yet and stays in the tray.
void PuzzleCtrl::OnDrag(BlockRootObj* piece) {
    eng::Vector3 pointer = eng::Input::MousePosition();
    TrackPress(pointer);
    BlockRootObj* shadow = ShadowOf(piece);
    if (isRotateMode && isRotate) {
        float dx = pointer.x - downPos.x;
        float dy = pointer.y - downPos.y;
        // More than 100 pixels from the press turns the pending tap into a drag; from here on the
        // release places the piece instead of turning it.
        if (std::sqrt(dx * dx + dy * dy) > 100) {
            StartDrag(piece, pointer);
            isRotate = false;
            // The shadow has to leave the tray before the marks are worked out, or it would still
            // count as overlapping the pieces left there.
            if (shadow) shadow->GetTransform()->SetParent(grid, true);
            if (isRotateMode) SetOverlapPointColor();
        }
    }
    eng::Vector3 w = camera->ScreenToWorldPoint(pointer);
    clickRoot->SetPosition({w.x, w.y, -9});
    if (isRotate) return;
    ShowShadow(shadow, SnapPoint(piece));
}

// Shows the shadow at the snapped place at board size, or hides it when there is no place to drop.
void PuzzleCtrl::ShowShadow(BlockRootObj* shadow, std::optional<Point> snap) {
    if (!shadow) return;
    if (snap) {
        shadow->GetGameObject()->SetActive(true);
        shadow->GetTransform()->SetParent(boardParent, true);
        shadow->GetTransform()->SetLocalPosition(BoardGrid().PuzzleToWorld(*snap));
        shadow->GetTransform()->SetLocalScale(eng::Vector3::One());
    } else {
        shadow->GetGameObject()->SetActive(false);
    }
}

void PuzzleCtrl::OnMouseUp(eng::Vector3) {
    if (PopupsOf(*this).CurrentPopup() || !currentRoot || isClear || _keyHeld) return;
    // Let go before the release plays out, so that what it raises sees no piece held.
    BlockRootObj* piece = currentRoot;
    currentRoot = nullptr;
    OnUp(piece);
}

// Settles a released piece: a turn, a place on the board, or the flight home. Both the pointer and
// the keys end here, and the caller has already cleared currentRoot, which CanUndo and CanRedo
// look at when a listener asks.
void PuzzleCtrl::OnUp(BlockRootObj* piece) {
    if (isRotate) {
        // Still waiting for a drag, so the press was a tap: one sixth of a turn in the tray, after
        // which the lift to -9 is taken back.
        Rotate(piece->rootIndex, 1, false);
        isRotate = false;
        downPos = {};
        piece->SetOutline(false);
        eng::Vector3 lp = piece->GetTransform()->LocalPosition();
        piece->GetTransform()->SetLocalPosition({lp.x, lp.y, 0});
        return;
    }
    // A tap that did not move leaves the piece where it was: the lift of the press must not
    // carry it to another cell or off the board.
    TrackPress(eng::Input::MousePosition());
    std::optional<Point> snap;
    if (_press.moved)
        snap = SnapPoint(piece);
    else if (_press.onBoard)
        snap = _press.at;
    BlockRootObj* shadow = ShadowOf(piece);
    // Back where it was picked up is no move.
    bool moved = snap ? !(_press.onBoard && *snap == _press.at) : _press.onBoard;
    // A piece from (2,1) dropped on (2,1), or from the tray back to the tray, only ends the hold.
    // From (2,1) to another cell is a Place, and from the board to nowhere a PickUp.
    if (!moved) _play.LetGo();
    if (snap) {
        // The piece already has board scale from the moment it was lifted, so parent and position
        // are enough.
        piece->GetTransform()->SetParent(boardParent, true);
        piece->GetTransform()->SetLocalPosition(BoardGrid().PuzzleToWorld(*snap));
        PlaySound("block_down");
    }
    if (shadow) shadow->GetGameObject()->SetActive(false);
    if (!snap) SendHome(piece, shadow, _press.moved);
    // The objects are in place or on their way before the move is announced, and the clear is
    // raised after it, so a listener hears of the last move before the clear.
    if (moved) MakeMove(snap ? Move::Place(piece->rootIndex, *snap) : Move::PickUp(piece->rootIndex));
    if (_model.IsCleared()) {
        // Set before the event goes out, so that input is already shut while the listeners run.
        isClear = true;
        if (OnPuzzleClear.HasListeners()) OnPuzzleClear.Invoke();
    }
    piece->SetOutline(false);
}

// Cancels a hold without making a move: back to its board cell at once, or a silent flight to the
// tray.
void PuzzleCtrl::LetGo() {
    BlockRootObj* piece = currentRoot;
    if (!piece) return;
    currentRoot = nullptr;
    _keyHeld = false;
    piece->SetOutline(false);
    if (isRotate) {
        // Pressed in the tray and not yet dragged: it never left its place.
        isRotate = false;
        downPos = {};
        eng::Vector3 lp = piece->GetTransform()->LocalPosition();
        piece->GetTransform()->SetLocalPosition({lp.x, lp.y, 0});
        return;
    }
    BlockRootObj* shadow = ShadowOf(piece);
    if (shadow) shadow->GetGameObject()->SetActive(false);
    _play.LetGo();
    if (_press.onBoard) {
        piece->GetTransform()->SetParent(boardParent, true);
        piece->GetTransform()->SetLocalPosition(BoardGrid().PuzzleToWorld(_press.at));
        return;
    }
    SendHome(piece, shadow, false);
}

void PuzzleCtrl::SendHome(BlockRootObj* piece, BlockRootObj* shadow, bool sound) {
    // Keeps the world place, so the flight starts where the piece was let go, while its target can
    // be given in the tray's own coordinates.
    piece->GetTransform()->SetParent(trayParent, true);
    if (sound) PlaySound("block_wrong");
    UpBlockAnimation(piece, shadow);
}

// Flies a piece to its silhouette in 0.2 seconds. The silhouette is turned along with its piece,
// so its local position and scale are always the current home.
void PuzzleCtrl::UpBlockAnimation(BlockRootObj* rootObj, BlockRootObj* rootShadow) {
    const std::string& id = rootObj->GetGameObject()->Name();
    // Ends an earlier flight of the same piece, so that two tweens do not pull at one transform.
    eng::Tweens::Complete(id, false);
    rootObj->SetIsPermit(false);
    BlockRootObj* home = blockTrayRoots[static_cast<size_t>(rootObj->rootIndex)];
    eng::Vector3 target = home->GetTransform()->LocalPosition();
    target.z = 0;
    eng::Vector3 targetScale = home->GetTransform()->LocalScale();
    eng::Sequence seq = eng::Tweens::NewSequence();
    seq.SetId(id);
    size_t slot = static_cast<size_t>(rootObj->rootIndex);
    if (_flights.size() <= slot) _flights.resize(slot + 1);
    // One slot per piece index, grown when needed. InitRoots kills the flights through this list,
    // and Undo and Redo finish them.
    _flights[slot] = seq;
    seq.Insert(0, eng::Tweens::LocalMove(rootObj->GetTransform(), target, 0.2f));
    seq.Insert(0, eng::Tweens::Scale(rootObj->GetTransform(), targetScale, 0.2f));
    // Only on landing can the piece be picked up again and the shadow return beneath it. The marks
    // come last, since they count only shadows that are back under trayParent.
    seq.OnComplete([this, rootObj, rootShadow, target, targetScale] {
        rootObj->SetIsPermit(true);
        if (rootShadow) {
            rootShadow->GetGameObject()->SetActive(true);
            rootShadow->GetTransform()->SetParent(trayParent, true);
            rootShadow->GetTransform()->SetLocalPosition(target);
            rootShadow->GetTransform()->SetLocalScale(targetScale);
        }
        if (isRotateMode) SetOverlapPointColor();
    });
}

// Makes the cells of the pieces grow and fade in shuffled order, then runs the callback. If a new
// level is loaded before the end, InitRoots drops the sequence and the callback never runs.
void PuzzleCtrl::ClearAnimation(std::function<void()> callback) {
    for (BlockRootObj* hint : blockHintRoots) hint->GetGameObject()->SetActive(false);
    for (BlockRootObj* shadow : blockShadowRoots) shadow->GetGameObject()->SetActive(false);
    std::vector<BlockObj*> cells;
    for (BlockRootObj* root : blockRoots)
        for (BlockObj* cell : root->blocks) cells.push_back(cell);
    ShuffleList::Shuffle(cells, 0);
    // With no cells there is nothing to wait for, so the callback runs at once and the clear flow
    // still goes on.
    if (cells.empty()) {
        if (callback) callback();
        return;
    }
    _clearSeq = eng::Tweens::NewSequence();
    _clearSeq.OnComplete([callback] {
        if (callback) callback();
    });
    for (size_t k = 0; k < cells.size(); ++k) {
        // One cell starts every thirtieth of a second. With 31 cells the last starts at 1.0 and
        // ends at 1.6 seconds; its particles get the same delay.
        float t = static_cast<float>(k) / 30.0f;
        BlockObj* cell = cells[k];
        eng::Transform* ct = cell->GetTransform();
        _clearSeq.Insert(t, eng::Tweens::Scale(ct, ct->LocalScale() * 2.0f, 0.6f));
        _clearSeq.Insert(t, eng::Tweens::Fade(cell->image, 0.0f, 0.6f));
        cell->StartRoutine(cell->StartParticle(t));
    }
}

// True only when a hint was revealed. In the other cases it makes no move and shows nothing.
bool PuzzleCtrl::UseHint() {
    BoardModel::HintChoice hint = _model.NextHint();
    if (hint.kind == BoardModel::HintChoice::Kind::NotValid) {
        eng::Log::Error("Not Valid");
        return false;
    }
    if (hint.kind != BoardModel::HintChoice::Kind::Reveal) return false;
    // The page keeps the board itself once the hint is paid for.
    _play.Make(Move::Hint(hint.piece));
    BlockRootObj* hintRoot = blockHintRoots[static_cast<size_t>(hint.piece)];
    hintRoot->SetHint();
    hintRoot->SetUsedHint(true);
    StartHintAnimation(hintRoot);
    return true;
}

void PuzzleCtrl::StartHintAnimation(BlockRootObj* hintRoot) {
    eng::GameObject* pop = eng::GameObject::Create("HintPop", grid);
    Hex::Bounds cells = CellBounds(hintRoot->blocks);
    eng::Transform* pt = pop->GetTransform();
    // The helper stands in the middle of the cells, so the hint shrinks about its middle instead
    // of about its anchor cell.
    pt->SetPosition({cells.MiddleX(), cells.MiddleY(), hintRoot->GetTransform()->Position().z});
    // Attached while the helper's scale is still 1. Attached after the next line, the hint would
    // keep its world size by halving its own scale, and end up at half size.
    hintRoot->GetTransform()->SetParent(pt, true);
    pt->SetLocalScale({2, 2, 2});
    eng::Sequence seq = eng::Tweens::NewSequence();
    seq.Insert(0, eng::Tweens::Scale(pt, 1.0f, 0.5f));
    eng::Ref<BlockRootObj> hint(hintRoot);
    eng::Ref<eng::GameObject> popRef(pop);
    seq.OnComplete([this, hint, popRef] {
        // A level loaded meanwhile has taken the hint back into its pool.
        if (hint.Get() && popRef.Get() && hint->GetTransform()->Parent() == popRef->GetTransform())
            hint->GetTransform()->SetParent(grid, true);
        // The hint leaves the helper first, because destroying a parent takes its children with
        // it.
        if (popRef.Get()) eng::GameObject::Destroy(popRef.Get());
    });
}

// Sends every piece home, those already in the tray included. The record is reset first, and a
// single sound covers them all.
void PuzzleCtrl::UseReply() {
    MakeMove(Move::Replay());
    for (size_t i = 0; i < blockRoots.size(); ++i) {
        BlockRootObj* piece = blockRoots[i];
        piece->GetTransform()->SetParent(trayParent, true);
        UpBlockAnimation(piece, blockShadowRoots[i]);
    }
    PlaySound("block_wrong");
}

// Null for an unknown role or an index out of range. ShowFocus and KeyHold rely on this, since
// _focus is -1 when nothing is chosen.
BlockRootObj* PuzzleCtrl::Piece(BlockRootType role, int i) const {
    const std::vector<BlockRootObj*>* roots = role == BlockRootType::Root     ? &blockRoots
                                              : role == BlockRootType::Shadow ? &blockShadowRoots
                                              : role == BlockRootType::Hint   ? &blockHintRoots
                                              : role == BlockRootType::Tray   ? &blockTrayRoots
                                                                              : nullptr;
    if (!roots || i < 0 || static_cast<size_t>(i) >= roots->size()) return nullptr;
    return (*roots)[static_cast<size_t>(i)];
}

FixBlockObj* PuzzleCtrl::FixedCell(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= fixBlocks.size()) return nullptr;
    return fixBlocks[static_cast<size_t>(k)];
}

// Spans the cells in blockBoards only; the fixed cells are not added.
Hex::Bounds PuzzleCtrl::BoardBounds() const {
    return CellBounds(blockBoards);
}

void PuzzleCtrl::MakeMove(const Move& move) {
    Announce(_play.Make(move));
}

// Only an outcome of Step reaches the listeners; a refused move or any other outcome stays silent.
void PuzzleCtrl::Announce(LevelInPlay::Outcome made) {
    if (made == LevelInPlay::Outcome::Step && OnMovesChange.HasListeners()) OnMovesChange.Invoke();
}

// No step back while a piece is held, as its objects hang from the pointer or cursor, nor once the
// level is cleared.
bool PuzzleCtrl::CanUndo() const {
    return _play.CanUndo() && !isClear && !currentRoot;
}

bool PuzzleCtrl::CanRedo() const {
    return _play.CanRedo() && !isClear && !currentRoot;
}

bool PuzzleCtrl::Undo() {
    if (!CanUndo()) return false;
    // Pieces still flying home land first, so that nothing lands on top of the restored places.
    for (eng::Sequence& flight : _flights)
        if (flight.IsActive()) flight.Complete(true);
    return ShowStep(_play.Undo());
}

bool PuzzleCtrl::Redo() {
    if (!CanRedo()) return false;
    // As in Undo: a flight left running would carry its piece away from the place ShowPieces gives
    // it.
    for (eng::Sequence& flight : _flights)
        if (flight.IsActive()) flight.Complete(true);
    return ShowStep(_play.Redo());
}

// Shows a step of Undo or Redo. Such a step can complete the board too, so the clear is checked
// here as after a drop.
bool PuzzleCtrl::ShowStep(const std::vector<LevelInPlay::Change>& changes) {
    ShowPieces(changes);
    PlaySound("block_click");
    if (OnMovesChange.HasListeners()) OnMovesChange.Invoke();
    if (_model.IsCleared()) {
        isClear = true;
        if (OnPuzzleClear.HasListeners()) OnPuzzleClear.Invoke();
    }
    return true;
}

// Brings the objects of the changed pieces to the state in change.to, without flights: first home,
// then the turn, then out to the board if the piece belongs there.
void PuzzleCtrl::ShowPieces(const std::vector<LevelInPlay::Change>& changes) {
    const Coordinate& board = BoardGrid();
    for (const LevelInPlay::Change& change : changes) {
        int i = change.piece;
        size_t k = static_cast<size_t>(i);
        BlockRootObj* root = blockRoots[k];
        BlockRootObj* shadow = blockShadowRoots[k];
        eng::Transform* home = blockTrayRoots[k]->GetTransform();
        eng::Vector3 at = home->LocalPosition();
        at.z = 0;
        // Home first: the three objects coincide there, so a turn keeps them together.
        for (BlockRootObj* piece : {root, shadow}) {
            eng::Transform* t = piece->GetTransform();
            t->SetParent(trayParent, true);
            t->SetLocalRotation(eng::Quaternion::Identity());
            t->SetLocalPosition(at);
            t->SetLocalScale(home->LocalScale());
        }
        shadow->GetGameObject()->SetActive(true);
        // The turn still missing, brought into 0 to 5: from 5 to 1 is -4, which becomes 2. As
        // turns wrap at 6, two more sixths lead to the same place.
        int turns = ((change.to.turns - change.from.turns) % 6 + 6) % 6;
        if (turns != 0) {
            TurnObjects(i, turns, trayParent);
            SyncAddresses(i);
        }
        if (change.to.onBoard) {
            eng::Transform* t = root->GetTransform();
            t->SetParent(boardParent, true);
            t->SetLocalPosition(board.PuzzleToWorld(change.to.at));
            t->SetLocalScale(eng::Vector3::One());
            // As after a drop: the shadow waits, hidden, on the board.
            shadow->GetGameObject()->SetActive(false);
            // Taking it off trayParent also keeps it out of the overlap marks, which go by the
            // parent and not by whether the object is active.
            shadow->GetTransform()->SetParent(boardParent, true);
        }
        root->SetIsPermit(true);
    }
    // No piece is held here, so an outline is the keyboard's choice: a step hides it until the next key.
    for (BlockRootObj* root : blockRoots) root->SetOutline(false);
    if (isRotateMode) SetOverlapPointColor();
}

// Handles the keys in order of precedence: Control shortcuts, then the page's buttons, then a
// piece carried by the keys, then choosing a piece in the tray. Each stage that applies ends the
// frame, so no key acts twice.
void PuzzleCtrl::Update() {
    using eng::Input;
    using K = eng::KeyCode;
    using Arrow = BoardModel::Arrow;
    // Only key presses act here. Most frames have none, so the screen checks below, which search
    // the scene, wait until one arrives.
    static constexpr K kKeys[] = {K::Z,      K::Y,      K::LeftArrow, K::RightArrow, K::UpArrow, K::DownArrow,
                                  K::Return, K::Escape, K::Tab,       K::Space,      K::R};
    if (std::none_of(std::begin(kKeys), std::end(kKeys), [](K key) { return Input::GetKeyDown(key); }))
        return;
    if (_model.PieceCount() == 0 || isClear || PopupsOf(*this).CurrentPopup() || TransitionManager::Locked())
        return;
    // While a button of the page has the focus, the arrows, Tab and Enter are its.
    eng::KeyNavigator* navigator = eng::KeyNavigator::Current();
    bool buttonsHaveKeys = navigator && (navigator->Focused() || navigator->KeysUsedThisFrame());
    if (Input::Control()) {
        if (!undoKeys) return;
        if (Input::GetKeyDown(K::Z)) {
            if (Input::Shift())
                Redo();
            else
                Undo();
        } else if (Input::GetKeyDown(K::Y)) {
            Redo();
        }
        return;
    }
    if (buttonsHaveKeys) return;
    if (_keyHeld) {
        if (Input::GetKeyDown(K::LeftArrow)) KeyMove(Arrow::Left);
        if (Input::GetKeyDown(K::RightArrow)) KeyMove(Arrow::Right);
        if (Input::GetKeyDown(K::UpArrow)) KeyMove(Arrow::Up);
        if (Input::GetKeyDown(K::DownArrow)) KeyMove(Arrow::Down);
        if (Input::GetKeyDown(K::Return)) {
            KeyDrop();
        } else if (Input::GetKeyDown(K::Escape) && BackKey::Consume()) {
            // Escape puts the piece back instead of leaving the page.
            KeyPutBack();
        }
        return;
    }
    if (currentRoot) return;
    if (Input::GetKeyDown(K::Tab)) {
        int step = Input::Shift() ? -1 : 1;
        if (AtTrayEnd(step) && navigator) {
            // The focus is given up before the navigator is asked. If no button takes it, the old
            // choice is put back and FocusNext wraps round to the other end of the tray.
            ShowFocus(false);
            int was = _focus;
            _focus = -1;
            if (!navigator->TakeKeys(step > 0)) {
                _focus = was;
                FocusNext(step);
            }
        } else {
            FocusNext(step);
        }
    }
    if (Input::GetKeyDown(K::RightArrow) || Input::GetKeyDown(K::DownArrow)) FocusNext(1);
    if (Input::GetKeyDown(K::LeftArrow) || Input::GetKeyDown(K::UpArrow)) FocusNext(-1);
    if (Input::GetKeyDown(K::Return)) KeyHold();
    if (isRotateMode && (Input::GetKeyDown(K::Space) || Input::GetKeyDown(K::R))) KeyTurn();
}

// Moves the choice through the tray order, wrapping at both ends. _focus holds a piece number, not
// a place in that order, so the place is looked up first.
void PuzzleCtrl::FocusNext(int step) {
    const ByteArray& order = currentLevel.index;
    int n = static_cast<int>(order.size());
    if (n == 0) return;
    int at = -1;
    for (int k = 0; k < n; ++k)
        if (order[static_cast<size_t>(k)] == _focus) at = k;
    // With five pieces, stepping back from place 0 gives -1, which becomes 4. With nothing chosen,
    // a forward step takes the first piece and a backward step the last.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    ShowFocus(false);
    _focus = order[static_cast<size_t>(next)];
    ShowFocus(true);
}

// True when the chosen piece is the last one in the direction of step. With nothing chosen it is
// false, so the first Tab goes to a piece.
bool PuzzleCtrl::AtTrayEnd(int step) const {
    const ByteArray& order = currentLevel.index;
    if (order.empty() || _focus < 0) return false;
    return order[step > 0 ? order.size() - 1 : 0] == _focus;
}

// Takes the focus in at the near end: the first piece when coming forward, the last when coming
// backward, the mirror of AtTrayEnd.
void PuzzleCtrl::TakeKeys(bool forward) {
    const ByteArray& order = currentLevel.index;
    if (order.empty() || isClear) return;
    ShowFocus(false);
    _focus = forward ? order.front() : order.back();
    ShowFocus(true);
}

void PuzzleCtrl::ShowFocus(bool shown) {
    if (BlockRootObj* piece = Piece(BlockRootType::Root, _focus)) piece->SetOutline(shown);
}

// Picks up the chosen piece and holds it over a board cell, with the same _press and currentRoot
// that a pointer hold uses, so OnUp can settle both. With nothing chosen it only chooses the first
// piece.
void PuzzleCtrl::KeyHold() {
    BlockRootObj* piece = Piece(BlockRootType::Root, _focus);
    if (!piece) {
        FocusNext(1);
        return;
    }
    // A piece on its way home is picked up once it lands, as with the pointer.
    if (!piece->IsPermit()) return;
    PlaySound("block_click");
    const BoardModel::Piece& model = _model.PieceAt(_focus);
    // Copied before Hold, because model refers to the live record.
    bool wasOnBoard = model.onBoard;
    Point at = model.at;
    // A carry by the keys is a move, never a tap.
    _press = {wasOnBoard, at, eng::Input::MousePosition(), true};
    _play.Hold(_focus);
    // Over its own place when it comes off the board, else over the first place where it fits.
    _cursor = _model.BoardCells().empty() ? Point() : _model.BoardCells()[0].point;
    if (wasOnBoard) {
        _cursor = at;
    } else {
        for (const BoardModel::Cell& c : _model.BoardCells())
            if (_model.Fits(_focus, c.point)) {
                _cursor = c.point;
                break;
            }
    }
    currentRoot = piece;
    _keyHeld = true;
    eng::Transform* t = piece->GetTransform();
    t->SetParent(boardParent, true);
    t->SetLocalScale(eng::Vector3::One());
    PlaceOverCursor(piece);
    // Comes after PlaceOverCursor, which may just have moved the shadow from the tray to the
    // board.
    if (isRotateMode) SetOverlapPointColor();
    piece->SetOutline(true);
}

void PuzzleCtrl::PlaceOverCursor(BlockRootObj* piece) {
    eng::Vector3 at = BoardGrid().PuzzleToWorld(_cursor);
    // Lifted in front of the board, as a dragged piece is.
    piece->GetTransform()->SetLocalPosition({at.x, at.y, -9});
    ShowShadow(ShadowOf(piece), SnapPoint(piece));
}

void PuzzleCtrl::KeyMove(BoardModel::Arrow arrow) {
    // Step gives the same cell back when there is nowhere to go in that direction, and the piece
    // then stays put.
    Point next = _model.Step(_cursor, arrow);
    if (next == _cursor) return;
    _cursor = next;
    PlaceOverCursor(currentRoot);
}

// Drops through OnUp like a pointer release. OnUp switches the outline off, so the choice is shown
// again afterwards, unless the level is cleared.
void PuzzleCtrl::KeyDrop() {
    BlockRootObj* piece = currentRoot;
    _keyHeld = false;
    currentRoot = nullptr;
    OnUp(piece);
    if (!isClear) ShowFocus(true);
}

void PuzzleCtrl::KeyPutBack() {
    BlockRootObj* piece = currentRoot;
    // The hold ends before MakeMove, so that a listener asking CanUndo does not find a piece still
    // held.
    _keyHeld = false;
    currentRoot = nullptr;
    BlockRootObj* shadow = ShadowOf(piece);
    if (shadow) shadow->GetGameObject()->SetActive(false);
    SendHome(piece, shadow);
    // Taken off the board, the piece went back to the tray: a move; from the tray, none.
    if (_press.onBoard)
        MakeMove(Move::PickUp(piece->rootIndex));
    else
        _play.LetGo();
    ShowFocus(true);
}

// Turns the chosen piece by one sixth, under the same conditions as a tap.
void PuzzleCtrl::KeyTurn() {
    BlockRootObj* piece = Piece(BlockRootType::Root, _focus);
    // As taps do, turns only reach pieces resting in the tray.
    if (!piece || _model.PieceAt(_focus).onBoard || !piece->IsPermit()) return;
    PlaySound("block_click");
    Rotate(_focus, 1, false);
}

// Rebuilds a saved position on a loaded level. False, with the objects unchanged, when the level
// is cleared, a piece is held or _play does not accept the moves.
bool PuzzleCtrl::Resume(const std::vector<Move>& settled, int movesMade) {
    if (isClear || currentRoot) return false;
    std::vector<bool> shown;
    // Noted before _play.Resume changes the model, so that afterwards only newly revealed hints
    // are shown. They appear without the pop animation.
    for (int i = 0; i < _model.SolutionCount(); ++i) shown.push_back(_model.PieceAt(i).hintShown);
    std::optional<std::vector<LevelInPlay::Change>> changes = _play.Resume(settled, movesMade);
    if (!changes) return false;
    ShowPieces(*changes);
    for (int i = 0; i < _model.SolutionCount(); ++i) {
        if (shown[static_cast<size_t>(i)] || !_model.PieceAt(i).hintShown) continue;
        BlockRootObj* hint = blockHintRoots[static_cast<size_t>(i)];
        hint->SetHint();
        hint->SetUsedHint(true);
    }
    if (OnMovesChange.HasListeners()) OnMovesChange.Invoke();
    return true;
}

// Builds the level anew for a changed layout and puts the position and its moves back. It does
// nothing on a cleared level, before the first load or with no pieces.
bool PuzzleCtrl::Relayout() {
    if (!playUICtrl || _model.PieceCount() == 0 || isClear || _model.IsCleared()) return false;
    // A held piece goes back first, since Resume refuses while one is held and the copy below
    // should not catch a half-made move.
    LetGo();
    // Both are copies because LoadLevel overwrites the members they come from.
    const LevelInPlay kept = _play;
    const Level level = currentLevel;
    if (!LoadLevel(level, playUICtrl)) return false;
    Resume(kept.Settled(), kept.MovesMade());
    // The history is taken over after Resume has rebuilt the position, and the listeners are told
    // once more, as the answers of CanUndo and CanRedo may now differ.
    _play.TakeMoves(kept);
    if (OnMovesChange.HasListeners()) OnMovesChange.Invoke();
    return true;
}

}  // namespace zellora
