/*
 * Feeds mouse input to the platform frame by frame and checks which MouseManager events come out,
 * and in what order. The fixture subscribes a recorder to six static events, and a table of steps
 * compares the recorded names after each frame. A second test goes through the puzzle controller
 * instead, checking that presses reach it only while it is enabled.
 */
#include "PuzzleFixture.h"

using namespace puzzletest;
using zellora::MouseManager;

class MouseManagerTest : public PuzzleTest {
protected:
    MouseManagerTest() {
        // Builds a handler that drops the position and appends a fixed name, so one list shows the
        // order across different events. Keeping the bare pointer is fine because each name is a
        // string literal.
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

TEST_F(MouseManagerTest, ButtonsBecomeThePressDragAndReleaseEventsInOrder) {
    enum Op { Press, Move, Release, Hold };
    // The rows are one continuous session: buttons held and the pointer position carry over, so
    // moving or removing a row changes what later rows should expect.
    struct Step {
        const char* what;
        Op op;
        int button;
        float x;
        std::vector<std::string> events;
        // A second button pressed in the same frame, or -1.
        int alsoPressed = -1;
    } steps[] = {
        {"a press away from the last place also drags", Press, 0, 10, {"left", "down", "left", "drag"}},
        {"held still", Hold, 0, 10, {}},
        {"moved", Move, 0, 20, {"left", "drag"}},
        {"a right press during the drag starts nothing", Press, 1, 20, {}},
        {"moved with both held, only the left button drags", Move, 0, 25, {"left", "drag"}},
        {"the right release does not end the left press", Release, 1, 25, {}},
        {"the left press drags on", Move, 0, 30, {"left", "drag"}},
        {"a middle press during it starts nothing either", Press, 2, 30, {}},
        {"nor does its release end it", Release, 2, 30, {}},
        {"the left release ends it", Release, 0, 30, {"up"}},
        {"middle press where the pointer was", Press, 2, 30, {"wheel"}},
        {"a left press during it starts nothing", Press, 0, 30, {}},
        {"the left release is not its end", Release, 0, 30, {}},
        {"the middle release ends it, without an up", Release, 2, 30, {}},
        {"right and middle pressed together: one press, of the right", Press, 1, 30, {"right"}, 2},
        {"a drag with both held is the right button's", Move, 1, 35, {"right"}},
        {"the right release ends it without an up", Release, 1, 35, {}},
        {"then the middle is let go too", Release, 2, 35, {}},
        {"a new left press is a press again", Press, 0, 40, {"left", "down", "left", "drag"}},
    };
    for (const Step& s : steps) {
        // Each row is compared with its own frame's events only; a Hold row sends no input and
        // just lets a frame pass.
        events.clear();
        if (s.op == Press) platform.Press(s.button, s.x, 100);
        // Sent before the frame runs, so both presses arrive together: buttons 1 and 2 at x 30
        // must give a single "right".
        if (s.alsoPressed >= 0) platform.Press(s.alsoPressed, s.x, 100);
        if (s.op == Move) platform.Move(s.x, 100);
        if (s.op == Release) platform.Release(s.button, s.x, 100);
        Frames(1);
        EXPECT_EQ(events, s.events) << s.what;
    }
    // The last row presses left at x 40 without a release, so that press is still open here.
    EXPECT_TRUE(MouseManager::Instance()->down);
    EXPECT_EQ(MouseManager::Instance()->pressButton, 0);
    EXPECT_EQ(MouseManager::Instance()->mousePosition, (eng::Vector3{40, 100, 0}));
}

TEST_F(MouseManagerTest, ADisabledControllerHearsNoPointerEvents) {
    ASSERT_TRUE(Load(MakeLevel(2, 1, {{0}, {1}})));
    ctrl->SetEnabled(false);
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    EXPECT_EQ(ctrl->HeldPiece(), nullptr);
    // Ends the first press while still disabled, so the press after enabling counts as a new one.
    ReleaseAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    ctrl->SetEnabled(true);
    PressAt(CellCentre(ctrl->Piece(BlockRootType::Root, 0)));
    EXPECT_EQ(ctrl->HeldPiece(), ctrl->Piece(BlockRootType::Root, 0));
}
