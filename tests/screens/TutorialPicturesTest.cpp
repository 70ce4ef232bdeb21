#include "screens/TutorialPictures.h"

#include <cmath>
#include <set>

#include "GameFixture.h"
#include "core/board/BoardModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/TutorialPopup.h"

namespace screentest {
namespace {

namespace pictures = zellora::TutorialPictures;
using zellora::BoardModel;
using zellora::GridShape;
using zellora::Point;

// The picture's lattice in cell widths: rows are as tall as the hexagon sprite is.
const float kRow = static_cast<float>(art::HexSpriteHeight) / static_cast<float>(art::HexSpriteWidth);

std::set<std::pair<int, int>> CellSet(const std::vector<Point>& cells) {
    std::set<std::pair<int, int>> out;
    for (Point p : cells) out.insert({p.x, p.y});
    return out;
}

// A picture as a level of the board model: its board made of the placed pieces and one-cell
// pieces on the free cells, followed by the pieces off the board (held or in the tray) as decoys,
// which have no board cells of their own; each is put somewhere on the grid first.
struct PictureLevel {
    BoardModel model;
    int firstOffBoard = 0;
};
void Load(PictureLevel& level, int32_t width, int32_t height, const std::vector<Point>& board,
          const std::vector<pictures::Piece>& placed, const std::vector<pictures::Piece>& offBoard) {
    zellora::Puzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    GridShape grid(width, height, 1.0f, kRow);
    auto add = [&](const std::vector<Point>& cells) {
        zellora::ByteArray b;
        for (Point p : cells) b.push_back(static_cast<uint8_t>(grid.PuzzleToIndex(p)));
        puzzle.blocks.push_back(b);
    };
    std::set<std::pair<int, int>> covered;
    for (const pictures::Piece& p : placed) {
        add(p.cells);
        for (Point c : p.cells) covered.insert({c.x, c.y});
    }
    for (Point c : board)
        if (!covered.count({c.x, c.y})) add({c});
    level.firstOffBoard = static_cast<int>(puzzle.blocks.size());
    for (const pictures::Piece& p : offBoard) {
        std::vector<Point> somewhere;
        for (int y = 0; y < height && somewhere.empty(); ++y)
            for (int x = 0; x < width && somewhere.empty(); ++x) {
                std::vector<Point> moved = pictures::MovedTo(p, {x, y});
                bool inside = true;
                for (Point c : moved) inside = inside && grid.Contains(c);
                if (inside) somewhere = moved;
            }
        ASSERT_FALSE(somewhere.empty()) << "a piece larger than the board";
        add(somewhere);
    }
    puzzle.isFake = !offBoard.empty();
    puzzle.fakeCount = static_cast<int32_t>(offBoard.size());
    for (size_t i = 0; i < puzzle.blocks.size(); ++i) puzzle.index.push_back(static_cast<uint8_t>(i));
    ASSERT_EQ(BoardModel::Problem(puzzle), "");
    level.model.Load(puzzle, grid);
    std::vector<Point> boardCells;
    for (const BoardModel::Cell& c : level.model.BoardCells()) boardCells.push_back(c.point);
    ASSERT_EQ(CellSet(boardCells), CellSet(board)) << "the picture's board is the model's";
    for (size_t i = 0; i < placed.size(); ++i) {
        int piece = static_cast<int>(i);
        ASSERT_TRUE(level.model.Fits(piece, placed[i].cells.front())) << "placed piece " << i << " overlaps";
        level.model.Place(piece, placed[i].cells.front());
    }
}

// Every way of covering the free cells exactly with some of the pieces from `first` on, each
// used once where the board model lets it go: the sets of pieces used.
void Covers(BoardModel& model, int first, std::vector<int>& used, std::vector<std::vector<int>>& out) {
    if (model.IsCleared()) {
        out.push_back(used);
        return;
    }
    // The first free cell in board order must be covered by one of the pieces left.
    Point target;
    for (const BoardModel::Cell& c : model.BoardCells())
        if (c.index < 0) {
            target = c.point;
            break;
        }
    for (int i = first; i < model.PieceCount(); ++i) {
        if (std::find(used.begin(), used.end(), i) != used.end()) continue;
        const auto& cells = model.PieceAt(i).cells;
        for (Point cell : cells) {
            // The anchor that puts this cell of the piece on the target.
            Point anchor = zellora::Hex::Translate(cells.front(), cell, target);
            if (!model.Fits(i, anchor)) continue;
            model.Place(i, anchor);
            used.push_back(i);
            Covers(model, first, used, out);
            used.pop_back();
            model.Lift(i);
        }
    }
}

// The tutorial as the game builds it, every page of it drawn.
class TutorialPictureTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        SkipTutorials();
        for (zellora::PopupHandler* p : Popups().Handlers())
            if (auto* tutorial = dynamic_cast<zellora::TutorialPopup*>(p)) popup = tutorial;
        ASSERT_NE(popup, nullptr);
    }
    eng::Transform* Group(int page, const char* name) {
        eng::Transform* group = popup->page.at(static_cast<size_t>(page))->GetTransform()->Find(name);
        EXPECT_NE(group, nullptr) << "page " << page << " draws no " << name;
        return group;
    }
    // The hexagons of a group named "Cell": where they are drawn and how.
    static std::vector<eng::Image*> Cells(eng::Transform* group) {
        std::vector<eng::Image*> out;
        if (!group) return out;
        for (eng::Transform* child : group->Children())
            if (child->GetGameObject()->Name() == "Cell")
                out.push_back(child->GetGameObject()->GetComponent<eng::Image>());
        return out;
    }
    static eng::Vector2 At(eng::Image* cell) {
        eng::Vector3 p = cell->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }
    // Whether the drawn cells are `cells` on the lattice, in order, wherever the group lies.
    static ::testing::AssertionResult DrawnAs(eng::Transform* group, const std::vector<Point>& cells) {
        std::vector<eng::Image*> drawn = Cells(group);
        if (drawn.size() != cells.size())
            return ::testing::AssertionFailure() << drawn.size() << " cells drawn for " << cells.size();
        eng::Vector2 size = drawn[0]->GetRectTransform()->SizeDelta();
        auto lift = [](Point p) { return zellora::Hex::Parity(p.x) == 1 ? 0.5f : 0.0f; };
        for (size_t k = 1; k < cells.size(); ++k) {
            float dx = 0.75f * static_cast<float>(cells[k].x - cells[0].x) * size.x;
            float dy =
                (static_cast<float>(cells[k].y - cells[0].y) + lift(cells[k]) - lift(cells[0])) * size.y;
            eng::Vector2 d = At(drawn[k]) - At(drawn[0]);
            if (std::abs(d.x - dx) > 0.5f || std::abs(d.y - dy) > 0.5f)
                return ::testing::AssertionFailure()
                       << "cell " << k << " is drawn at " << d.x << "," << d.y
                       << " from the first, the lattice puts it at " << dx << "," << dy;
        }
        return ::testing::AssertionSuccess();
    }
    zellora::TutorialPopup* popup = nullptr;
};

