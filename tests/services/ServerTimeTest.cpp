/*
 * Checks a clock component that takes the device time once, when it is added, and from then on
 * moves it forward by real time. StartAt sets the device clock and adds the component; After, from
 * the fixture, lets real time pass and runs one frame. The date therefore has to roll over by
 * itself, whatever the time scale, and a change of the device clock shows only in a component made
 * after it.
 */
#include "services/ServerTime.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/ServicesFixture.h"

using zellora::DateTime;
using zellora::DeviceClock;
using zellora::ServerTime;

class ServerTimeTest : public PlatformServicesTest {
protected:
    ServerTime* StartAt(const char* deviceTime) {
        // The device clock has to be set first: the component is ready as soon as AddComponent
        // returns, with no frame run in between.
        DeviceClock::Set(*DateTime::Parse(deviceTime));
        auto* o = engine.GetScene().CreateObject("ServerTime");
        return o->AddComponent<ServerTime>();
    }
};

TEST_F(ServerTimeTest, RealTimeCarriesTheDateOverMidnightAndMonthEnd) {
    ServerTime* clock = StartAt("2025-01-31 23:59:30");
    EXPECT_TRUE(clock->IsTimeLoaded);
    EXPECT_EQ(ServerTime::Instance(), clock);
    // -1 asks for the name of the clock's current month.
    EXPECT_EQ(clock->GetMonthName(-1), "JAN");
    EXPECT_EQ(clock->GetAllDays(), 31);

    // 23:59:30 plus 40 s is 00:00:10 on 1 February, so day, month and month length change in one
    // step; 2025 is not a leap year, hence 28.
    After(40);
    EXPECT_EQ(clock->GetYear(), 2025);
    EXPECT_EQ(clock->GetMonth(), 2);
    EXPECT_EQ(clock->GetDay(), 1);
    EXPECT_EQ(clock->GetMonthName(-1), "FEB");
    EXPECT_EQ(clock->GetAllDays(), 28);
}

TEST_F(ServerTimeTest, TheClockFollowsRealTimeNotGameTime) {
    ServerTime* clock = StartAt("2024-03-10 12:00:00");
    eng::Time::SetTimeScale(0);
    After(3600);
    // The scale is set through a static call, so it is put back and not left at 0 for later code.
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(clock->GetCurrentDateTime().ToString(), "2024-03-10 13:00:00");
}

TEST_F(ServerTimeTest, MovingTheDeviceClockShowsOnlyAfterARestart) {
    ServerTime* clock = StartAt("2024-03-10 12:00:00");
    DeviceClock::Set(*DateTime::Parse("2024-03-11 12:00:00"));
    After(1);
    EXPECT_EQ(clock->GetDay(), 10);

    eng::GameObject::Destroy(clock->GetGameObject());
    Frames();
    ServerTime* restarted = engine.GetScene().CreateObject("ServerTime")->AddComponent<ServerTime>();
    EXPECT_EQ(restarted->GetDay(), 11);
}

TEST_F(ServerTimeTest, DaysOfFebruaryFollowLeapYears) {
    EXPECT_EQ(StartAt("2024-02-10")->GetAllDays(), 29);
    EXPECT_EQ(StartAt("2023-02-10")->GetAllDays(), 28);
}

TEST_F(ServerTimeTest, EveryMonthHasItsNameAndOtherMonthsAreRefused) {
    ServerTime* clock = StartAt("2024-06-01");
    const char* names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(clock->GetMonthName(m), names[m - 1]);
    // The values just outside 1 to 12; -1 is not among them because it means the current month.
    for (int m : {0, 13}) {
        EXPECT_EQ(clock->GetMonthName(m), "");
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Month " + std::to_string(m) + " is NotValid"));
    }
}
