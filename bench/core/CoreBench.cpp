// The play controller's costs on an 18-piece level: laying the level out (pools warm, as on every
// level after the first), one engine frame while a piece is dragged over the board, an undo and a
// redo, and keeping the board for a resume after a step.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "art/GameArt.h"
#include "core/MouseManager.h"
#include "core/PlayArea.h"
#include "core/PuzzlePrefabs.h"
#include "core/ResumeFile.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/platform/null/NullPlatform.h"
#include "persistence/GameInfoManager.h"
#include "ui/AtlasManager.h"
#include "ui/PoolManager.h"

namespace {
using zellora::Level;

// A 9 x 8 board cut into 18 half columns of four cells, in shuffled tray order.
Level EighteenPieces(bool rotate) {
    Level l;
    l.key = "bench";
    l.width = 9;
    l.height = 8;
    for (int x = 0; x < 9; ++x)
        for (int half = 0; half < 2; ++half) {
            zellora::ByteArray cells;
            for (int y = half * 4; y < half * 4 + 4; ++y) cells.push_back(static_cast<uint8_t>(x + y * 9));
            l.blocks.push_back(cells);
        }
    for (uint8_t i = 0; i < 18; ++i) l.index.push_back(i);
    std::shuffle(l.index.begin(), l.index.end(), std::mt19937(5));
    if (rotate) {
        l.isRotate = true;
        for (int i = 0; i < 18; ++i) l.rotateIndex.push_back(static_cast<uint8_t>(i % 6));
    }
    return l;
}

struct Play {
    eng::NullPlatform platform;
    std::unique_ptr<eng::Engine> engine;
    zellora::PlayArea area;
    eng::Camera* camera = nullptr;

    Play() {
        eng::Log::SetEcho(false);
        eng::Application::SetPersistentDataPath(
            (std::filesystem::temp_directory_path() / "zellora-bench-core").string());
        eng::Resources::ClearRegistrations();
        eng::Resources::RegisterSettings(
            "PoolManager", {{"items", {"BlockObj", "BlockRootObj", "FixBlockObj", "BlockBoard"}}});
        eng::Resources::RegisterSettings("SoundManager", {{"audioClips", nlohmann::json::array()}});
        zellora::RegisterPuzzlePrefabs();
        engine = std::make_unique<eng::Engine>(platform);
        static const media::Atlas atlas = art::BuildGameAtlas();
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        eng::GameObject::Create("AtlasManager")->AddComponent<zellora::AtlasManager>()->atlases = {&atlas};
        eng::GameObject::Create("MouseManager")->AddComponent<zellora::MouseManager>();
        area = zellora::BuildPlayArea();
        engine->RunFrames(1);
    }
    ~Play() { engine.reset(); }
    void Load(const Level& level) {
        area.playUICtrl->Init(level);
        area.puzzleCtrl->LoadLevel(level, area.playUICtrl);
    }
};

void BM_LoadLevel(benchmark::State& state) {
    Play play;
    Level level = EighteenPieces(state.range(0) != 0);
    play.Load(level);
    for (auto _ : state) {
        play.Load(level);
        benchmark::DoNotOptimize(play.area.puzzleCtrl->Model().Pieces().data());
        // The game runs frames between two loads; they reclaim the tweens the last load killed.
        state.PauseTiming();
        play.engine->Frame();
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) ? "rotate" : "normal");
}
BENCHMARK(BM_LoadLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame: MouseManager's step, the drag with its snap search, tasks and tweens.
void BM_DragFrame(benchmark::State& state) {
    Play play;
    play.Load(EighteenPieces(false));
    zellora::BlockRootObj* piece = play.area.puzzleCtrl->Piece(zellora::BlockRootType::Root, 0);
    eng::Vector3 s = play.camera->WorldToScreenPoint(piece->blocks[0]->GetTransform()->Position());
    play.platform.Press(0, s.x, s.y);
    play.engine->Frame();
    if (play.area.puzzleCtrl->HeldPiece() != piece) state.SkipWithError("the press picked no piece");
    // Sweep back and forth over the board so the snap search sees near and far cells.
    float x = 60, dx = 7;
    for (auto _ : state) {
        x += dx;
        if (x > 480 || x < 60) dx = -dx;
        play.platform.Move(x, 420);
        play.engine->Frame();
    }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);
// An undo and a redo of the largest step there is: a replay that sent 17 placed pieces of an
// 18-piece level back to the tray (their objects put back on the board and home again).
void BM_UndoRedo(benchmark::State& state) {
    Play play;
    play.Load(EighteenPieces(false));
    zellora::PuzzleCtrl* ctrl = play.area.puzzleCtrl;
    std::vector<zellora::Move> placed;
    for (int i = 1; i < ctrl->Model().PieceCount(); ++i)
        placed.push_back(zellora::Move::Place(i, ctrl->Model().PieceAt(i).solution[0]));
    if (!ctrl->Resume(placed, 0)) state.SkipWithError("the pieces were not placed");
    ctrl->UseReply();
    for (auto _ : state)
        if (!ctrl->Undo() || !ctrl->Redo()) {
            state.SkipWithError("nothing to undo or redo");
            break;
        }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMicrosecond);
// What a step costs besides the move itself: the board of an 18-piece level written to the resume
// file (atomically, flushed to the disk) beside range(0) - 1 other levels kept there.
void BM_ResumeKeep(benchmark::State& state) {
    Play play;
    zellora::Package package;
    package.key = "bench";
    Level level = EighteenPieces(true);
    play.Load(level);
    zellora::ResumeState board = zellora::ResumeState::Of(play.area.puzzleCtrl->Play(), 30, 12);
    for (int s = 1; s < state.range(0); ++s) {
        level.stage = s;
        zellora::ResumeFile::Keep(package, level, board);
    }
    level.stage = 0;
    for (auto _ : state)
        if (!zellora::ResumeFile::Keep(package, level, board))
            state.SkipWithError("the file was not written");
    std::filesystem::remove(zellora::ResumeFile::Path());
    zellora::ResumeFile::Unload();
}
BENCHMARK(BM_ResumeKeep)
    ->Arg(1)
    ->Arg(static_cast<int>(zellora::ResumeFile::kMaxLevels))
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
