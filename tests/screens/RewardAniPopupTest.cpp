#include <any>
#include <sstream>

#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persistence/WalletManager.h"
#include "screens/RewardAniPopup.h"

namespace screentest {
namespace {

using zellora::RewardAniPopup;
using zellora::RewardIcon;

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
eng::Rect WorldRect(eng::Transform* t) {
    return static_cast<eng::RectTransform*>(t)->WorldRect();
}

class RewardTest : public GameTest {
protected:
    // The reward popup over the main page, opened as the calendar opens it: the amount already
    // in the wallet.
    RewardAniPopup& OpenWith(int before, int amount) {
        auto& wallet = zellora::WalletManager::Instance();
        wallet.Use("hint", wallet.GetItemCount("hint"));
        wallet.Gain("hint", before + amount);
        Popups().ShowPopup("RewardAniPopup", RewardAniPopup::MakeParam({"hint"}, {amount}));
        return *scene.director->GetGameObject()->GetScene().FindObjectOfType<RewardAniPopup>();
    }
    // The flying icon's image while it is drawn (scaled above zero), else null.
    static eng::Transform* FlyingIcon(RewardAniPopup& popup) {
        for (eng::Transform* child : popup.form->Children()) {
            auto* icon = child->GetGameObject()->GetComponent<RewardIcon>();
            if (!icon || !child->GetGameObject()->ActiveInHierarchy()) continue;
            if (icon->icon->GetTransform()->LocalScale().x > 0.01f) return icon->icon->GetTransform();
        }
        return nullptr;
    }
};

TEST_F(RewardTest, TheCounterShowsTheOldCountUncoveredThenTheNewOneUntilThePanelHasSlidAway) {
    struct Case {
        int before, amount;
    };
    for (Case c : {Case{3, 2}, Case{0, 4}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        Start();
        SkipTutorials();
        RewardAniPopup& popup = OpenWith(c.before, c.amount);
        const std::string oldCount = std::to_string(c.before), newCount = std::to_string(c.before + c.amount);
        eng::GameObject* counter = popup.items[0];
        eng::Text* count = popup.itemCounts[0];
        std::ostringstream covered;
        const int fps = 60;
        // Frame by frame through the flight, the burst and the slide-out (0.25 s from 2.5 s).
        for (int frame = 1; frame <= 3 * fps; ++frame) {
            driver->Frames(1);
            double t = static_cast<double>(frame) / fps;
            bool shown = counter->ActiveInHierarchy();
            // A frame of slack at each step: the waits end on the frame that passes them.
            if (t < 0.98) {
                EXPECT_FALSE(shown) << "the counter appears as the flight starts; t = " << t;
            }
            if (t > 1.02 && t < 2.74) {
                EXPECT_TRUE(shown) << "t = " << t;
                EXPECT_EQ(Popups().CurrentPopup(), &popup) << "t = " << t;
            }
            if (!shown) continue;
            if (t > 1.02 && t < 1.98) {
                EXPECT_EQ(count->text, oldCount) << "t = " << t;
            } else if (t > 2.02 && t < 2.74) {
                EXPECT_EQ(count->text, newCount) << "t = " << t;
            }
            eng::Rect text = WorldRect(count->GetTransform());
            // While the panel is still (the slide-out moves it, with the counter on it).
            if (t < 2.5) {
                EXPECT_TRUE(Inside(text, WorldRect(popup.form))) << "the count lies off the panel; t = " << t;
            }
            if (eng::Transform* icon = FlyingIcon(popup); icon && Overlap(WorldRect(icon), text))
                covered << " " << t;
        }
        EXPECT_EQ(covered.str(), "") << "the icon covers the count at these times";
        EXPECT_FALSE(counter->ActiveInHierarchy());
        EXPECT_EQ(Popup(), "none");
    }
}

}  // namespace
}  // namespace screentest
