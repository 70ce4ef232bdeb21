// The colour-blind marks through the pause popup's switch: every piece cell on the board, in the
// tray and in the tutorials wears its colour's mark, the choice outlives a restart, and turning it
// off brings the plain cells back.
#include <fstream>

#include "GameFixture.h"
#include "art/GameArt.h"
#include "core/BlockObj.h"
#include "engine/ui/Image.h"
#include "persistence/DisplayOptions.h"
#include "screens/ColourMarks.h"

namespace screentest {
namespace {

using zellora::PlayMode;

class MarksTest : public GameTest {
protected:
    ~MarksTest() override { zellora::DisplayOptions::Unload(); }
    void Begin() {
        zellora::DisplayOptions::Unload();
        Start();
        SkipTutorials();
    }
    void ToggleFromPause() {
        ASSERT_TRUE(driver->Tap("Page/PlayPage/PauseButton")) << driver->LastError();
        Settle();
        ASSERT_EQ(Popup(), "PausePopup");
        ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/SymbolsSwitch")) << driver->LastError();
        Settle(0.3);
        ASSERT_TRUE(driver->Tap("Popup/PausePopup/Form/CloseButton")) << driver->LastError();
        Settle();
    }
    // Counts the piece cells of the scene (sprites and UI images) by whether they wear a mark;
    // every one must show its own colour, plain or marked.
    struct Count {
        int plain = 0, marked = 0;
    };
    Count Cells() {
        Count n;
        auto check = [&n](const eng::Sprite& sprite) {
            if (!sprite.Valid()) return;
            for (int i = 0; i < art::PieceColorCount; ++i) {
                if (sprite.Name() == art::BlockSpriteName(i)) ++n.plain;
                if (sprite.Name() == art::MarkedBlockSpriteName(i)) ++n.marked;
            }
        };
        std::function<void(eng::Transform*)> walk = [&](eng::Transform* t) {
            if (auto* image = t->GetGameObject()->GetComponent<eng::Image>()) check(image->sprite);
            if (auto* r = t->GetGameObject()->GetComponent<eng::SpriteRenderer>()) check(r->sprite);
            for (eng::Transform* child : t->Children()) walk(child);
        };
        for (eng::Transform* root : eng::Scene::Active()->Roots()) walk(root);
        return n;
    }
    // The colours of the level's tray pieces, as their cells show them.
    void ExpectPieces(bool marked) {
        for (int i = 0; i < Ctrl().Model().PieceCount(); ++i) {
            zellora::BlockRootObj* piece = Ctrl().Piece(zellora::BlockRootType::Root, i);
            ASSERT_TRUE(piece);
            for (zellora::BlockObj* cell : piece->blocks) {
                std::string want =
                    marked ? art::MarkedBlockSpriteName(cell->color) : art::BlockSpriteName(cell->color);
                EXPECT_EQ(cell->image->sprite.Name(), want) << "piece " << i;
            }
        }
    }
};

TEST_F(MarksTest, ThePauseSwitchMarksEveryPieceAndTheTutorialsAndIsKeptAcrossStarts) {
    Begin();
    EXPECT_FALSE(zellora::ColourMarks::On()) << "off by default";
    Play(First(PlayMode::Normal), 0);
    ExpectPieces(false);
    EXPECT_EQ(Cells().marked, 0);

    ToggleFromPause();
    EXPECT_TRUE(zellora::ColourMarks::On());
    ExpectPieces(true);
    Count on = Cells();
    EXPECT_EQ(on.plain, 0) << "the tutorials' pictures and the pools' spare cells too";
    EXPECT_GT(on.marked, 0);
    // A piece placed after the switch is marked as well, by the pointer as a player places it.
    ASSERT_EQ(zellora::GameSteps::SolveStep(*driver, Ctrl()).Error(), "");
    ExpectPieces(true);

    // A new start builds every cell marked.
    Begin();
    EXPECT_TRUE(zellora::ColourMarks::On());
    Play(First(PlayMode::Normal), 0);
    ExpectPieces(true);
    EXPECT_EQ(Cells().plain, 0);

    ToggleFromPause();
    EXPECT_FALSE(zellora::ColourMarks::On());
    ExpectPieces(false);
    EXPECT_EQ(Cells().marked, 0);
}

TEST_F(MarksTest, ADamagedOptionsFileStartsWithTheMarksOffAndIsKeptAside) {
    {
        std::ofstream bad(data.path + "/display-options.json");
        bad << "{\"colourMarks\": tru";
    }
    Begin();
    EXPECT_FALSE(zellora::ColourMarks::On());
    std::ifstream aside(data.path + "/display-options.json.bad");
    EXPECT_TRUE(aside.good()) << "the damaged file is kept for the player";
    zellora::ColourMarks::Set(true);
    zellora::DisplayOptions::Unload();
    EXPECT_TRUE(zellora::ColourMarks::On());
}

}  // namespace
}  // namespace screentest
