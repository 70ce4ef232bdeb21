#include "editor/WorkbenchHistory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WorkFolderFixture.h"
#include "editor/BoardText.h"
#include "engine/Random.h"

namespace zellora {
namespace {

namespace fs = std::filesystem;

class WorkbenchHistoryTest : public WorkFolderFixture {
protected:
    fs::path File() const { return gen.PackagePath("pk"); }
    WorkbenchHistory::Content Now() const { return WorkbenchHistory::Read(File()).Value(); }
    // One command of a sequence: "generate N", "delete P", "swap P Q", "shuffle P", "undo", "redo";
    // positions from 0. Returns whether the history took it.
    bool Apply(const std::string& command) {
        std::istringstream in(command);
        std::string verb;
        int32_t a = 0, b = 0;
        in >> verb >> a >> b;
        if (verb == "undo") return history.Undo().Ok();
        if (verb == "redo") return history.Redo().Ok();
        WorkbenchHistory::Content before = Now();
        bool ok = false;
        if (verb == "generate") {
            GeneratorSettings s;
            s.packageName = "pk";
            s.levelCount = a;
            s.widthMin = s.widthMax = 4;
            s.heightMin = s.heightMax = 3;
            s.blockCount = 3;
            ok = gen.GeneratorLevel(s, -1).Ok();
        } else if (verb == "delete") {
            ok = gen.Delete("pk", a).Ok();
        } else if (verb == "swap") {
            ok = gen.ChangeLevel("pk", a, b).Ok();
        } else if (verb == "shuffle") {
            ok = gen.ShuffleIndex("pk", a).Ok();
        }
        EXPECT_TRUE(ok) << command;
        return history.AddFileChange(command, File(), before).Ok();
    }
    WorkbenchHistory history;
};

TEST_F(WorkbenchHistoryTest, UndoAndRedoOverCommandSequences) {
    struct Case {
        const char* name;
        std::vector<std::string> commands;
        // What the file holds after the last command: the content after command K of the
        // sequence's commands that changed the file (0: before the first, no file).
        size_t state;
        bool canUndo, canRedo;
    };
    // States count the changing commands in order: generate 3 -> 1, delete -> 2, ...
    std::vector<Case> cases = {
        {"one command undone", {"generate 3", "undo"}, 0, false, true},
        {"undone and done again", {"generate 3", "undo", "redo"}, 1, true, false},
        {"two back, one forward", {"generate 3", "delete 1", "swap 0 1", "undo", "undo", "redo"}, 2, true, true},
        {"a new command drops the redo", {"generate 3", "delete 0", "undo", "shuffle 1"}, 2, true, false},
        {"nothing to undo at the start", {"undo"}, 0, false, false},
        {"nothing to redo at the end", {"generate 2", "redo"}, 1, true, false},
    };
    for (const auto& c : cases) {
        fs::remove(File());
        history.Clear();
        eng::Random::InitState(5);
        // Every content the file held, in order of the changing commands.
        std::vector<WorkbenchHistory::Content> states = {Now()};
        size_t at = 0;
        for (const std::string& command : c.commands) {
            bool took = Apply(command);
            if (command == "undo") {
                EXPECT_EQ(took, at > 0) << c.name;
                if (took) --at;
            } else if (command == "redo") {
                EXPECT_EQ(took, at + 1 < states.size()) << c.name;
                if (took) ++at;
            } else {
                states.resize(++at);
                states.push_back(Now());
            }
            ASSERT_EQ(Now(), states[at]) << c.name << ": after " << command;
        }
        EXPECT_EQ(at, c.state) << c.name;
        EXPECT_EQ(history.CanUndo(), c.canUndo) << c.name;
        EXPECT_EQ(history.CanRedo(), c.canRedo) << c.name;
    }
}

TEST_F(WorkbenchHistoryTest, AFileChangedBehindTheEditorIsNotOverwritten) {
    Apply("generate 2");
    Apply("delete 0");
    std::ofstream(File(), std::ios::app) << "\n";
    WorkbenchHistory::Content theirs = Now();
    eng::Result<WorkbenchHistory::Step> undone = history.Undo();
    ASSERT_FALSE(undone.Ok());
    EXPECT_NE(undone.Error().find("pk.txt was changed outside the editor since"), std::string::npos)
        << undone.Error();
    EXPECT_EQ(Now(), theirs);
    // Nothing moved: the same step is still the one to undo.
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    ASSERT_NE(history.NextUndo(), nullptr);
    EXPECT_EQ(history.NextUndo()->what, "delete 0");
    // A file removed behind the editor's back is not made again by a redo either.
    history.Clear();
    Apply("generate 1");
    ASSERT_TRUE(history.Undo().Ok());
    std::ofstream(File()) << "{}";
    EXPECT_FALSE(history.Redo().Ok());
    EXPECT_EQ(Now(), std::optional<std::string>("{}"));
}

TEST_F(WorkbenchHistoryTest, DrawingStepsMoveWithoutFiles) {
    WorkbenchHistory::Step stroke;
    stroke.what = "stroke";
    stroke.drawing = true;
    stroke.drawingAfter = {{0, 0}};
    history.Add(stroke);
    // A stroke that painted nothing new is no step.
    stroke.drawingBefore = stroke.drawingAfter;
    history.Add(stroke);
    eng::Result<WorkbenchHistory::Step> undone = history.Undo();
    ASSERT_TRUE(undone.Ok());
    EXPECT_TRUE(undone->drawingBefore.empty());
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.Redo().Ok());
    history.limit = 2;
    for (int i = 0; i < 5; ++i) {
        stroke.drawingBefore = {{i}};
        stroke.drawingAfter = {{i + 1}};
        history.Add(stroke);
    }
    EXPECT_TRUE(history.Undo().Ok());
    EXPECT_TRUE(history.Undo().Ok());
    EXPECT_FALSE(history.Undo().Ok());
}

TEST(BoardTextTest, TheWrittenTextReadsBackToTheSameBoard) {
    std::vector<IntGrid> boards = {
        {{0}},
        // Empty bottom rows and an empty first column stay: the generator's levels depend on them.
        {{-1, -1, -1}, {-1, 0, 0}, {-1, -2, 0}},
        {{0, 0, 0, 0}, {-2, -1, 0, -1}, {0, 0, 0, 0}, {-1, -1, -1, 0}},
    };
    for (const IntGrid& board : boards) {
        std::string text = BoardText(board);
        eng::Result<IntGrid> read = ParseBoardText(text);
        ASSERT_TRUE(read.Ok()) << text << read.Error();
        EXPECT_EQ(*read, board) << text;
    }
    EXPECT_EQ(BoardText({{0, -1}, {-2, 0}}), "-.\n.#\n");
}

}  // namespace
}  // namespace zellora
