/*
 * Checks DateTime's calendar arithmetic and text forms without the engine. FromParts and Parse
 * give a result that is true on success and otherwise carries an error text, so it is dereferenced
 * directly only where the input is known to be valid.
 */
#include <gtest/gtest.h>

#include "services/DateTime.h"

using zellora::DateTime;

TEST(DateTime, PartsRoundTripAcrossTheCalendar) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // The rows cover both ends of the calendar, the seconds on either side of the start of 1970,
    // where a count from that moment changes sign, and the leap day of a century year.
    for (Case c :
         {Case{1, 1, 1, 0, 0, 0}, Case{1969, 12, 31, 23, 59, 59}, Case{1970, 1, 1, 0, 0, 0},
          Case{2000, 2, 29, 12, 30, 15}, Case{2024, 12, 31, 18, 0, 0}, Case{9999, 12, 31, 23, 59, 59}}) {
        auto t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_TRUE(t) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t->Year(), c.y);
        EXPECT_EQ(t->Month(), c.mo);
        EXPECT_EQ(t->Day(), c.d);
        EXPECT_EQ(t->Hour(), c.h);
        EXPECT_EQ(t->Minute(), c.mi);
        EXPECT_EQ(t->Second(), c.s);
    }
}

TEST(DateTime, BadPartsAndTextsAreRefusedWithTheReason) {
    struct Case {
        int y, mo, d, h, mi, s;
        const char* reason;
    };
    // Each row breaks a single part, and the error must name that part with its value. Hour 24 is
    // refused, not taken as the next midnight.
    for (Case c : {Case{2023, 2, 29, 0, 0, 0, "day 29"}, Case{2024, 13, 1, 0, 0, 0, "month 13"},
                   Case{2024, 4, 31, 0, 0, 0, "day 31"}, Case{0, 1, 1, 0, 0, 0, "year 0"},
                   Case{2024, 1, 1, 24, 0, 0, "time 24:0:0"}, Case{2024, 1, 1, 0, 60, 0, "time 0:60:0"}}) {
        auto made = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_FALSE(made);
        EXPECT_NE(made.Error().find(c.reason), std::string::npos) << made.Error();
    }
    // Parse is strict about shape: a one-digit month, a time without seconds, slashes, another
    // separator or trailing text is refused, as is a well-formed date that does not exist.
    for (const char* text : {"", "2024-1-31", "2024-01-31 23:59", "2024/01/31", "2024-02-30",
                             "2024-01-31X00:00:00", "2024-01-31 23:59:30 extra"}) {
        auto parsed = DateTime::Parse(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_NE(parsed.Error().find(text), std::string::npos) << parsed.Error();
    }
    auto parsed = DateTime::Parse("2024-01-31T23:59:30");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToString(), "2024-01-31 23:59:30");
    EXPECT_EQ(DateTime::Parse("2024-01-31")->ToIsoString(), "2024-01-31T00:00:00");
}

TEST(DateTime, AddingTimeCrossesDaysMonthsAndYears) {
    auto t = *DateTime::FromParts(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(t.AddSeconds(40).ToString(), "2024-01-01 00:00:10");
    // One day and half a second back is 23:59:29.5 on the 30th; ToString drops the fraction
    // instead of rounding it up to 30.
    EXPECT_EQ(t.AddSeconds(-86400.5).ToString(), "2023-12-30 23:59:29");
    // 31 days lead to January 31 and 29 more to February 29, as 2024 is a leap year.
    EXPECT_EQ(t.AddDays(60).ToString(), "2024-02-29 23:59:30");
    EXPECT_EQ(t.AddSeconds(0.25).Microsecond(), 250000);
    // The calendar's ends hold instead of wrapping round.
    EXPECT_EQ(t.AddSeconds(1e300).Year(), 9999);
    // Three million days are more than 8,000 years, well before year 1, so the result stops at the
    // first moment of the calendar and loses its time of day.
    EXPECT_EQ(t.AddDays(-3'000'000).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, DaysInMonthCountsLeapYears) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    // 1900 divides by 100 but not by 400, so it is no leap year, while 2000 is.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    // A month outside the year gives 0 days, not an error.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 0), 0);
}
