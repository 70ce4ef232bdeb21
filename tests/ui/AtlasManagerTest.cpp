/*
 * Checks the lookup of sprites by name in a list of atlases, and the measuring of the screen. The
 * two atlases of AtlasTest share the name "blue_btn" but give it different sizes, so a result
 * tells which atlas it came from. ScreenSize keeps its measurement in static state, so the test
 * that measures resets it before and after.
 */
#include "ui/AtlasManager.h"

#include "UiFixture.h"
#include "engine/Physics.h"
#include "ui/ScreenSize.h"

using zellora::AtlasManager;
using zellora::ScreenSize;

namespace {
// Each sprite is a square of the given size.
media::Atlas MakeAtlas(std::initializer_list<std::pair<const char*, int>> sprites) {
    media::Atlas::Builder b;
    for (auto [name, size] : sprites) b.Add(name, media::Image(size, size));
    return b.Build();
}

class AtlasTest : public uitest::UiTest {
protected:
    AtlasTest() {
        manager = eng::GameObject::Create("AtlasManager")->AddComponent<AtlasManager>();
        // The manager holds only pointers, so the atlases are members of the fixture. Their
        // initialisers run before this body although they stand below it.
        manager->atlases = {&first, &second};
    }
    media::Atlas first = MakeAtlas({{"gray_btn", 8}, {"blue_btn", 4}});
    media::Atlas second = MakeAtlas({{"blue_btn", 6}, {"indicate_on", 2}});
    AtlasManager* manager = nullptr;
};

using ScreenTest = uitest::UiTest;
constexpr const char* kNotFound = "<color=red> Not Found SpriteName : yellow_btn</color>";
}  // namespace

TEST_F(AtlasTest, AtlasesAreSearchedInOrderAndHitsAreCached) {
    EXPECT_EQ(AtlasManager::Instance(), manager);
    eng::Sprite blue = manager->GetSprite("blue_btn");
    ASSERT_TRUE(blue.Valid());
    EXPECT_EQ(blue.atlas, &first);
    EXPECT_EQ(blue.PixelSize().x, 4);
    EXPECT_EQ(manager->GetSprite("indicate_on").atlas, &second);
    // Later requests come from the cache, not the atlases.
    manager->atlases.clear();
    // With the list empty, only the cache can still answer.
    EXPECT_EQ(manager->GetSprite("blue_btn"), blue);
    EXPECT_EQ(log.Count(eng::LogLevel::Info), 0);
}

TEST_F(AtlasTest, AMissingNameIsLoggedRedOnEveryRequestAndNotCached) {
    EXPECT_FALSE(manager->GetSprite("yellow_btn").Valid());
    EXPECT_FALSE(manager->GetSprite("yellow_btn").Valid());
    int lines = 0;
    // Each comparison adds 1 or 0, so this counts the exact message at info level.
    for (const eng::LogEntry& e : log.Entries())
        lines += e.level == eng::LogLevel::Info && e.text == kNotFound;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(manager->spriteCache.count("yellow_btn"), 0u);
    // Not an error: the line is a plain log line with colour tags.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(ScreenTest, ScreenSizeIsWhatTheCameraShowsMeasuredOnce) {
    ScreenSize::Reset();
    EXPECT_EQ(ScreenSize::GetScreenSize(), (eng::Vector2{0, 0}));
    // A measurement without a camera is not kept: the same call succeeds further down once a
    // camera exists.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no camera"));
    engine.RunFrames(1);
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 5;
    eng::Vector2 s = ScreenSize::GetScreenSize();
    // The height is twice orthographicSize, 2 * 5 = 10, and the width follows from the 540 by 960
    // screen: 5.625.
    EXPECT_NEAR(s.y, 10, 1e-4f);
    EXPECT_NEAR(s.x, 10 * 540.0f / 960.0f, 1e-4f);
    // A new measurement would give a height of 16; the old value has to stay.
    cam->GetComponent<eng::Camera>()->orthographicSize = 8;
    EXPECT_EQ(ScreenSize::GetScreenSize(), s);
    EXPECT_EQ(ScreenSize::BannerHeight, 0);
    ScreenSize::Reset();
}

TEST(ScreenSizeTest, TabletsHaveADiagonalOfSixAndAHalfInches) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
    };
    // The diagonals are about 6.44, 9.43, 6.496 and 7.08 inches, so the third case lies just under
    // the limit of 6.5. A dpi of 0 gives no size in inches and counts as no tablet.
    for (Case c : {Case{1080, 2340, 400, false}, Case{1600, 2560, 320, true}, Case{1040, 1800, 320, false},
                   Case{1200, 1920, 320, true}, Case{800, 1280, 0, false}}) {
        EXPECT_EQ(ScreenSize::IsTabletScreen(c.w, c.h, c.dpi), c.tablet)
            << c.w << "x" << c.h << " @" << c.dpi;
    }
    // Only the phone platform asks.
    EXPECT_FALSE(ScreenSize::IsTablet());
}
