#pragma once

// Local dates and times of day. No field is checked when it is set. A default-constructed value is the present.
//
//     DorvDate().format("%d.%m.%Y %H:%M:%S")

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorv::util {

inline constexpr std::int32_t MILLISECONDS_PER_DAY = 86'400'000;

/// A time of day. In calculations an hour from 24 on, and a minute or second from 60 on, count as 0.
class SimpleTime {
public:
    SimpleTime();
    SimpleTime(int hour, int minute, int second, int milliseconds);

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMilliseconds() const { return milliseconds_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMilliseconds(int milliseconds) { milliseconds_ = milliseconds; }
    void setToNow();

    static std::int64_t toSeconds(int hour, int minute, int second);
    static std::int64_t toMilliseconds(int hour, int minute, int second, int milliseconds);
    /// All four parts are 0 for a value outside the day.
    static void splitMilliseconds(std::int64_t ofDay, int& hour, int& minute, int& second, int& milliseconds);
    std::int64_t getSecondsOfDay() const;
    std::int64_t getMillisecondsOfDay() const;
    void setFromSeconds(std::int64_t ofDay);
    /// Returns the new millisecond field.
    int setFromMilliseconds(std::int64_t ofDay);

    /// Both wrap around midnight and return the days carried over, negative for days borrowed.
    int addTime(int hour, int minute, int second, int milliseconds);
    int subtractTime(int hour, int minute, int second, int milliseconds);
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }
    bool operator==(const SimpleTime& other) const;
    std::weak_ordering operator<=>(const SimpleTime& other) const;

    std::string getHourString() const;         ///< %H  "13"
    std::string getHour12String() const;       ///< %I  "01"
    std::string getMinuteString() const;       ///< %M  "05"
    std::string getSecondString() const;       ///< %S  "09"
    std::string getMillisecondString() const;  ///< %X  "007"
    std::string getAmPm() const;               ///< %p  "pm"
    std::string getHourMinuteString() const;   ///< %R  "13:05"
    std::string getTimeString() const;         ///< %T  "13:05:09"
    std::string get12HourString() const;       ///< %r  "01:05:09 pm"
    std::string toString() const { return getTimeString(); }
    /// Replaces the placeholders listed above.
    std::string format(std::string_view pattern) const;
    /// Reads "13:05:09". Throws as `toInt` does, and then changes nothing.
    void parse(std::string_view text);

private:
    int moveBy(std::int64_t milliseconds);

    int hour_;
    int minute_;
    int second_;
    int milliseconds_;
};

/// A date of the Gregorian calendar. Day number 1 is 1 January of the year 1.
class SimpleDate {
public:
    SimpleDate();
    SimpleDate(int year, int month, int day);

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToToday();

    static std::int64_t toDayNumber(int year, int month, int day);
    static std::int64_t toDateMilliseconds(int year, int month, int day);
    std::int64_t getDayNumber() const;
    std::int64_t getDateMilliseconds() const;
    int getDayOfYear() const;
    void setFromMilliseconds(std::int64_t milliseconds);

    void addDays(std::int64_t days);
    void subtractDays(std::int64_t days);
    /// The parts are a day number written as a date, not a calendar offset: (1, 1, 5) is five days.
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);
    SimpleDate& operator+=(std::int64_t days);
    SimpleDate& operator-=(std::int64_t days);
    SimpleDate& operator+=(const SimpleDate& other) { return *this += other.getDayNumber(); }
    SimpleDate& operator-=(const SimpleDate& other) { return *this -= other.getDayNumber(); }
    SimpleDate operator+(std::int64_t days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(std::int64_t days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }
    bool operator==(const SimpleDate& other) const;
    std::weak_ordering operator<=>(const SimpleDate& other) const;

    std::string getYearString() const;       ///< %Y  "2015"
    std::string getCenturyString() const;    ///< %C  "20"
    std::string getShortYearString() const;  ///< %y  "15"
    std::string getMonthString() const;      ///< %m  "03"
    std::string getDayString() const;        ///< %d  "05"
    std::string getDayUnpadded() const;      ///< %e  "5"
    std::string getShortDateString() const;  ///< %D  "05.03.15"
    std::string getDateString() const;       ///< %F  "05.03.2015"
    std::string toString() const { return getDateString(); }
    /// Replaces the placeholders listed above.
    std::string format(std::string_view pattern) const;
    /// Reads "05.03.2015". Throws as `toInt` does, and then changes nothing.
    void parse(std::string_view text);

private:
    void setFromDayNumber(std::int64_t dayNumber);

    int year_;
    int month_;
    int day_;
};

struct TimeDifference {
    bool positive = false;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

/// A date with a time of day.
class DorvDate : public SimpleDate, public SimpleTime {
public:
    DorvDate();
    DorvDate(const SimpleDate& date, const SimpleTime& time);
    explicit DorvDate(std::string_view text);

    void setToNow();
    std::int64_t getTotalMilliseconds() const;

    using SimpleDate::add;
    using SimpleDate::subtract;
    void add(int year, int month, int day, int hour, int minute, int second, int milliseconds);
    void subtract(int year, int month, int day, int hour, int minute, int second, int milliseconds);
    DorvDate& operator+=(std::int64_t days);
    DorvDate& operator-=(std::int64_t days);
    DorvDate operator+(std::int64_t days) const { return DorvDate(*this) += days; }
    DorvDate operator-(std::int64_t days) const { return DorvDate(*this) -= days; }
    /// Positive when this moment is the later one. Throws boost::numeric::positive_overflow beyond 2^31 days.
    TimeDifference difference(const DorvDate& other) const;
    bool operator==(const DorvDate& other) const;
    std::weak_ordering operator<=>(const DorvDate& other) const;

    std::string toString() const;  ///< %c  "05.03.2015 13:05:09"
    /// Replaces %c and the placeholders of dates and times.
    std::string format(std::string_view pattern) const;
    /// Reads "05.03.2015 13:05:09", or a date alone as its midnight. Throws as `toInt` does.
    void parse(std::string_view text);
};

/// Reads a timestamp such as "20150216134500" as far as it goes; the remaining fields become 0.
/// False only for a blank text. Callers rely on "abc" giving true: the formal check reports such a date.
bool parseDorvDate(std::string_view text, DorvDate& date);

/// A year's last two digits, read between blanks as the period check reads it: " 2015 " gives "15". The period comes
/// from the declaration unchecked, so a shorter text gives what stands from its third character on, if anything.
std::string withoutCentury(std::string_view year);

}  // namespace dorv::util
