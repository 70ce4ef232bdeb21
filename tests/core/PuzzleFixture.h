#pragma once
// A headless play area: engine on the null platform, main camera, pools with the puzzle's
// templates, MouseManager and the play controller. Sounds are recorded, popups are a switch, and
// pointer helpers work in scene coordinates.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/MouseManager.h"
#include "core/PlayArea.h"
#include "core/PuzzlePrefabs.h"
#include "core/UiAdapter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/platform/null/NullPlatform.h"
#include "ui/PoolManager.h"

namespace puzzletest {

using zellora::BlockCoordinate;
using zellora::BlockObj;
using zellora::BlockRootObj;
using zellora::Level;
using zellora::Point;

// A level from piece cell lists (board indices); colours and tray order follow piece order.
inline Level MakeLevel(int width, int height, std::vector<std::vector<int>> pieces, int fakeCount = 0) {
    Level l;
    l.key = "test";
    l.width = width;
    l.height = height;
    for (auto& p : pieces) l.blocks.emplace_back(p.begin(), p.end());
    for (size_t i = 0; i < pieces.size(); ++i) l.index.push_back(static_cast<uint8_t>(i));
    l.isFake = fakeCount > 0;
    l.fakeCount = fakeCount;
    return l;
}

inline void ClearPointerEvents() {
    using zellora::MouseManager;
    MouseManager::onMouseDragLeft.Clear();
    MouseManager::onMouseDragRight.Clear();
    MouseManager::onMouseDragWheel.Clear();
    MouseManager::onMouseDown.Clear();
    MouseManager::onMouseUp.Clear();
    MouseManager::onMouseDrag.Clear();
}

class PuzzleTest : public ::testing::Test {
protected:
    PuzzleTest() {
        eng::Log::SetEcho(false);
        ClearPointerEvents();
        zellora::PoolManager::Reset();
        eng::Resources::ClearRegistrations();
        eng::Resources::RegisterSettings("PoolManager",
                                         {{"items", {"BlockObj", "BlockRootObj", "FixBlockObj", "BlockBoard"}}});
        zellora::RegisterPuzzlePrefabs();
        zellora::ui_adapter::Reset();
        zellora::ui_adapter::playSound = [this](const std::string& name, float) { sounds.push_back(name); };
        zellora::ui_adapter::popupOpen = [this] { return popup; };

        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        eng::GameObject::Create("MouseManager")->AddComponent<zellora::MouseManager>();
        area = zellora::BuildPlayArea();
        ctrl = area.puzzleCtrl;
        ctrl->OnPuzzleClear.Add([this] { ++clears; });
        // Screen size reaches the engine on the first frame.
        engine.RunFrames(1);
    }
    ~PuzzleTest() override {
        ClearPointerEvents();
        zellora::ui_adapter::Reset();
        zellora::PoolManager::Reset();
        eng::Resources::ClearRegistrations();
        eng::Log::SetEcho(true);
    }

    bool Load(const Level& level) {
        area.playUICtrl->Init(level);
        return ctrl->LoadLevel(level, area.playUICtrl);
    }
    void Frames(int n) { engine.RunFrames(n); }

    eng::Vector3 ToScreen(eng::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    eng::Vector3 ToWorld(eng::Vector3 screen) const { return camera->ScreenToWorldPoint(screen); }
    // Scene position of a board cell.
    eng::Vector3 BoardCell(Point p) const {
        return ctrl->boardParent->TransformPoint(BlockCoordinate::coordinate.PuzzleToWorld(p));
    }
    eng::Vector3 CellCentre(const BlockRootObj* piece, int cell = 0) const {
        return piece->blocks[static_cast<size_t>(cell)]->GetTransform()->Position();
    }

    void PressAt(eng::Vector3 world) {
        eng::Vector3 s = ToScreen(world);
        platform.Press(0, s.x, s.y);
        Frames(1);
    }
    void MoveTo(eng::Vector3 world) {
        eng::Vector3 s = ToScreen(world);
        platform.Move(s.x, s.y);
        Frames(1);
    }
    void ReleaseAt(eng::Vector3 world) {
        eng::Vector3 s = ToScreen(world);
        platform.Release(0, s.x, s.y);
        Frames(1);
    }
    void MoveScreen(float x, float y) {
        platform.Move(x, y);
        Frames(1);
    }

    // Presses on a cell of piece i, carries the piece so its anchor lies at `anchorWorld` (x, y),
    // and releases there.
    void Drop(int i, eng::Vector3 anchorWorld, int grabCell = 0) {
        BlockRootObj* piece = ctrl->blockRoots[static_cast<size_t>(i)];
        eng::Vector3 grab = CellCentre(piece, grabCell);
        PressAt(grab);
        ASSERT_EQ(ctrl->currentRoot, piece) << "the press did not pick piece " << i;
        eng::Vector3 pointer = ToWorld(ToScreen(grab));
        eng::Vector3 offset = piece->GetTransform()->Position() - pointer;
        eng::Vector3 to{anchorWorld.x - offset.x, anchorWorld.y - offset.y, 0};
        MoveTo(to);
        ReleaseAt(to);
    }
    void DropOnCell(int i, Point cell) { Drop(i, BoardCell(cell)); }

    // Board records whose occupant is piece i.
    std::vector<Point> Covered(int i) const {
        std::vector<Point> out;
        for (const auto& b : ctrl->boards)
            if (b.index == i) out.push_back(b.point);
        return out;
    }
    bool InTray(int i) const {
        return ctrl->blockRoots[static_cast<size_t>(i)]->GetTransform()->Parent() == ctrl->initParent;
    }
    bool OnBoard(int i) const {
        return ctrl->blockRoots[static_cast<size_t>(i)]->GetTransform()->Parent() == ctrl->boardParent;
    }

    std::vector<std::string> sounds;
    bool popup = false;
    int clears = 0;
    eng::LogCapture log;
    eng::NullPlatform platform;
    eng::Engine engine{platform};
    eng::Camera* camera = nullptr;
    zellora::PlayArea area;
    zellora::PuzzleCtrl* ctrl = nullptr;
};

}  // namespace puzzletest