TEST_F(TutorialPictureTest, TheHeldPiecesShadowIsItsOwnShapeOnFreeCellsWhereItWouldSnap) {
    const pictures::Drag& d = pictures::DragPicture();
    PictureLevel level;
    ASSERT_NO_FATAL_FAILURE(Load(level, d.width, d.height, d.board, d.placed, {d.held}));
    int held = level.firstOffBoard;
    EXPECT_TRUE(level.model.Fits(held, d.drop)) << "the shadow lies on covered cells or off the board";
    // The held piece floats where a release would land it on its shadow.
    zellora::Hex::Centre drop = level.model.Board().CentreOf(d.drop);
    std::optional<Point> snap = level.model.Snap(held, drop.x + d.liftX, drop.y + d.liftY * kRow);
    ASSERT_TRUE(snap.has_value()) << "the held piece is too far from the board to snap";
    EXPECT_EQ(CellSet({*snap}), CellSet({d.drop}));

    // Drawn: the shadow on those board cells, in the held piece's colour half seen; the held piece
    // the same cells moved as one, outlined.
    std::vector<Point> landing = pictures::MovedTo(d.held, d.drop);
    std::vector<eng::Image*> shadow = Cells(Group(0, "Shadow")), heldCells = Cells(Group(0, "Held"));
    EXPECT_TRUE(DrawnAs(Group(0, "Shadow"), landing));
    EXPECT_TRUE(DrawnAs(Group(0, "Held"), landing));
    std::vector<eng::Image*> board = Cells(Group(0, "Board"));
    ASSERT_EQ(board.size(), d.board.size());
    for (size_t k = 0; k < shadow.size(); ++k) {
        EXPECT_EQ(shadow[k]->sprite.Name(), art::BlockSpriteName(d.held.color));
        EXPECT_NEAR(shadow[k]->color.a, 150.0f / 255.0f, 1e-3f);
        EXPECT_EQ(heldCells[k]->sprite.Name(), art::BlockSpriteName(d.held.color));
        EXPECT_NEAR(heldCells[k]->color.a, 1.0f, 1e-3f);
        // Each shadow cell sits on the board cell it stands for.
        size_t at = static_cast<size_t>(
            std::find_if(d.board.begin(), d.board.end(), [&](Point p) { return p == landing[k]; }) -
            d.board.begin());
        ASSERT_LT(at, board.size());
        eng::Vector2 gap = At(shadow[k]) - At(board[at]);
        EXPECT_LT(std::abs(gap.x) + std::abs(gap.y), 0.5f) << "shadow cell " << k;
    }
    eng::Transform* outlined = Group(0, "Held");
    int outlines = 0;
    for (eng::Transform* child : outlined->Children())
        outlines += child->GetGameObject()->Name() == "Outline";
    EXPECT_EQ(outlines, static_cast<int>(landing.size()));
    for (size_t i = 0; i < d.placed.size(); ++i)
        EXPECT_TRUE(DrawnAs(Group(0, ("Placed" + std::to_string(i)).c_str()), d.placed[i].cells));
}

