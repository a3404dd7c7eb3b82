/*
 * Clock times, calendar dates and their combination are checked through arithmetic, formatting and
 * parsing. A time wraps within one day and returns the days it crossed, and a combined date adds
 * that carry to its day number. Many tests change one object step by step, so each expectation
 * builds on the result before it.
 */
#include "util/date_time.h"

#include <climits>
#include <ctime>
#include <typeinfo>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

namespace dorv::util {
namespace {

// The return value is the number of days crossed. INT_MAX milliseconds are 24 days and
// 20:31:23.647; added to 23:30 that gives 20:01:23.647 and a carry of 25.
TEST(SimpleTime, WrapsAroundMidnight) {
    SimpleTime time(23, 30, 0, 0);
    EXPECT_EQ(time.addTime(1, 0, 0, 0), 1);
    EXPECT_EQ(time.toString(), "00:30:00");
    EXPECT_EQ(time.addTime(-1, 0, 0, 0), -1);
    EXPECT_EQ(time.toString(), "23:30:00");
    EXPECT_EQ(time.addTime(0, 0, 0, INT_MAX), 25);
    EXPECT_EQ(time.format("%T.%X"), "20:01:23.647");
    EXPECT_EQ(time.subtractTime(21, 1, 23, 647), -1);
    EXPECT_EQ(time.format("%T.%X"), "23:00:00.000");
    EXPECT_EQ(time + SimpleTime(2, 0, 0, 0) - SimpleTime(0, 0, 0, 1), SimpleTime(0, 59, 59, 999));
}

// Each part out of range becomes 0 by itself. A millisecond count beyond one day is not wrapped
// either: a day plus one second gives 00:00:00, not 00:00:01.
TEST(SimpleTime, CountsWhatIsOutOfRangeAsZero) {
    SimpleTime time(24, 60, 60, 0);
    EXPECT_EQ(time, SimpleTime(0, 0, 0, 0));
    time.setFromSeconds(3661);
    EXPECT_EQ(time.toString(), "01:01:01");
    time.setFromMilliseconds(MILLISECONDS_PER_DAY + 1000);
    EXPECT_EQ(time.toString(), "00:00:00");
}

// Hours 0 and 12 both show as 12 and differ only in am and pm.
TEST(SimpleTime, WritesTheTwelveHourClock) {
    const std::pair<int, const char*> cases[] = {
        {0, "12:30:00 am"}, {11, "11:30:00 am"}, {12, "12:30:00 pm"}, {13, "01:30:00 pm"}};
    for (const auto& [hour, expected] : cases) {
        EXPECT_EQ(SimpleTime(hour, 30, 0, 0).format("%r"), expected);
    }
}

// In 2016, 1 March is day 31 + 29 + 1 = 61. 1900 has no 29 February because it is divisible by 100
// but not by 400.
TEST(SimpleDate, KnowsLeapYears) {
    EXPECT_EQ(SimpleDate(1, 1, 1).getDayNumber(), 1);
    EXPECT_EQ(SimpleDate(2015, 12, 31).getDayNumber(), 735963);
    EXPECT_EQ(SimpleDate(2016, 3, 1).getDayOfYear(), 61);
    const std::pair<int, const char*> cases[] = {
        {2016, "29.02."}, {2015, "01.03."}, {1900, "01.03."}, {2000, "29.02."}};
    for (const auto& [year, expected] : cases) {
        EXPECT_EQ((SimpleDate(year, 2, 28) + 1).format("%d.%m."), expected) << year;
    }
}

TEST(SimpleDate, InvertsEveryDayNumber) {
    SimpleDate date(0, 0, 0);
    for (std::int64_t day = -200'000; day < 900'000; ++day) {
        date.setFromMilliseconds(day * MILLISECONDS_PER_DAY);
        // For day numbers up to 0 just the lower bound of the day is demanded. FAIL leaves the
        // test at the first mismatch, which spares up to a million messages.
        if (date.getDayNumber() != day || date.getDay() < 1 || (day > 0 && date.getDay() > 31)) {
            FAIL() << day << " gives " << date.toString();
        }
    }
    // A difference of dates is itself a date; day number 0 is the day before 01.01.0001.
    EXPECT_EQ((date - date).toString(), "31.12.0000");
}

// %D and %F use German order, unlike strftime, %X gives milliseconds, and an unknown placeholder
// such as %q stays as it is.
TEST(DorvDate, FillsInEveryPlaceholder) {
    const DorvDate date(SimpleDate(2015, 3, 5), SimpleTime(20, 5, 9, 7));
    EXPECT_EQ(date.format("%C %d %D %e %F %m %y %Y"), "20 05 05.03.15 5 05.03.2015 03 15 2015");
    EXPECT_EQ(date.format("%H %I %M %p %R %S %T %X"), "20 08 05 pm 20:05 09 20:05:09 007");
    EXPECT_EQ(date.format("%c %q"), "05.03.2015 20:05:09 %q");
}

// Single digits are accepted, but a time needs its seconds. A failed parse leaves the old value in
// place, and a missing time means midnight.
TEST(DorvDate, ReadsGermanTexts) {
    DorvDate date("16.2.2016 5:07:09");
    for (const char* text : {"2016-02-16", "17.02.2016 13:45"}) {
        EXPECT_THROW(date.parse(text), std::bad_cast) << text;
    }
    EXPECT_EQ(date.toString(), "16.02.2016 05:07:09");
    EXPECT_EQ(DorvDate("16.02.2016").toString(), "16.02.2016 00:00:00");
}

// Fields that the text does not reach become 0, and even "abc" counts as read. Only the blank text
// is refused, and it keeps the date from the last case.
TEST(DorvDate, ReadsTimestampsAsFarAsTheyGo) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "00.00.0000 00:00:00"}, {"2015", "00.00.2015 00:00:00"}, {"20150216134501", "16.02.2015 13:45:01"}};
    DorvDate date;
    for (const auto& [text, expected] : cases) {
        EXPECT_TRUE(parseDorvDate(text, date));
        EXPECT_EQ(date.toString(), expected);
    }
    EXPECT_FALSE(parseDorvDate(" ", date));
    EXPECT_EQ(date.getYear(), 2015);
}

