#include "core/PuzzleCtrl.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "core/MouseManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "persistence/ShuffleList.h"
#include "ui/PoolManager.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace zellora {
namespace {
void PlaySound(const char* name) {
    Sound::Play(name, 1);
}

void SetUniformScale(eng::Transform* t, float s) {
    t->SetLocalScale({s, s, s});
}
}  // namespace

std::string PuzzleCtrl::LevelProblem(const Level& level) {
    // In 64 bits: a huge width times height must not wrap round to a small board.
    if (level.width <= 0 || level.height <= 0 ||
        static_cast<int64_t>(level.width) * static_cast<int64_t>(level.height) > 256)
        return "board size " + std::to_string(level.width) + " x " + std::to_string(level.height) +
               " is not 1..256 cells";
    int cells = level.width * level.height;
    size_t n = level.blocks.size();
    if (n == 0) return "no pieces";
    if (n > static_cast<size_t>(BlockObj::ColorCount)) return std::to_string(n) + " pieces, at most 18";
    if (level.isFake && (level.fakeCount < 0 || static_cast<size_t>(level.fakeCount) >= n))
        return "fakeCount " + std::to_string(level.fakeCount) + " leaves no solution piece";
    if (level.index.size() != n)
        return "index has " + std::to_string(level.index.size()) + " entries for " + std::to_string(n) +
               " pieces";
    std::vector<bool> seen(n, false);
    for (uint8_t v : level.index) {
        if (v >= n || seen[v]) return "index is not a permutation of the pieces";
        seen[v] = true;
    }
    if (level.isRotate && level.rotateIndex.size() != n)
        return "rotateIndex has " + std::to_string(level.rotateIndex.size()) + " entries for " +
               std::to_string(n) + " pieces";
    std::bitset<256> covered;
    size_t solution = static_cast<size_t>(level.SolutionCount());
    for (size_t i = 0; i < n; ++i) {
        if (level.blocks[i].empty()) return "piece " + std::to_string(i) + " has no cells";
        for (uint8_t b : level.blocks[i]) {
            if (b >= cells)
                return "piece " + std::to_string(i) + " has cell " + std::to_string(b) + " off the board";
            if (i < solution) {
                if (covered[b]) return "cell " + std::to_string(b) + " is in two solution pieces";
                covered[b] = true;
            }
        }
    }
    for (uint8_t b : level.fixblocks) {
        if (b >= cells) return "fixed cell " + std::to_string(b) + " is off the board";
        if (covered[b]) return "fixed cell " + std::to_string(b) + " is also a piece cell";
    }
    return {};
}

void PuzzleCtrl::OnEnable() {
    camera = eng::Camera::Main();
    _downToken = MouseManager::onMouseDown.Add([this](eng::Vector3 p) { OnMouseDown(p); });
    _dragToken = MouseManager::onMouseDrag.Add([this](eng::Vector3 p) { OnMouseDrag(p); });
    _upToken = MouseManager::onMouseUp.Add([this](eng::Vector3 p) { OnMouseUp(p); });
}

void PuzzleCtrl::OnDisable() {
    MouseManager::onMouseDown.Remove(_downToken);
    MouseManager::onMouseDrag.Remove(_dragToken);
    MouseManager::onMouseUp.Remove(_upToken);
}

bool PuzzleCtrl::LoadLevel(const Level& _currentLevel, PlayUICtrl* _playUICtrl) {
    if (!grid || !boardParent || !initParent || !clickRoot || !rotateRoot || !_playUICtrl) {
        eng::Log::Error("PuzzleCtrl: a scene reference is not set; level not loaded");
        return false;
    }
    // A piece still held from the previous level goes back to its pool below.
    currentRoot = nullptr;
    isRotate = false;
    downPos = {};
    // The last level's clear ends here, also when this level turns out unplayable: a clear left
    // standing would keep the page's buttons waiting for a clear flow that never comes.
    isClear = false;
    std::string problem = LevelProblem(_currentLevel);
    if (!problem.empty()) {
        eng::Log::Error("Level " + _currentLevel.RecordKey() + " is not valid: " + problem);
        InitMap();
        InitRoots();
        return false;
    }
    currentLevel = _currentLevel;
    playUICtrl = _playUICtrl;
    isRotateMode = currentLevel.isRotate;
    InitMap();
    CreateMap();
    CreateFixBlocks();
    InitRoots();
    _turned.assign(currentLevel.blocks.size(), {});
    if (!CreateRoots()) {
        // A half-built set of pieces would be playable without any board record behind it.
        InitMap();
        InitRoots();
        return false;
    }
    while (!FixPositions()) {
        // Resetting the same pooled objects matches taking fresh ones (the pools would hand these
        // back first) without the pool traffic.
        ResetTrayRoots();
        playUICtrl->InitBoardSize(BlockCoordinate::initCoordinate.width + 4,
                                  BlockCoordinate::initCoordinate.height + 2);
        InitBoards();
    }
    return true;
}