TEST_F(TutorialPictureTest, TheDecoysBoardIsFilledByTheTwoTrayPiecesAndByNoFillingWithTheDecoy) {
    const pictures::Decoys& d = pictures::DecoysPicture();
    std::vector<pictures::Piece> tray = d.fillers;
    tray.push_back(d.decoy);
    PictureLevel level;
    ASSERT_NO_FATAL_FAILURE(Load(level, d.width, d.height, d.board, d.placed, tray));
    std::vector<int> used;
    std::vector<std::vector<int>> covers;
    Covers(level.model, level.firstOffBoard, used, covers);
    ASSERT_FALSE(covers.empty()) << "the tray pieces cannot fill the board";
    std::set<int> fillers;
    for (size_t i = 0; i < d.fillers.size(); ++i) fillers.insert(level.firstOffBoard + static_cast<int>(i));
    for (const std::vector<int>& cover : covers)
        EXPECT_EQ(std::set<int>(cover.begin(), cover.end()), fillers)
            << "a filling without both pieces or with the decoy";
    for (size_t i = 0; i < d.fillers.size(); ++i)
        EXPECT_TRUE(DrawnAs(Group(2, ("Tray" + std::to_string(i)).c_str()), d.fillers[i].cells));
    EXPECT_TRUE(DrawnAs(Group(2, "Decoy"), d.decoy.cells));
    // The game draws a decoy as any other piece: in its own colour, fully seen.
    for (eng::Image* cell : Cells(Group(2, "Decoy"))) EXPECT_NEAR(cell->color.a, 1.0f, 1e-3f);
    for (size_t i = 0; i < d.placed.size(); ++i)
        EXPECT_TRUE(DrawnAs(Group(2, ("Placed" + std::to_string(i)).c_str()), d.placed[i].cells));
}

// +1 when the arrow of the sprite runs counter-clockwise on screen, -1 when clockwise, read from
// its pixels: the ring's gap, and the arrow head standing out of the ring at one end of it.
int ArrowSense(const char* sprite) {
    const media::Atlas& atlas = Atlas();
    media::Image img = atlas.Extract(atlas.Find(sprite));
    float cx = static_cast<float>(img.Width()) * 0.5f, cy = static_cast<float>(img.Height()) * 0.5f;
    const float radius = static_cast<float>(img.Width()) * 17.0f / 64.0f;
    auto opaque = [&](float x, float y) {
        int px = static_cast<int>(x), py = static_cast<int>(y);
        return px >= 0 && py >= 0 && px < img.Width() && py < img.Height() && img.At(px, py).a > 128;
    };
    // Screen angles (y up) in degrees along the ring; the gap is the longest run without ink.
    const float kPi = 3.14159265f;
    std::vector<bool> ink(360);
    for (int a = 0; a < 360; ++a) {
        float r = static_cast<float>(a) * kPi / 180;
        ink[static_cast<size_t>(a)] = opaque(cx + radius * std::cos(r), cy - radius * std::sin(r));
    }
    int bestStart = -1, bestLength = 0;
    for (int start = 0; start < 360; ++start) {
        if (ink[static_cast<size_t>(start)] || !ink[static_cast<size_t>((start + 359) % 360)]) continue;
        int length = 0;
        while (length < 360 && !ink[static_cast<size_t>((start + length) % 360)]) ++length;
        if (length > bestLength) {
            bestLength = length;
            bestStart = start;
        }
    }
    if (bestStart < 0) return 0;
    // The head: ink well outside the ring.
    float sx = 0, sy = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = cy - (static_cast<float>(y) + 0.5f);
            if (img.At(x, y).a > 128 && std::hypot(dx, dy) > radius * 1.35f) {
                sx += dx;
                sy += dy;
            }
        }
    float head = std::atan2(sy, sx) * 180 / kPi;
    auto apart = [](float a, float b) {
        float d = std::fmod(std::abs(a - b), 360.0f);
        return std::min(d, 360 - d);
    };
    float gapStart = static_cast<float>(bestStart), gapEnd = static_cast<float>(bestStart + bestLength);
    // The head at the gap's counter-clockwise end moves the arrow on clockwise into the gap.
    return apart(head, gapEnd) < apart(head, gapStart) ? -1 : 1;
}

