#pragma once
// A headless play area: engine on the null platform, main camera, pools with the puzzle's
// templates, the game atlas, MouseManager and the play controller. Sounds are recorded by name,
// one flat popup can be opened, and pointer helpers work in scene coordinates.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "art/GameArt.h"
#include "core/MouseManager.h"
#include "core/PlayArea.h"
#include "core/PuzzlePrefabs.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/platform/null/NullPlatform.h"
#include "ui/AtlasManager.h"
#include "ui/PoolManager.h"
#include "ui/PopupHandler.h"
#include "ui/PopupManager.h"
#include "ui/ScreenSize.h"
#include "ui/UiFixture.h"

namespace puzzletest {

using zellora::BlockObj;
using zellora::BlockRootObj;
using zellora::BlockRootType;
using zellora::BoardModel;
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

inline const media::Atlas& GameAtlas() {
    static const media::Atlas atlas = art::BuildGameAtlas();
    return atlas;
}

class FlatPopup : public zellora::PopupHandler {};

// Pools, templates and the three block sounds; before the engine starts.
inline void RegisterPuzzleResources(const std::string& dataFolder) {
    eng::Application::SetPersistentDataPath(dataFolder);
    eng::Resources::ClearRegistrations();
    std::vector<media::AudioClip> clips;
    nlohmann::json table = nlohmann::json::array();
    for (const char* name : {"block_click", "block_down", "block_wrong"}) {
        clips.push_back(uitest::Clip(name));
        table.push_back({{"audio", name}, {"volume", 1}});
    }
    zellora::SoundManager::SetClipLibrary(std::move(clips));
    eng::Resources::RegisterSettings("SoundManager", {{"audioClips", table}});
    eng::Resources::RegisterSettings("PoolManager",
                                     {{"items", {"BlockObj", "BlockRootObj", "FixBlockObj", "BlockBoard"}}});
    zellora::RegisterPuzzlePrefabs();
}

// Camera, atlas, pointer events, one flat popup "TestPopup" and the play area, in the active scene.
inline zellora::PlayArea BuildPuzzleScene(eng::Camera** camera) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    *camera = cam->AddComponent<eng::Camera>();
    eng::GameObject::Create("AtlasManager")->AddComponent<zellora::AtlasManager>()->atlases = {&GameAtlas()};
    eng::GameObject::Create("MouseManager")->AddComponent<zellora::MouseManager>();
    eng::GameObject* popups = eng::GameObject::Create("Popup");
    eng::GameObject::Create("TestPopup", popups->GetTransform())
        ->AddComponent<FlatPopup>()
        ->isPopupAnimation = false;
    zellora::PopupsOf(popups->GetScene()).Init();
    return zellora::BuildPlayArea();
}

inline void ForgetPuzzleResources() {
    eng::Resources::ClearRegistrations();
}

class PuzzleTest : public ::testing::Test {
protected:
    PuzzleTest() {
        eng::Log::SetEcho(false);
        RegisterPuzzleResources(data.path);
        engine = std::make_unique<eng::Engine>(platform);
        area = BuildPuzzleScene(&camera);
        ctrl = area.puzzleCtrl;
        ctrl->OnPuzzleClear.Add([this] { ++clears; });
        // Screen size reaches the engine on the first frame.
        engine->RunFrames(1);
    }
    ~PuzzleTest() override {
        engine.reset();
        ForgetPuzzleResources();
        eng::Log::SetEcho(true);
    }

    bool Load(const Level& level) {
        area.playUICtrl->Init(level);
        return ctrl->LoadLevel(level, area.playUICtrl);
    }
    void Frames(int n) { engine->RunFrames(n); }

    eng::Vector3 ToScreen(eng::Vector3 world) const { return camera->WorldToScreenPoint(world); }
    eng::Vector3 ToWorld(eng::Vector3 screen) const { return camera->ScreenToWorldPoint(screen); }
    // The board and tray grids the level is laid out on.
    const zellora::PlayGrids& Grids() const { return area.playUICtrl->grids; }
    // Scene position of a board cell.
    eng::Vector3 BoardCell(Point p) const {
        return ctrl->boardParent->TransformPoint(Grids().board.PuzzleToWorld(p));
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
        BlockRootObj* piece = ctrl->Piece(BlockRootType::Root, i);
        eng::Vector3 grab = CellCentre(piece, grabCell);
        PressAt(grab);
        ASSERT_EQ(ctrl->HeldPiece(), piece) << "the press did not pick piece " << i;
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
        for (const auto& b : ctrl->Model().BoardCells())
            if (b.index == i) out.push_back(b.point);
        return out;
    }
    bool InTray(int i) const {
        return ctrl->Piece(BlockRootType::Root, i)->GetTransform()->Parent() == ctrl->trayParent;
    }
    bool OnBoard(int i) const {
        return ctrl->Piece(BlockRootType::Root, i)->GetTransform()->Parent() == ctrl->boardParent;
    }

    // Effect names played since the last ClearSounds.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (size_t i = _soundsSeen; i < platform.audio.played.size(); ++i)
            out.push_back(platform.audio.played[i].name);
        return out;
    }
    void ClearSounds() { _soundsSeen = platform.audio.played.size(); }
    zellora::PopupManager& Popups() { return zellora::PopupsOf(engine->GetScene()); }
    void OpenPopup() { Popups().ShowPopup("TestPopup"); }
    void ClosePopup() {
        Popups().ClosePopup("TestPopup");
        Frames(2);
    }

    int clears = 0;
    size_t _soundsSeen = 0;
    eng::LogCapture log;
    uitest::TempFolder data;
    uitest::RecordingPlatform platform;
    std::unique_ptr<eng::Engine> engine;
    eng::Camera* camera = nullptr;
    zellora::PlayArea area;
    zellora::PuzzleCtrl* ctrl = nullptr;
};

}  // namespace puzzletest