void PuzzleCtrl::InitMap() {
    for (BlockBoard* b : blockBoards)
        if (b) Pool::Return(b);
    for (FixBlockObj* f : fixBlocks)
        if (f) Pool::Return(f);
    blockBoards.clear();
    initBoards.clear();
    boards.clear();
    fixBlocks.clear();
}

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
    ClearRoot(blockInitRoots);
}

void PuzzleCtrl::ClearRoot(std::vector<BlockRootObj*>& roots) {
    for (BlockRootObj* root : roots) {
        if (!root) continue;
        root->DestroyBlocks();
        Pool::Return(root);
    }
    roots.clear();
}

void PuzzleCtrl::InitBoards() {
    initBoards.clear();
    const Coordinate& tray = BlockCoordinate::initCoordinate;
    initBoards.reserve(static_cast<size_t>(tray.width * tray.height));
    for (int c = 0; c < tray.width; ++c)
        for (int r = 0; r < tray.height; ++r)
            initBoards.emplace_back(Point(c, r), BlockCoordinate::coordinate.PuzzleToWorld(c, r), -1);
}

void PuzzleCtrl::CreateMap() {
    InitBoards();
    const Coordinate& board = BlockCoordinate::coordinate;
    int n = currentLevel.SolutionCount();
    for (int i = 0; i < n; ++i) {
        for (uint8_t b : currentLevel.blocks[static_cast<size_t>(i)]) {
            Point p = board.IndexToPuzzle(b);
            eng::Vector3 pos = board.PuzzleToWorld(p);
            BlockBoard* cell = Pool::Get<BlockBoard>("BlockBoard", boardParent);
            if (cell) {
                cell->GetTransform()->SetLocalPosition(pos);
                SetUniformScale(cell->GetTransform(), board.sizeX);
                cell->SetData();
                blockBoards.push_back(cell);
            }
            boards.emplace_back(p, pos, -1);
        }
    }
}

void PuzzleCtrl::CreateFixBlocks() {
    const Coordinate& board = BlockCoordinate::coordinate;
    for (uint8_t b : currentLevel.fixblocks) {
        Point p = board.IndexToPuzzle(b);
        FixBlockObj* cell = Pool::Get<FixBlockObj>("FixBlockObj", boardParent);
        if (!cell) continue;
        cell->GetTransform()->SetLocalPosition(board.PuzzleToWorld(p));
        SetUniformScale(cell->GetTransform(), board.sizeX);
        cell->SetData(std::make_shared<const Block>(p.x, p.y));
        fixBlocks.push_back(cell);
    }
}

bool PuzzleCtrl::CreateRoots() {
    return CreateRoot(blockRoots, BlockRootType::Root) &&
           CreateRoot(blockShadowRoots, BlockRootType::Shadow) &&
           CreateRoot(blockHintRoots, BlockRootType::Hint) && CreateRoot(blockInitRoots, BlockRootType::Init);
}

