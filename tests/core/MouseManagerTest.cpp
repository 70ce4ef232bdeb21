/*
 * Checks how raw button input turns into MouseManager's events, and that a disabled controller
 * ignores them. Handlers on six events append labels to one shared list, so a test can compare
 * which events fired and in what order within a frame.
 */
#include "PuzzleFixture.h"

using namespace puzzletest;
using zellora::MouseManager;

class MouseManagerTest : public PuzzleTest {
protected:
    MouseManagerTest() {
        // The position argument is ignored; only the label is kept, captured by value in the
        // handler.
        auto note = [this](const char* what) {
            return [this, what](eng::Vector3) { events.push_back(what); };
        };
        MouseManager::onMouseDragLeft.Add(note("left"));
        MouseManager::onMouseDragRight.Add(note("right"));
        MouseManager::onMouseDragWheel.Add(note("wheel"));
        MouseManager::onMouseDown.Add(note("down"));
        MouseManager::onMouseUp.Add(note("up"));
        MouseManager::onMouseDrag.Add(note("drag"));
    }
    std::vector<std::string> events;
};

// The rows form one running sequence: button state and pointer position carry over, so reordering
// them changes the expected events. The first press moves the pointer to x = 10, so "left" comes
// once for the press and again before "drag".
TEST_F(MouseManagerTest, ButtonsBecomeThePressDragAndReleaseEventsInOrder) {
    enum Op { Press, Move, Release, Hold };
    struct Step {
        const char* what;
        Op op;
        int button;
        float x;
        std::vector<std::string> events;
    } steps[] = {
        {"a press away from the last place also drags", Press, 0, 10, {"left", "down", "left", "drag"}},
        {"held still", Hold, 0, 10, {}},
        {"moved", Move, 0, 20, {"left", "drag"}},
        {"released", Release, 0, 20, {"up"}},
        {"middle press where the pointer was", Press, 2, 20, {"wheel"}},
        {"middle release does not end the press", Release, 2, 20, {}},
        {"a left press during it starts nothing", Press, 0, 20, {}},
        {"left release ends it", Release, 0, 20, {"up"}},
        {"right press elsewhere", Press, 1, 30, {"right", "right"}},
        {"right release ends the press without an up", Release, 1, 30, {}},
        {"a new left press is a press again", Press, 0, 30, {"left", "down"}},
    };
    for (const Step& s : steps) {
        // Emptied before the input, so the list holds only what this step's single frame raised.
        events.clear();
        if (s.op == Press) platform.Press(s.button, s.x, 100);
        if (s.op == Move) platform.Move(s.x, 100);
        if (s.op == Release) platform.Release(s.button, s.x, 100);
        Frames(1);
        EXPECT_EQ(events, s.events) << s.what;
    }
    // The last row leaves the left button held at x = 30.
    EXPECT_TRUE(MouseManager::Instance()->down);
    EXPECT_EQ(MouseManager::Instance()->mousePosition, (eng::Vector3{30, 100, 0}));
}

TEST_F(MouseManagerTest, ADisabledControllerHearsNoPointerEvents) {
    ASSERT_TRUE(Load(MakeLevel(2, 1, {{0}, {1}})));
    ctrl->SetEnabled(false);
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    // Ends the ignored press, so the next one counts as a new press once the controller is
    // enabled.
    ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    ctrl->SetEnabled(true);
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    EXPECT_EQ(ctrl->HeldPiece(), ctrl->Piece(BlockRootType::Root, 0));
}