TEST_F(TutorialPictureTest, TheTurnPageShowsTheTapsTurnAndAnArrowRunningTheSameWay) {
    // The game's own tap on a tray piece of a Rotate level: what the board model and the screen do.
    Play(First(zellora::PlayMode::Rotate), 0);
    zellora::PuzzleCtrl& ctrl = Ctrl();
    int piece = -1, turnsBefore = 0;
    std::vector<eng::Vector3> before, after;
    for (int i = 0; i < ctrl.Model().PieceCount() && piece < 0; ++i) {
        zellora::BlockRootObj* root = ctrl.Piece(zellora::BlockRootType::Root, i);
        if (root->blocks.size() < 2) continue;
        before.clear();
        for (zellora::BlockObj* cell : root->blocks) before.push_back(cell->GetTransform()->Position());
        turnsBefore = ctrl.Model().PieceAt(i).turns;
        eng::Vector3 at = scene.camera->WorldToScreenPoint(before.back());
        driver->TapAt({at.x, at.y});
        Settle(0.3);
        if (ctrl.Model().PieceAt(i).turns == turnsBefore) continue;
        piece = i;
        for (zellora::BlockObj* cell : root->blocks) after.push_back(cell->GetTransform()->Position());
    }
    ASSERT_GE(piece, 0) << "no tap turned a piece";
    int tapTurns = ((ctrl.Model().PieceAt(piece).turns - turnsBefore) % 6 + 6) % 6;
    // On screen, as the camera sees the world (y up): the angle between the same two cells.
    float sine = 0;
    for (size_t k = 1; k < before.size(); ++k) {
        eng::Vector3 u = before[k] - before[0], v = after[k] - after[0];
        sine += (u.x * v.y - u.y * v.x) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
    }
    int screenSense = sine > 0 ? 1 : -1;
    EXPECT_EQ(tapTurns == 1   ? 1
              : tapTurns == 5 ? -1
                              : 0,
              screenSense)
        << "the model's turn and the screen's disagree: " << tapTurns;

    const pictures::Turn& turn = pictures::TurnPicture();
    EXPECT_EQ(((turn.turnsPerTap % 6) + 6) % 6, tapTurns);
    // The page's second piece is the first turned as the board model turns a piece it holds.
    zellora::Puzzle one;
    one.width = 6;
    one.height = 6;
    GridShape grid(6, 6, 1.0f, kRow);
    zellora::ByteArray cells;
    for (Point p : pictures::MovedTo(turn.before, {2, 2}))
        cells.push_back(static_cast<uint8_t>(grid.PuzzleToIndex(p)));
    one.blocks.push_back(cells);
    one.index.push_back(0);
    BoardModel model;
    model.Load(one, grid);
    model.Turn(0, tapTurns);
    EXPECT_TRUE(DrawnAs(Group(3, "Before"), turn.before.cells));
    EXPECT_TRUE(DrawnAs(Group(3, "After"), model.PieceAt(0).cells));
    // And the arrow between them runs the way the tap turns.
    eng::Transform* arrow = popup->page[3]->GetTransform()->Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    auto* image = arrow->GetGameObject()->GetComponent<eng::Image>();
    eng::Vector3 scale = arrow->LossyScale();
    int arrowSense = ArrowSense(std::string(image->sprite.Name()).c_str()) * (scale.x * scale.y < 0 ? -1 : 1);
    EXPECT_EQ(arrowSense, screenSense) << "the arrow turns the other way";
}

}  // namespace
}  // namespace screentest