bool PuzzleCtrl::CreateRoot(std::vector<BlockRootObj*>& roots, BlockRootType type) {
    const Coordinate& board = BlockCoordinate::coordinate;
    int n = static_cast<int>(currentLevel.blocks.size());
    if (type == BlockRootType::Hint) n = currentLevel.SolutionCount();
    for (int i = 0; i < n; ++i) {
        const ByteArray& cellsOfPiece = currentLevel.blocks[static_cast<size_t>(i)];
        BlockRootObj* root = Pool::Get<BlockRootObj>("BlockRootObj", grid);
        if (!root) {
            eng::Log::Error("PuzzleCtrl: no piece object from pool \"BlockRootObj\"; level not loaded");
            return false;
        }
        eng::Vector3 rootAt = board.PuzzleToWorld(board.IndexToPuzzle(cellsOfPiece[0]));
        root->GetTransform()->SetLocalPosition(rootAt);
        root->GetTransform()->SetLocalRotation(eng::Quaternion::Identity());
        float fi = static_cast<float>(i);
        float z = 0;
        if (type == BlockRootType::Root) z = -0.001f * fi;
        if (type == BlockRootType::Shadow) z = -1 - 0.001f * fi;
        if (type == BlockRootType::Init) z = 1 - 0.001f * fi;
        std::vector<BlockObj*> cells;
        cells.reserve(cellsOfPiece.size());
        for (uint8_t b : cellsOfPiece) {
            Point p = board.IndexToPuzzle(b);
            // Taken straight under the piece, which stands unscaled and unturned in grid: its
            // local offsets are the grid offsets from the anchor.
            BlockObj* cell = Pool::Get<BlockObj>("BlockObj", root->GetTransform());
            if (!cell) {
                eng::Log::Error("PuzzleCtrl: no cell from pool \"BlockObj\"; level not loaded");
                root->blocks = std::move(cells);
                roots.push_back(root);
                return false;
            }
            eng::Vector3 pos = board.PuzzleToWorld(p) - rootAt;
            cell->GetTransform()->SetLocalPosition({pos.x, pos.y, z});
            SetUniformScale(cell->GetTransform(), board.sizeX);
            cell->SetData(root, std::make_shared<const Block>(p.x, p.y),
                          currentLevel.index[static_cast<size_t>(i)], type);
            cells.push_back(cell);
        }
        root->GetGameObject()->SetName(std::string(BlockRootTypeName(type)) + "_" + std::to_string(i));
        root->SetData(std::move(cells), i);
        roots.push_back(root);
    }
    return true;
}

void PuzzleCtrl::ResetTrayRoots() {
    const Coordinate& board = BlockCoordinate::coordinate;
    struct Role {
        std::vector<BlockRootObj*>* roots;
        BlockRootType type;
    } roles[] = {{&blockRoots, BlockRootType::Root},
                 {&blockShadowRoots, BlockRootType::Shadow},
                 {&blockInitRoots, BlockRootType::Init}};
    for (const Role& role : roles)
        for (size_t i = 0; i < role.roots->size(); ++i) {
            BlockRootObj* root = (*role.roots)[i];
            const ByteArray& cellsOfPiece = currentLevel.blocks[i];
            eng::Transform* rt = root->GetTransform();
            rt->SetParent(grid, false);
            rt->SetLocalRotation(eng::Quaternion::Identity());
            rt->SetLocalScale(eng::Vector3::One());
            eng::Vector3 rootAt = board.PuzzleToWorld(board.IndexToPuzzle(cellsOfPiece[0]));
            rt->SetLocalPosition(rootAt);
            float fi = static_cast<float>(i);
            float z = role.type == BlockRootType::Root     ? -0.001f * fi
                      : role.type == BlockRootType::Shadow ? -1 - 0.001f * fi
                                                           : 1 - 0.001f * fi;
            for (size_t k = 0; k < cellsOfPiece.size(); ++k) {
                BlockObj* cell = root->blocks[k];
                Point p = board.IndexToPuzzle(cellsOfPiece[k]);
                // Cells always end a turn or a layout as children of their piece, which now stands
                // unscaled and unturned in grid: local offsets are grid offsets from the anchor.
                eng::Vector3 pos = board.PuzzleToWorld(p) - rootAt;
                eng::Transform* ct = cell->GetTransform();
                if (ct->Parent() != rt) ct->SetParent(rt, false);
                ct->SetLocalRotation(eng::Quaternion::Identity());
                ct->SetLocalPosition({pos.x, pos.y, z});
                SetUniformScale(ct, board.sizeX);
                cell->block = std::make_shared<const Block>(p.x, p.y);
            }
            root->SetRotateRoot();
        }
}

