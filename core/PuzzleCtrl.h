#pragma once
// The play controller: lays a level out on the board and in the tray, turns pointer events into
// picking, dragging, snapping, flying home and tap-to-turn, detects the clear, and serves hints and
// replay to the play page.
//
// A page starts a level with PlayUICtrl::Init(level) and then LoadLevel(level, playUICtrl), listens
// to OnPuzzleClear while it is shown, and then runs ClearAnimation. The scene needs a MouseManager,
// an AtlasManager, the "PoolManager" asset listing the four puzzle pools (RegisterPuzzlePrefabs
// supplies their templates) and the sounds "block_click", "block_down" and "block_wrong".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BlockObj.h"
#include "core/Event.h"
#include "core/HexGrid.h"
#include "core/Level.h"
#include "core/PlayUICtrl.h"
#include "engine/Component.h"
#include "engine/Physics.h"
#include "engine/Tween.h"

namespace zellora {

class PuzzleCtrl : public eng::Component {
public:
    // Parent of pieces while they are built, and of the hint pieces always (board grid space).
    eng::Transform* grid = nullptr;
    // Parent of board cells, fixed cells and placed pieces (board grid space); must coincide with grid.
    eng::Transform* boardParent = nullptr;
    // Parent of the tray pieces (tray grid space); its parent must be neither scaled nor turned.
    eng::Transform* initParent = nullptr;
    // Carries the dragged piece.
    eng::Transform* clickRoot = nullptr;
    // Pivot for turning a piece.
    eng::Transform* rotateRoot = nullptr;

    // Raised once per level, by the release that covers the last board cell.
    Event<> OnPuzzleClear;
    eng::Camera* camera = nullptr;

    std::vector<BlockBoard*> blockBoards;
    std::vector<BlockRootObj*> blockRoots;
    std::vector<BlockRootObj*> blockShadowRoots;
    std::vector<BlockRootObj*> blockHintRoots;
    std::vector<BlockRootObj*> blockInitRoots;
    std::vector<FixBlockObj*> fixBlocks;
    std::vector<Boards> initBoards;
    std::vector<Boards> boards;
    Level currentLevel;
    PlayUICtrl* playUICtrl = nullptr;
    bool isClear = false;
    bool isRotateMode = false;
    bool isRotate = false;
    BlockRootObj* currentRoot = nullptr;
    eng::Vector3 downPos{};

    bool IsClear() const { return isClear; }

    // Lays the level out; a level that breaks the data rules is refused with a logged message and
    // leaves the board empty. False when refused.
    bool LoadLevel(const Level& _currentLevel, PlayUICtrl* _playUICtrl);
    // Empty when the level can be laid out; otherwise what is wrong with it.
    static std::string LevelProblem(const Level& level);

    void ClearAnimation(std::function<void()> callback);
    bool UseHint();
    void UseReply();

    void Rotate(int index, int angle, bool isInit);
    void SetOverlapPointColor();
    bool IsCleared() const;

    // Pointer handlers; public so the editor page can drive the board the same way.
    void OnMouseDown(eng::Vector3 position);
    void OnMouseDrag(eng::Vector3 position);
    void OnMouseUp(eng::Vector3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitMap();
    void CreateMap();
    void CreateFixBlocks();
    void InitRoots();
    void ClearRoot(std::vector<BlockRootObj*>& roots);
    bool CreateRoots();
    bool CreateRoot(std::vector<BlockRootObj*>& roots, BlockRootType type);
    bool FixPositions();
    // Puts the tray roles back where CreateRoot left them, for another layout pass.
    void ResetTrayRoots();
    Point FixBlockPosition(BlockRootObj* piece);
    void InitBoards();

    void OnDown(BlockRootObj* piece);
    void OnDrag(BlockRootObj* piece);
    void OnUp(BlockRootObj* piece);
    void StartDrag(BlockRootObj* piece, eng::Vector3 pointer);
    std::optional<Point> SnapPoint(BlockRootObj* piece);
    void UpBlockAnimation(BlockRootObj* rootObj, BlockRootObj* rootShadow);
    void StartHintAnimation(BlockRootObj* hintRoot);
    BlockRootObj* ShadowOf(const BlockRootObj* piece) const;

    int _downToken = 0;
    int _dragToken = 0;
    int _upToken = 0;
    eng::Sequence _clearSeq;
    // The latest flight home of each Root piece, by piece index.
    std::vector<eng::Sequence> _flights;
    std::vector<eng::RaycastHit> _hits;
    std::vector<std::pair<float, int>> _candidates;
    struct OverlapCell {
        int32_t x, y;
        BlockObj* cell;
    };
    std::vector<OverlapCell> _overlap;
    // Scratch for Rotate: the cells' world places after the turn.
    std::vector<eng::Vector3> _turnedCells;
    // A piece's start turn as the first layout pass left it (Root, Shadow, Init), replayed by later
    // passes instead of turning again: the turn does not depend on the tray.
    struct TurnedRole {
        eng::Vector3 rootLocal;
        std::vector<eng::Vector3> cellLocal;
        std::vector<std::shared_ptr<const Block>> blocks;
    };
    std::vector<std::vector<TurnedRole>> _turned;
    void TurnForTray(int index, int angle);
};

}  // namespace zellora
