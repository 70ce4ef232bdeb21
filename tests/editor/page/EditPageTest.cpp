#include "editor/page/EditPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/PuzzleCtrl.h"
#include "editor/LevelCommands.h"
#include "editor/LevelEdits.h"
#include "editor/PackageText.h"
#include "editor/page/EditCtrl.h"
#include "editor/page/EditGrid.h"
#include "editor/page/EditLevelConditions.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/ResultValue.h"
#include "engine/imgui/ImGuiLayer.h"
#include "screens/GameFixture.h"
#include "screens/MainPage.h"

namespace {

namespace fs = std::filesystem;
using zellora::EditCtrl;
using zellora::EditGrid;
using zellora::EditPage;
using zellora::IntGrid;
using zellora::Level;
using zellora::Package;

// The game scene started on the editor page, with its panel, over a work folder of its own.
class EditPageTest : public screentest::GameTest {
protected:
    void SetUp() override {
        work = fs::path(data.path) / "work";
        fs::create_directories(work / "Assets/LevelData/Level");
        sceneOptions.firstPage = "EditPage";
        sceneOptions.askConsent = false;
        sceneOptions.extraPages = [this](eng::Transform* pages) {
            eng::GameObject::Create("ImGuiLayer")->AddComponent<eng::ImGuiLayer>();
            page = EditPage::Build(pages, work);
        };
        eng::ScreenInfo screen;
        screen.width = 1400;
        screen.height = 800;
        screen.safeArea = {0, 0, 1400, 800};
        platform.SetScreen(screen);
        eng::Random::InitState(7);
        Start();
        ASSERT_EQ(Page(), "EditPage");
    }
    EditGrid& Grid() { return *page->editCtrl->editGrid; }
    zellora::EditLevelConditions& Conditions() { return *page->conditions; }
    fs::path File(const std::string& name) { return work / "Assets/LevelData/Level" / (name + ".txt"); }
    std::string Bytes(const std::string& name) {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    Package Read(const std::string& name) {
        return zellora::test::ValueOf(zellora::ReadPackageFile(File(name)));
    }
    void ShowEditView() {
        if (!page->isCustom) page->OnClickEdit();
        Settle(0.1);
        ASSERT_TRUE(page->editView->ActiveInHierarchy());
    }
    // A package of `count` random 5 x 5 levels, opened.
    void MakePackage(const std::string& name, int count) {
        ASSERT_TRUE(page->OpenPackage(name));
        Conditions().settings.levelCount = count;
        Conditions().settings.widthMin = Conditions().settings.widthMax = 5;
        Conditions().settings.heightMin = Conditions().settings.heightMax = 5;
        Conditions().settings.shapeMin = Conditions().settings.shapeMax = 0;
        Conditions().settings.minBlockTile = 4;
        Conditions().settings.maxBlockTile = 7;
        Conditions().GeneratorLevel(0);
        Finish();
        Settle(0.1);
        ASSERT_EQ(Read(name).levels.size(), static_cast<size_t>(count));
    }
    std::string LastMessage() const { return page->messages.empty() ? "" : page->messages.back().text; }
    // A generation goes on a slice per frame: the frames until it ends.
    void Finish() {
        for (int frame = 0; page->Generating() && frame < 100000; ++frame) driver->Frames(1);
        ASSERT_FALSE(page->Generating());
    }

    fs::path work;
    // Not owned here: it points at the page built into the scene.
    EditPage* page = nullptr;
};

TEST_F(EditPageTest, PaintingOverADrawnCellAndErasingAnEmptyOneChangeNothing) {
    ShowEditView();
    EditGrid& g = Grid();
    EXPECT_EQ(g.blockBoards.size(), 150u);
    // Cell (2,2) becomes free and (3,2) fixed; the next three calls aim at these occupied cells
    // with both kinds of block, and what was there first must stay.
    g.CreateBlock(2, 2);
    g.CreateFixBlock(3, 2);
    g.CreateBlock(2, 2);
    g.CreateFixBlock(2, 2);
    g.CreateBlock(3, 2);
    g.DeleteCard(9, 9);
    // Outside the 15 x 10 grid.
    g.CreateBlock(15, 0);
    g.CreateFixBlock(0, 10);
    EXPECT_EQ(g.FreeCells(), 1);
    EXPECT_EQ(g.FixedCells(), 1);
    // Erasing works on fixed cells as well as on free ones.
    g.DeleteCard(3, 2);
    EXPECT_EQ(g.FixedCells(), 0);
}

// A left stroke paints on while the right button is pressed and let go during it: nothing is
// erased, and the jump the pointer made meanwhile is painted along as any quick stroke is.
TEST_F(EditPageTest, AnotherButtonDuringAStrokeChangesNothingOfIt) {
    ShowEditView();
    EditGrid& g = Grid();
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto at = [&](int c, int r) {
        eng::Vector3 s = camera->WorldToScreenPoint(g.board->TransformPoint(g.grid.PuzzleToWorld(c, r)));
        return eng::Vector2{s.x, s.y};
    };
    eng::InjectedPlatform& input = driver->GetPlatform();
    input.Press(at(2, 2).x, at(2, 2).y, 0);
    driver->Frames(1);
    input.Move(at(3, 2).x, at(3, 2).y);
    driver->Frames(1);
    input.Press(at(8, 2).x, at(8, 2).y, 1);
    driver->Frames(1);
    input.Release(at(8, 2).x, at(8, 2).y, 1);
    driver->Frames(1);
    input.Move(at(9, 2).x, at(9, 2).y);
    driver->Frames(1);
    input.Release(at(9, 2).x, at(9, 2).y, 0);
    driver->Frames(1);
    EXPECT_EQ(g.FreeCells(), 8);
}

TEST_F(EditPageTest, TheDrawnBoardStartsAtColumnAndRowZeroSoEveryCellKeepsItsParity) {
    ShowEditView();
    EditGrid& g = Grid();
    EXPECT_TRUE(g.GetBoard().empty());
    // A 3 x 3 drawing with its corner at column 3, row 2 gives a board of 6 x 5, with the empty
    // margin left and below kept as -1. Trimming the margin would move each cell by three columns
    // and two rows, an odd step in all, and so flip its parity.
    for (int x = 3; x <= 5; ++x)
        for (int y = 2; y <= 4; ++y) g.CreateBlock(x, y);
    IntGrid b = g.GetBoard();
    ASSERT_EQ(b.size(), 6u);
    ASSERT_EQ(b[0].size(), 5u);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_EQ(b[x][y], x >= 3 && y >= 2 ? 0 : -1) << x << "," << y;
    // A fixed cell up and to the right of every free cell widens the board.
    g.CreateFixBlock(7, 8);
    b = g.GetBoard();
    // The size is the highest drawn column and row plus one: a cell at (7,8) needs 8 columns and 9
    // rows.
    ASSERT_EQ(b.size(), 8u);
    ASSERT_EQ(b[0].size(), 9u);
    EXPECT_EQ(b[7][8], -2);
    EXPECT_EQ(b[6][8], -1);
}

TEST_F(EditPageTest, TheBoardOfAFakeLevelDrawsOnlyItsRealPiecesAndFixedCells) {
    ShowEditView();
    Level level;
    level.width = 4;
    level.height = 3;
    // Four real pieces over 10 cells, a fixed cell, and two decoys over cells the real pieces leave.
    level.blocks = {{0, 1}, {2, 3}, {4, 5, 6}, {7, 8, 9}, {10}, {11}};
    level.fixblocks = {10};
    level.isFake = true;
    // The last two pieces are the decoys. One lies on cell 10, which is also the fixed cell, and
    // the other on cell 11.
    level.fakeCount = 2;
    page->editCtrl->SetBoard(level);
    EXPECT_EQ(Grid().FreeCells(), 10);
    EXPECT_EQ(Grid().FixedCells(), 1);
    IntGrid b = Grid().GetBoard();
    ASSERT_EQ(b.size(), 4u);
    // Cell 10 is column 2, row 2 on a board 4 wide and stays fixed despite the decoy on it. Cell
    // 11, column 3, belongs to a decoy alone and stays undrawn.
    EXPECT_EQ(b[2][2], -2);
    EXPECT_EQ(b[3][2], -1);
}

TEST_F(EditPageTest, APointerOutsideTheVisibleAreaDrawsNothing) {
    ShowEditView();
    EditCtrl& ctrl = *page->editCtrl;
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    eng::Vector3 middle = camera->GetTransform()->Position();
    // Half a unit past the right edge of the view, measured from the camera's middle.
    eng::Vector3 beyond{middle.x + ctrl.screenSize.x / 2 + 0.5f, middle.y, 0};
    EXPECT_TRUE(ctrl.InVisibleArea({middle.x, middle.y, 0}));
    EXPECT_FALSE(ctrl.InVisibleArea(beyond));
    // Zoomed out, the same point is in view.
    camera->orthographicSize = 20;
    EXPECT_TRUE(ctrl.InVisibleArea(beyond));
    camera->orthographicSize = 10;
    // Screen points off the window's edge lie outside; one over the grid paints.
    ctrl.OnPointer(EditCtrl::Tool::Paint, {-40, 400, 0}, true);
    ctrl.OnPointer(EditCtrl::Tool::Paint, {300, 900, 0}, true);
    EXPECT_EQ(Grid().FreeCells(), 0);
    // The screen point is worked out from the cell through board, world and camera, so the click
    // hits cell (7,5) wherever the layout puts the grid.
    eng::Vector3 cell =
        camera->WorldToScreenPoint(Grid().board->TransformPoint(Grid().grid.PuzzleToWorld(7, 5)));
    ctrl.OnPointer(EditCtrl::Tool::Paint, cell, true);
    EXPECT_EQ(Grid().FreeCells(), 1);
    // Over the panel the pointer belongs to the panel, and so does a stroke that began there.
    ctrl.OnPointer(EditCtrl::Tool::Paint, {1300, 400, 0}, true);
    EXPECT_EQ(Grid().FreeCells(), 1);
    eng::Vector3 next =
        camera->WorldToScreenPoint(Grid().board->TransformPoint(Grid().grid.PuzzleToWorld(8, 5)));
    // The last argument says whether the stroke begins here. This point lies over the grid, but
    // the stroke began on the panel, so it must not paint.
    ctrl.OnPointer(EditCtrl::Tool::Paint, next, false);
    EXPECT_EQ(Grid().FreeCells(), 1);
}

TEST_F(EditPageTest, EnteringThePageKeepsTheViewItNames) {
    ShowEditView();
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    EXPECT_FALSE(page->world->ActiveInHierarchy());
    zellora::PageManager::ChangeTo("EditPage");
    Settle();
    EXPECT_TRUE(page->isCustom);
    EXPECT_TRUE(page->editView->ActiveInHierarchy());
    EXPECT_FALSE(page->playView->ActiveSelf());
    // The game's camera is back as it was on the other pages.
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    EXPECT_FLOAT_EQ(eng::Camera::Main()->orthographicSize, 4.8f);
    EXPECT_FLOAT_EQ(eng::Camera::Main()->GetTransform()->Position().x, 0);
}

TEST_F(EditPageTest, AFirstVisitOpensTheFolderFirstPackage) {
    EXPECT_EQ(page->editPackage, nullptr);
    MakePackage("b-second", 1);
    MakePackage("a-first", 2);
    page->editPackage.reset();
    page->level.reset();
    Conditions().settings.packageName.clear();
    zellora::PageManager::ChangeTo("MainPage", zellora::MainPage::MakeParam(false));
    Settle();
    zellora::PageManager::ChangeTo("EditPage");
    Settle();
    EXPECT_EQ(Conditions().settings.packageName, "a-first");
    EXPECT_EQ(Conditions().levelLength, 2);
    EXPECT_EQ(page->ShownPosition(), 1);
}

TEST_F(EditPageTest, GeneratingFromTheEditViewUsesTheDrawingForEveryLevelThenShowsThePlayView) {
    ASSERT_TRUE(page->OpenPackage("drawn"));
    ShowEditView();
    // Three rows of five with a fixed cell in the middle: 14 free cells.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y) Grid().CreateBlock(x, y);
    Grid().DeleteCard(3, 2);
    Grid().CreateFixBlock(3, 2);
    Conditions().settings.levelCount = 3;
    Conditions().settings.blockCount = 3;
    Conditions().settings.minBlockTile = 3;
    Conditions().settings.maxBlockTile = 6;
    Conditions().GeneratorLevel(0);
    Finish();
    Settle(0.1);
    Package p = Read("drawn");
    ASSERT_EQ(p.levels.size(), 3u);
    for (const auto& l : p.levels) {
        EXPECT_EQ(l->width, 6);
        EXPECT_EQ(l->height, 4);
        EXPECT_EQ(l->fixblocks, (zellora::ByteArray{15}));
        size_t cells = 0;
        for (const auto& piece : l->blocks) cells += piece.size();
        EXPECT_EQ(cells, 14u);
    }
    EXPECT_FALSE(page->isCustom);
    EXPECT_TRUE(page->playView->ActiveInHierarchy());
    EXPECT_EQ(page->ShownPosition(), 1);
    // The play view shows the new level, not the one before.
    EXPECT_EQ(page->puzzleCtrl->CurrentLevel().width, 6);
    EXPECT_EQ(page->puzzleCtrl->CurrentLevel().fixblocks, (zellora::ByteArray{15}));
}

// A long run goes on a slice per frame while the page draws its progress; the other commands wait
// and say so; Cancel writes the levels made so far into the file as one step, and Undo takes that
// step back whole.
TEST_F(EditPageTest, ACancelledGenerationKeepsWhatItMadeAsOneStepThatUndoes) {
    MakePackage("long", 2);
    const std::string before = Bytes("long");
    const Package first = Read("long");
    constexpr int32_t kAsked = 100000;
    Conditions().settings.levelCount = kAsked;
    Conditions().GeneratorLevel(0);
    for (int frame = 0; page->Generating() && page->GenerationMade() < 3 && frame < 100000; ++frame)
        driver->Frames(1);
    // The page goes on drawing: the panel shows the run and its Cancel.
    driver->Frames(1);
    ASSERT_TRUE(page->Generating());
    EXPECT_GE(page->GenerationMade(), 3);
    EXPECT_EQ(page->GenerationAsked(), kAsked);
    EXPECT_EQ(page->panelControls.count("Cancel"), 1u);
    // Nothing is written before the run ends, and nothing else changes the file meanwhile.
    EXPECT_EQ(Bytes("long"), before);
    const std::vector<std::pair<const char*, std::function<void()>>> waiting = {
        {"delete", [&] { Conditions().DeleteLevel(1); }},
        {"undo", [&] { page->OnClickUndo(); }},
        {"another generation", [&] { Conditions().GeneratorLevel(0); }},
        {"a hand edit", [&] { page->SplitCell(zellora::Point(0, 0)); }},
    };
    for (const auto& [what, run] : waiting) {
        SCOPED_TRACE(what);
        run();
        EXPECT_NE(LastMessage().find("a generation is under way"), std::string::npos) << LastMessage();
        EXPECT_TRUE(page->Generating());
    }
    EXPECT_FALSE(page->OpenPackage("other"));
    EXPECT_EQ(Bytes("long"), before);

    page->CancelGeneration();
    ASSERT_FALSE(page->Generating());
    Package kept = Read("long");
    ASSERT_GE(kept.levels.size(), 5u);
    const size_t made = kept.levels.size() - 2;
    EXPECT_LT(made, static_cast<size_t>(kAsked));
    EXPECT_EQ(LastMessage(), "Generation cancelled: kept " + std::to_string(made) + " of 100000 levels");
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(kept.levels[i]->blocks, first.levels[i]->blocks);
    EXPECT_EQ(page->editPackage->levels.size(), kept.levels.size());
    EXPECT_EQ(page->ShownPosition(), 1);

    page->OnClickUndo();
    EXPECT_EQ(Bytes("long"), before);
    page->OnClickRedo();
    EXPECT_EQ(Read("long").levels.size(), kept.levels.size());
    // Cancel with nothing under way says so.
    page->CancelGeneration();
    EXPECT_EQ(LastMessage(), "Cancel: no generation is under way");
}

TEST_F(EditPageTest, LoadSwapDeleteAndGenerateAtOutsideThePackageChangeNothingAndSaySo) {
    MakePackage("three", 3);
    // The middle level is shown, so a wrong jump to the first or last one would be noticed.
    page->OnClickLoad(2);
    std::string before = Bytes("three");
    auto shown = page->level;
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // With three levels the valid positions are 1 to 3, and each case uses one outside them.
    std::vector<Case> cases = {
        {"load beyond the end", [&] { Conditions().LoadLevel(4); }},
        {"load 0", [&] { Conditions().LoadLevel(0); }},
        {"swap with a missing level", [&] { Conditions().ChangeLevel(1, 4); }},
        {"delete beyond the end", [&] { Conditions().DeleteLevel(7); }},
        {"shuffle 0", [&] { Conditions().ShuffleIndex(0); }},
        {"generate two past the end", [&] { Conditions().AddGeneratorLevel(5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        Settle(0.1);
        EXPECT_EQ(Bytes("three"), before);
        // Compares the pointers, so even loading the same level again would fail here.
        EXPECT_EQ(page->level, shown);
        EXPECT_TRUE(page->messages.back().error);
        EXPECT_NE(LastMessage().find("nothing"), std::string::npos) << LastMessage();
    }
}

TEST_F(EditPageTest, SwapDeleteAndGenerateAtShowTheLevelThePositionNowHolds) {
    MakePackage("three", 3);
    Package p = Read("three");
    Conditions().ChangeLevel(1, 3);
    Package swapped = Read("three");
    for (size_t i = 0; i < swapped.levels.size(); ++i)
        EXPECT_EQ(swapped.levels[i]->stage, static_cast<int32_t>(i));
    EXPECT_EQ(swapped.levels[0]->blocks, p.levels[2]->blocks);
    EXPECT_EQ(page->ShownPosition(), 1);
    EXPECT_EQ(page->level->blocks, p.levels[2]->blocks);
    // Deleting the last of three shows the new last one.
    Conditions().DeleteLevel(3);
    EXPECT_EQ(Read("three").levels.size(), 2u);
    EXPECT_EQ(page->ShownPosition(), 2);
    EXPECT_EQ(Conditions().levelLength, 2);
    Conditions().settings.levelCount = 1;
    Conditions().AddGeneratorLevel(1);
    Finish();
    EXPECT_EQ(Read("three").levels.size(), 3u);
    EXPECT_EQ(page->ShownPosition(), 1);
    EXPECT_EQ(Read("three").levels[1]->blocks, swapped.levels[0]->blocks);
    // Deleting every level leaves nothing shown.
    for (int i = 0; i < 3; ++i) Conditions().DeleteLevel(1);
    EXPECT_TRUE(Read("three").levels.empty());
    EXPECT_EQ(page->level, nullptr);
}

TEST_F(EditPageTest, BadPackageFilesAndNamesAreNamedAndLeftAsTheyAre) {
    {
        std::ofstream out(File("broken"), std::ios::binary);
        out << "{\"key\":\"broken\",\"levels\":[{\"width\":";
    }
    std::string before = Bytes("broken");
    ASSERT_TRUE(page->OpenPackage("broken"));
    EXPECT_NE(page->packageError.find("broken.txt"), std::string::npos) << page->packageError;
    EXPECT_TRUE(page->editPackage->levels.empty());
    // The operations it stops say why, not that the package is empty.
    Conditions().DeleteLevel(1);
    ASSERT_FALSE(page->messages.empty());
    const std::string said = page->messages.back().text;
    EXPECT_NE(said.find("Delete: nothing changed: the package file does not parse"), std::string::npos)
        << said;
    EXPECT_NE(said.find("broken.txt"), std::string::npos) << said;
    EXPECT_EQ(said.find("no levels"), std::string::npos) << said;
    Conditions().GeneratorLevel(0);
    Finish();
    Conditions().PackageDisplayName = "Renamed";
    Conditions().PackageInfoUpdate();
    Conditions().AddGeneratorLevel(1);
    Finish();
    Settle(0.1);
    EXPECT_EQ(Bytes("broken"), before);

    // A missing file is an empty package, made by the first generation.
    ASSERT_TRUE(page->OpenPackage("fresh"));
    EXPECT_TRUE(page->packageError.empty());
    EXPECT_EQ(Conditions().levelLength, 0);
    EXPECT_FALSE(fs::exists(File("fresh")));

    for (const char* bad : {"../escape", "a/b", "a\\b", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(page->OpenPackage(bad));
        eng::Status set = Conditions().Set("packageName", bad);
        EXPECT_FALSE(set);
        EXPECT_NE(set.Error().find("is not a file name"), std::string::npos);
        EXPECT_EQ(Conditions().settings.packageName, "fresh");
    }
    EXPECT_FALSE(fs::exists(work / "Assets/LevelData/escape.txt"));
}

TEST_F(EditPageTest, ARefusedGenerationLeavesTheFileAndTheDrawing) {
    MakePackage("kept", 2);
    std::string before = Bytes("kept");
    ShowEditView();
    // Nothing drawn.
    Conditions().GeneratorLevel(2);
    Finish();
    EXPECT_EQ(Bytes("kept"), before);
    EXPECT_TRUE(page->isCustom);
    EXPECT_NE(LastMessage().find("the custom board is empty"), std::string::npos) << LastMessage();
    // Eleven cells cannot take four pieces of at least three.
    for (int x = 0; x < 11; ++x) Grid().CreateBlock(x, 0);
    Conditions().settings.blockCount = 4;
    Conditions().settings.minBlockTile = 3;
    Conditions().GeneratorLevel(2);
    Finish();
    EXPECT_EQ(Bytes("kept"), before);
    EXPECT_EQ(LastMessage(),
              "Not Invalide: the drawn board's 11 free cells cannot be split into 4 pieces of 3 to 7 cells "
              "(12 to 28 "
              "in all)");
    EXPECT_TRUE(page->isCustom);
    EXPECT_EQ(Grid().FreeCells(), 11);
}

TEST_F(EditPageTest, ThePanelShowsTheShownLevelsVerdict) {
    MakePackage("judged", 2);
    const zellora::SolveResult& v = page->Verdict();
    EXPECT_TRUE(v.error.empty());
    // A generated level has at least the tiling it was made from.
    EXPECT_GE(v.solutions, 1);
    EXPECT_GT(v.nodes, 0);
    // The panel's verdict line is the designers' tools' own: it agrees with the solver's count.
    const zellora::LevelVerdict& j = page->Judgement();
    EXPECT_TRUE(j.Sound());
    EXPECT_EQ(j.Unique(), v.solutions == 1);
    // The judgement stops counting at two solutions while the solver's verdict may go higher, so 5
    // there reads as 2 here.
    EXPECT_EQ(j.solutions, std::min<int64_t>(v.solutions, 2));
    // The panel is drawn every frame without trouble on both views.
    int frames = eng::ImGuiLayer::Current()->Frames();
    page->OnClickEdit();
    Settle(0.1);
    EXPECT_GT(eng::ImGuiLayer::Current()->Frames(), frames);
}

}  // namespace

// The workbench's history through its keys and buttons: a stroke is one step, commands restore the
// file byte for byte, and the drawing outlives a visit to the play view.
TEST_F(EditPageTest, StrokesAndCommandsUndoAndRedoAndTheDrawingStays) {
    MakePackage("hist", 3);
    std::string three = Bytes("hist");
    page->OnClickDelete(2);
    page->OnClickDuplicate(1);
    ASSERT_EQ(Read("hist").levels.size(), 3u);
    eng::InjectedPlatform& input = driver->GetPlatform();
    input.PressKey(eng::KeyCode::Z, true);
    driver->Frames(1);
    input.PressKey(eng::KeyCode::Z, true);
    driver->Frames(1);
    EXPECT_EQ(Bytes("hist"), three);
    EXPECT_EQ(LastMessage(), "Undone: the deletion of level 2");
    // The preview's own moves are not what the keys take back here.
    input.PressKey(eng::KeyCode::Y, true);
    driver->Frames(1);
    EXPECT_EQ(Read("hist").levels.size(), 2u);
    page->OnClickMove(2, 1);
    EXPECT_FALSE(page->history.CanRedo());
    page->OnClickUndo();
    EXPECT_EQ(Read("hist").levels.size(), 2u);

    ShowEditView();
    EditGrid& g = Grid();
    eng::Camera* camera = eng::Camera::Main();
    auto at = [&](int c, int r) {
        eng::Vector3 s = camera->WorldToScreenPoint(g.board->TransformPoint(g.grid.PuzzleToWorld(c, r)));
        return eng::Vector2{s.x, s.y};
    };
    input.Press(at(2, 2).x, at(2, 2).y, 0);
    driver->Frames(1);
    input.Move(at(5, 2).x, at(5, 2).y);
    driver->Frames(1);
    input.Release(at(5, 2).x, at(5, 2).y, 0);
    driver->Frames(2);
    ASSERT_EQ(g.FreeCells(), 4);
    page->OnClickEdit();
    Settle(0.1);
    page->OnClickEdit();
    Settle(0.1);
    EXPECT_EQ(Grid().FreeCells(), 4);
    page->OnClickUndo();
    EXPECT_EQ(Grid().FreeCells(), 0);
    page->OnClickRedo();
    EXPECT_EQ(Grid().FreeCells(), 4);

    // A file changed behind the editor's back stays as its writer left it.
    std::ofstream(File("hist"), std::ios::app) << " ";
    std::string theirs = Bytes("hist");
    page->OnClickUndo();
    EXPECT_EQ(Grid().FreeCells(), 0);
    page->OnClickUndo();
    EXPECT_EQ(Bytes("hist"), theirs);
    EXPECT_NE(LastMessage().find("hist.txt was changed outside the editor since"), std::string::npos) << LastMessage();
}

// The drawing goes out as board text and comes back the same, through a file and the clipboard,
// and the command line makes the editor's levels from that file with the same seed.
TEST_F(EditPageTest, BoardsMoveBetweenTheEditorTheClipboardAndTheCommandLine) {
    ASSERT_TRUE(page->OpenPackage("drawn"));
    ShowEditView();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y) Grid().CreateBlock(x, y);
    Grid().DeleteCard(3, 2);
    Grid().CreateFixBlock(3, 2);
    IntGrid drawn = Grid().GetBoard();
    fs::path file = work / "board.txt";
    ASSERT_TRUE(page->SaveBoard(file).Ok());
    page->CopyBoard();
    Grid().SetDrawing({});
    ASSERT_TRUE(page->PasteBoard().Ok());
    EXPECT_EQ(Grid().GetBoard(), drawn);
    Grid().SetDrawing({});
    ASSERT_TRUE(page->LoadBoard(file).Ok());
    EXPECT_EQ(Grid().GetBoard(), drawn);
    // Loading is a step: undone, the drawing is empty again.
    page->OnClickUndo();
    EXPECT_EQ(Grid().FreeCells(), 0);
    page->OnClickRedo();
    driver->GetPlatform().SetClipboardText("no board ~");
    eng::Status pasted = page->PasteBoard();
    EXPECT_FALSE(pasted.Ok());
    EXPECT_NE(pasted.Error().find("not '.', '#', '-' or a space"), std::string::npos) << pasted.Error();
    EXPECT_EQ(Grid().GetBoard(), drawn);
    std::ofstream(work / "wide.txt") << std::string(16, '.') << "\n";
    EXPECT_NE(page->LoadBoard(work / "wide.txt").Error().find("does not fit the editor's grid"), std::string::npos);
    EXPECT_EQ(Grid().GetBoard(), drawn);

    Conditions().settings.levelCount = 3;
    Conditions().settings.blockCount = 3;
    Conditions().settings.minBlockTile = 3;
    Conditions().settings.maxBlockTile = 6;
    Conditions().seed = 41;
    Conditions().GeneratorLevel(0);
    Finish();
    Settle(0.1);
    std::string editor = Bytes("drawn");
    ASSERT_EQ(Read("drawn").levels.size(), 3u);
    fs::remove(File("drawn"));
    std::ostringstream out, err;
    const zellora::GeneratorSettings& s = Conditions().settings;
    std::vector<std::string> args = {"--workdir", work.string(), "--package", "drawn", "--board", file.string(),
                                     "--count", "3", "--pieces", "3", "--tiles", "3:6", "--seed", "41",
                                     "--repeat", std::to_string(s.overlapBlockCount)};
    ASSERT_EQ(zellora::RunGenerate(args, out, err), 0) << err.str();
    EXPECT_EQ(Bytes("drawn"), editor);
}

// A hand edit shows at once with its verdict; Save level refuses a level that breaks a rule and
// writes one that holds, as a step that undoes; Escape stays on the page.
TEST_F(EditPageTest, HandEditsAreShownJudgedSavedAndUndone) {
    MakePackage("hand", 2);
    std::string saved = Bytes("hand");
    const Level shown = *page->level;
    // A cell of a piece of two or more cells next to another piece: moved there.
    zellora::Point cell;
    int32_t to = -1;
    for (size_t p = 0; p < shown.blocks.size() && to < 0; ++p) {
        if (shown.blocks[p].size() < 2) continue;
        for (uint8_t c : shown.blocks[p]) {
            zellora::Point at(c % shown.width, c / shown.width);
            for (size_t q = 0; q < shown.blocks.size() && to < 0; ++q)
                if (q != p)
                    for (uint8_t d : shown.blocks[q])
                        if (zellora::Hex::AreNeighbours(at, zellora::Point(d % shown.width, d / shown.width))) {
                            cell = at;
                            to = static_cast<int32_t>(q);
                            break;
                        }
            if (to >= 0) break;
        }
    }
    ASSERT_GE(to, 0);
    page->EditCell(cell, to);
    ASSERT_TRUE(page->Edited()) << LastMessage();
    EXPECT_EQ(page->ShownPosition(), 1);
    EXPECT_NE(page->level->blocks, shown.blocks);
    EXPECT_EQ(page->puzzleCtrl->CurrentLevel().blocks, page->level->blocks);
    EXPECT_NE(LastMessage().find(page->Judgement().Summary()), std::string::npos) << LastMessage();
    EXPECT_EQ(Bytes("hand"), saved);
    // Refused edits say why and change nothing.
    page->EditCell(zellora::Point(40, 40), 0);
    EXPECT_NE(LastMessage().find("outside the"), std::string::npos) << LastMessage();

    // The moved cell may leave its piece in two parts: such a level is refused, a sound one saved.
    if (!page->Judgement().Sound()) {
        eng::Status refused = page->SaveLevel();
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error(), "Save level: refused: " + page->Judgement().problems.front());
        page->EditCell(cell, zellora::LevelEdits::PieceAt(shown, cell));
        ASSERT_EQ(page->level->blocks.size(), shown.blocks.size());
    }
    ASSERT_TRUE(page->Judgement().Sound()) << page->Judgement().Summary();
    ASSERT_TRUE(page->SaveLevel().Ok());
    EXPECT_FALSE(page->Edited());
    EXPECT_EQ(Read("hand").levels[0]->blocks, page->level->blocks);
    EXPECT_NE(Bytes("hand"), saved);
    page->OnClickUndo();
    EXPECT_EQ(Bytes("hand"), saved);

    driver->GetPlatform().PressBack();
    Settle(0.5);
    EXPECT_EQ(Page(), "EditPage");
    EXPECT_NE(LastMessage().find("Escape stays in the editor"), std::string::npos) << LastMessage();
    page->LeaveEditor();
    Settle(1.0);
    EXPECT_EQ(Page(), "MainPage");
}