Point PuzzleCtrl::FixBlockPosition(BlockRootObj* piece) {
    const Coordinate& tray = BlockCoordinate::initCoordinate;
    for (int y = 0; y < tray.height; ++y)
        for (int x = 0; x < tray.width; ++x)
            if (piece->IsValidPosition(initBoards, Point(x, y))) return Point(x, y);
    return Point(-100, -100);
}

void PuzzleCtrl::TurnForTray(int index, int angle) {
    size_t i = static_cast<size_t>(index);
    BlockRootObj* three[3] = {blockRoots[i], blockShadowRoots[i], blockInitRoots[i]};
    std::vector<TurnedRole>& saved = _turned[i];
    if (saved.empty()) {
        Rotate(index, angle, true);
        for (BlockRootObj* piece : three) {
            TurnedRole role{piece->GetTransform()->LocalPosition(), {}, {}};
            for (BlockObj* cell : piece->blocks) {
                role.cellLocal.push_back(cell->GetTransform()->LocalPosition());
                role.blocks.push_back(cell->block);
            }
            saved.push_back(std::move(role));
        }
        return;
    }
    for (size_t r = 0; r < 3; ++r) {
        three[r]->GetTransform()->SetLocalPosition(saved[r].rootLocal);
        for (size_t c = 0; c < three[r]->blocks.size(); ++c) {
            three[r]->blocks[c]->GetTransform()->SetLocalPosition(saved[r].cellLocal[c]);
            three[r]->blocks[c]->block = saved[r].blocks[c];
        }
    }
}

bool PuzzleCtrl::FixPositions() {
    const Coordinate& tray = BlockCoordinate::initCoordinate;
    const Coordinate& board = BlockCoordinate::coordinate;
    for (size_t k = 0; k < currentLevel.index.size(); ++k) {
        int p = currentLevel.index[k];
        if (currentLevel.isRotate) TurnForTray(p, currentLevel.rotateIndex[k]);
        Point q = FixBlockPosition(blockRoots[static_cast<size_t>(p)]);
        if (q.x == -100) return false;
        blockInitRoots[static_cast<size_t>(p)]->SetInitValidPosition(initBoards, q, true);
        eng::Vector3 v = tray.PuzzleToWorld(q);
        float scale = tray.sizeX / board.sizeX;
        for (BlockRootObj* piece :
             {blockRoots[static_cast<size_t>(p)], blockShadowRoots[static_cast<size_t>(p)],
              blockInitRoots[static_cast<size_t>(p)]}) {
            piece->GetTransform()->SetParent(initParent, true);
            piece->GetTransform()->SetLocalPosition(v);
            SetUniformScale(piece->GetTransform(), scale);
        }
        for (BlockRootObj* piece :
             {blockRoots[static_cast<size_t>(p)], blockShadowRoots[static_cast<size_t>(p)],
              blockInitRoots[static_cast<size_t>(p)]})
            piece->SetPoints(initParent, false);
    }
    initParent->SetLocalPosition({0, 0, 0});
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (BlockRootObj* piece : blockInitRoots)
        for (BlockObj* cell : piece->blocks) {
            eng::Vector3 c = cell->GetTransform()->Position();
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
    eng::Vector3 origin = initParent->Position();
    initParent->SetLocalPosition({-((minX - origin.x) + (maxX - origin.x)) * 0.5f,
                                  -((minY - origin.y) + (maxY - origin.y)) * 0.5f, 0});
    return true;
}

void PuzzleCtrl::Rotate(int index, int angle, bool isInit) {
    if (index < 0 || static_cast<size_t>(index) >= blockRoots.size() ||
        !blockRoots[static_cast<size_t>(index)]->RotateRoot) {
        eng::Log::Error("PuzzleCtrl.Rotate: no piece " + std::to_string(index));
        return;
    }
    size_t i = static_cast<size_t>(index);
    eng::Transform* parent = isInit ? grid : initParent;
    BlockRootObj* three[3] = {blockRoots[i], blockShadowRoots[i], blockInitRoots[i]};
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
        for (BlockObj* cell : piece->blocks) _turnedCells.push_back(turned(cell->GetTransform()->Position()));
        eng::Vector3 pieceAt = turned(pt->Position());
        if (pt->Parent() != parent) pt->SetParent(parent, true);
        pt->SetLocalRotation(eng::Quaternion::Identity());
        pt->SetPosition(pieceAt);
        for (size_t k = 0; k < piece->blocks.size(); ++k) {
            eng::Transform* ct = piece->blocks[k]->GetTransform();
            ct->SetLocalRotation(eng::Quaternion::Identity());
            ct->SetPosition(_turnedCells[k]);
        }
    }
    for (BlockRootObj* piece : three) piece->SetPoints(parent, isInit);
    SetOverlapPointColor();
}