TEST(DorvDate, CarriesTheTimeIntoTheDate) {
    const DorvDate start("31.12.2015 23:00:00");
    DorvDate date = start;
    // The first three arguments act as a date and count by day number: year 1, month 1, day 2 is a
    // shift of two days, not of a year and a month. With 2:03:04 added to 23:00 the clock passes
    // midnight, giving 3 January.
    date.add(1, 1, 2, 2, 3, 4, 5);
    EXPECT_EQ(date.toString(), "03.01.2016 01:03:04");

    const auto [positive, days, hours, minutes, seconds, milliseconds] = start.difference(date);
    EXPECT_EQ(std::tuple(positive, days, hours, minutes, seconds, milliseconds), std::tuple(false, 2, 2, 3, 4, 5));
    EXPECT_TRUE(date.difference(start).positive);
    EXPECT_FALSE(start.difference(start).positive);
    // This lies more than 3.6 billion days ahead, which a 32-bit int cannot hold.
    EXPECT_THROW(DorvDate("1.1.9999999").difference(start), boost::numeric::positive_overflow);

    date.subtract(1, 1, 2, 2, 3, 4, 5);
    EXPECT_TRUE(date == start);
}

TEST(DorvDate, StartsAsThePresent) {
    const DorvDate now;
    // std::tm counts months from 0 and years from 1900, and -1 lets mktime work out summer time
    // itself. The tolerance is one hour plus a minute.
    std::tm local{.tm_sec = now.getSecond(),
                  .tm_min = now.getMinute(),
                  .tm_hour = now.getHour(),
                  .tm_mday = now.getDay(),
                  .tm_mon = now.getMonth() - 1,
                  .tm_year = now.getYear() - 1900,
                  .tm_isdst = -1};
    // The hour that repeats in autumn is ambiguous.
    EXPECT_NEAR(std::difftime(std::time(nullptr), std::mktime(&local)), 0, 3660);
}

}  // namespace
}  // namespace dorv::util