void PuzzleCtrl::SetOverlapPointColor() {
    _overlap.clear();
    for (BlockRootObj* shadow : blockShadowRoots)
        if (shadow->GetTransform()->Parent() == initParent)
            for (BlockObj* cell : shadow->blocks) _overlap.push_back({cell->block->x, cell->block->y, cell});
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

bool PuzzleCtrl::IsCleared() const {
    for (const Boards& b : boards)
        if (b.index < 0) return false;
    return true;
}

BlockRootObj* PuzzleCtrl::ShadowOf(const BlockRootObj* piece) const {
    if (piece->rootIndex < 0 || static_cast<size_t>(piece->rootIndex) >= blockShadowRoots.size())
        return nullptr;
    return blockShadowRoots[static_cast<size_t>(piece->rootIndex)];
}

void PuzzleCtrl::OnMouseDown(eng::Vector3) {
    if (PopupManager::CurrentPopup() || isClear) return;
    if (!camera) camera = eng::Camera::Main();
    if (!camera) {
        eng::Log::Error("PuzzleCtrl: no main camera; press ignored");
        return;
    }
    eng::Physics::RaycastAll(camera->ScreenPointToRay(eng::Input::MousePosition()), 150, _hits);
    float best = 99999;
    for (const eng::RaycastHit& hit : _hits) {
        eng::GameObject* o = hit.transform->GetGameObject();
        if (!o->CompareTag("blockObj")) {
            currentRoot = nullptr;
            return;
        }
        float d = eng::Vector3::Distance(hit.point, hit.transform->Position());
        BlockObj* cell = o->GetComponent<BlockObj>();
        if (d < best && cell && cell->parent && cell->parent->IsPermit()) {
            currentRoot = cell->parent;
            best = d;
        }
    }
    if (currentRoot) OnDown(currentRoot);
}

void PuzzleCtrl::OnDown(BlockRootObj* piece) {
    PlaySound("block_click");
    piece->RemoveLastPosition(boards);
    if (isRotateMode && piece->GetTransform()->Parent() == initParent) {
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

void PuzzleCtrl::StartDrag(BlockRootObj* piece, eng::Vector3 pointer) {
    eng::Vector3 w = camera->ScreenToWorldPoint(pointer);
    clickRoot->SetPosition({w.x, w.y, 0});
    eng::Transform* t = piece->GetTransform();
    t->SetParent(clickRoot, true);
    clickRoot->SetPosition({w.x, w.y, -9});
    t->SetLocalScale(eng::Vector3::One());
    float maxX = -1e30f, minX = 1e30f, minY = 1e30f;
    for (BlockObj* cell : piece->blocks) {
        eng::Vector3 c = cell->GetTransform()->Position();
        maxX = std::max(maxX, c.x);
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    eng::Vector3 lp = t->LocalPosition();
    lp.x += -((maxX + minX) * 0.5f - w.x);
    lp.y += -(minY - w.y - 1.5f);
    t->SetLocalPosition(lp);
}

void PuzzleCtrl::OnMouseDrag(eng::Vector3) {
    if (PopupManager::CurrentPopup() || !currentRoot || isClear) return;
    OnDrag(currentRoot);
}

std::optional<Point> PuzzleCtrl::SnapPoint(BlockRootObj* piece) {
    eng::Vector3 l = boardParent->InverseTransformPoint(piece->GetTransform()->Position());
    const Coordinate& board = BlockCoordinate::coordinate;
    float r = (board.sizeX + board.sizeY) * 0.5f;
    _candidates.clear();
    for (size_t i = 0; i < boards.size(); ++i) {
        float dx = boards[i].position.x - l.x;
        float dy = boards[i].position.y - l.y;
        float d = std::sqrt(dx * dx + dy * dy);
        if (d < r) _candidates.emplace_back(d, static_cast<int>(i));
    }
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : _candidates) {
        Point p = boards[static_cast<size_t>(c.second)].point;
        if (piece->IsValidPosition(boards, p)) return p;
    }
    return std::nullopt;
}

void PuzzleCtrl::OnDrag(BlockRootObj* piece) {
    eng::Vector3 pointer = eng::Input::MousePosition();
    BlockRootObj* shadow = ShadowOf(piece);
    if (isRotateMode && isRotate) {
        float dx = pointer.x - downPos.x;
        float dy = pointer.y - downPos.y;
        if (std::sqrt(dx * dx + dy * dy) > 100) {
            StartDrag(piece, pointer);
            isRotate = false;
            if (shadow) shadow->GetTransform()->SetParent(grid, true);
            if (isRotateMode) SetOverlapPointColor();
        }
    }
    eng::Vector3 w = camera->ScreenToWorldPoint(pointer);
    clickRoot->SetPosition({w.x, w.y, -9});
    if (isRotate) return;
    std::optional<Point> snap = SnapPoint(piece);
    if (!shadow) return;
    if (snap) {
        shadow->GetGameObject()->SetActive(true);
        shadow->GetTransform()->SetParent(boardParent, true);
        shadow->GetTransform()->SetLocalPosition(BlockCoordinate::coordinate.PuzzleToWorld(*snap));
        shadow->GetTransform()->SetLocalScale(eng::Vector3::One());
    } else {
        shadow->GetGameObject()->SetActive(false);
    }
}

void PuzzleCtrl::OnMouseUp(eng::Vector3) {
    if (PopupManager::CurrentPopup() || !currentRoot || isClear) return;
    OnUp(currentRoot);
    currentRoot = nullptr;
}

void PuzzleCtrl::OnUp(BlockRootObj* piece) {
    if (isRotate) {
        Rotate(piece->rootIndex, 1, false);
        isRotate = false;
        downPos = {};
        piece->SetOutline(false);
        eng::Vector3 lp = piece->GetTransform()->LocalPosition();
        piece->GetTransform()->SetLocalPosition({lp.x, lp.y, 0});
        return;
    }
    std::optional<Point> snap = SnapPoint(piece);
    BlockRootObj* shadow = ShadowOf(piece);
    if (snap) {
        piece->GetTransform()->SetParent(boardParent, true);
        piece->SetValidPosition(boards, *snap);
        piece->GetTransform()->SetLocalPosition(BlockCoordinate::coordinate.PuzzleToWorld(*snap));
        PlaySound("block_down");
    }
    if (shadow) shadow->GetGameObject()->SetActive(false);
    if (!snap) {
        piece->GetTransform()->SetParent(initParent, true);
        PlaySound("block_wrong");
        UpBlockAnimation(piece, shadow);
    }
    if (IsCleared()) {
        isClear = true;
        if (OnPuzzleClear.HasListeners()) OnPuzzleClear.Invoke();
    }
    piece->SetOutline(false);
}

void PuzzleCtrl::UpBlockAnimation(BlockRootObj* rootObj, BlockRootObj* rootShadow) {
    const std::string& id = rootObj->GetGameObject()->Name();
    eng::Tweens::Complete(id, false);
    rootObj->SetIsPermit(false);
    BlockRootObj* init = blockInitRoots[static_cast<size_t>(rootObj->rootIndex)];
    eng::Vector3 target = init->GetTransform()->LocalPosition();
    target.z = 0;
    eng::Vector3 targetScale = init->GetTransform()->LocalScale();
    eng::Sequence seq = eng::Tweens::NewSequence();
    seq.SetId(id);
    size_t slot = static_cast<size_t>(rootObj->rootIndex);
    if (_flights.size() <= slot) _flights.resize(slot + 1);
    _flights[slot] = seq;
    seq.Insert(0, eng::Tweens::LocalMove(rootObj->GetTransform(), target, 0.2f));
    seq.Insert(0, eng::Tweens::Scale(rootObj->GetTransform(), targetScale, 0.2f));
    seq.OnComplete([this, rootObj, rootShadow, target, targetScale] {
        rootObj->SetIsPermit(true);
        if (rootShadow) {
            rootShadow->GetGameObject()->SetActive(true);
            rootShadow->GetTransform()->SetParent(initParent, true);
            rootShadow->GetTransform()->SetLocalPosition(target);
            rootShadow->GetTransform()->SetLocalScale(targetScale);
        }
        if (isRotateMode) SetOverlapPointColor();
    });
}

void PuzzleCtrl::ClearAnimation(std::function<void()> callback) {
    for (BlockRootObj* hint : blockHintRoots) hint->GetGameObject()->SetActive(false);
    for (BlockRootObj* shadow : blockShadowRoots) shadow->GetGameObject()->SetActive(false);
    std::vector<BlockObj*> cells;
    for (BlockRootObj* root : blockRoots)
        for (BlockObj* cell : root->blocks) cells.push_back(cell);
    ShuffleList::Shuffle(cells, 0);
    if (cells.empty()) {
        if (callback) callback();
        return;
    }
    _clearSeq = eng::Tweens::NewSequence();
    _clearSeq.OnComplete([callback] {
        if (callback) callback();
    });
    for (size_t k = 0; k < cells.size(); ++k) {
        float t = static_cast<float>(k) / 30.0f;
        BlockObj* cell = cells[k];
        eng::Transform* ct = cell->GetTransform();
        _clearSeq.Insert(t, eng::Tweens::Scale(ct, ct->LocalScale() * 2.0f, 0.6f));
        _clearSeq.Insert(t, eng::Tweens::Fade(cell->image, 0.0f, 0.6f));
        cell->StartRoutine(cell->StartParticle(t));
    }
}

bool PuzzleCtrl::UseHint() {
    const Coordinate& board = BlockCoordinate::coordinate;
    for (BlockRootObj* hint : blockHintRoots) {
        if (hint->UsedHint()) continue;
        Point a(hint->blocks[0]->block->x, hint->blocks[0]->block->y);
        const Boards* record = nullptr;
        for (const Boards& b : boards)
            if (b.point == a) {
                record = &b;
                break;
            }
        if (!record) {
            eng::Log::Error("Not Valid");
            return false;
        }
        bool reveal = record->index < 0;
        if (!reveal) {
            std::vector<int> want, have;
            for (BlockObj* cell : hint->blocks)
                want.push_back(board.PuzzleToIndex(cell->block->x, cell->block->y));
            for (const Boards& b : boards)
                if (b.index == record->index) have.push_back(board.PuzzleToIndex(b.point));
            std::sort(want.begin(), want.end());
            std::sort(have.begin(), have.end());
            reveal = want != have;
        }
        if (reveal) {
            hint->SetHint();
            hint->SetUsedHint(true);
            StartHintAnimation(hint);
            return true;
        }
    }
    return false;
}

void PuzzleCtrl::StartHintAnimation(BlockRootObj* hintRoot) {
    eng::GameObject* pop = eng::GameObject::Create("HintPop", grid);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (BlockObj* cell : hintRoot->blocks) {
        eng::Vector3 c = cell->GetTransform()->Position();
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    eng::Transform* pt = pop->GetTransform();
    pt->SetPosition({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, hintRoot->GetTransform()->Position().z});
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
        if (popRef.Get()) eng::GameObject::Destroy(popRef.Get());
    });
}

void PuzzleCtrl::UseReply() {
    for (size_t i = 0; i < blockRoots.size(); ++i) {
        BlockRootObj* piece = blockRoots[i];
        piece->RemoveLastPosition(boards);
        piece->GetTransform()->SetParent(initParent, true);
        UpBlockAnimation(piece, blockShadowRoots[i]);
    }
    PlaySound("block_wrong");
}

}  // namespace zellora
