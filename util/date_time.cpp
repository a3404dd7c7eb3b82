#include "util/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include <boost/numeric/conversion/cast.hpp>

#include "util/convert.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace dorv::util {
namespace {

constexpr std::array<int, 13> DAYS_BEFORE_MONTH{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_PER_400_YEARS = 146'097;

bool isLeapYear(std::int64_t year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t years = year - 1;
    return years * 365 + years / 4 - years / 100 + years / 400;
}

int daysBeforeMonth(std::int64_t year, int month) {
    return DAYS_BEFORE_MONTH[std::clamp(month, 1, 13) - 1] + (month > 2 && isLeapYear(year) ? 1 : 0);
}

std::int64_t zeroFrom(int limit, int value) {
    return value < limit ? value : 0;
}

std::string padded(int number, std::size_t width) {
    return padNumber(toString(number), width);
}

/// Date and time come from one reading of the clock, so that they agree at midnight.
DorvDate now() {
    const auto moment = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    const auto milliseconds = moment.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {SimpleDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            SimpleTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(milliseconds))};
}

struct Placeholder {
    std::string_view name;
    std::string text;
};

std::string fillIn(std::string_view pattern, std::initializer_list<Placeholder> placeholders) {
    std::string result(pattern);
    for (const Placeholder& placeholder : placeholders) {
        result = replaceAll(result, placeholder.name, placeholder.text);
    }
    return result;
}

}  // namespace

// SimpleTime

SimpleTime::SimpleTime() : SimpleTime(now()) {}

SimpleTime::SimpleTime(int hour, int minute, int second, int milliseconds)
    : hour_(hour), minute_(minute), second_(second), milliseconds_(milliseconds) {}

void SimpleTime::setToNow() {
    *this = SimpleTime();
}

std::int64_t SimpleTime::toSeconds(int hour, int minute, int second) {
    return zeroFrom(24, hour) * 3600 + zeroFrom(60, minute) * 60 + zeroFrom(60, second);
}

std::int64_t SimpleTime::toMilliseconds(int hour, int minute, int second, int milliseconds) {
    return toSeconds(hour, minute, second) * 1000 + milliseconds;
}

void SimpleTime::splitMilliseconds(std::int64_t ofDay, int& hour, int& minute, int& second, int& milliseconds) {
    const int value = ofDay >= 0 && ofDay < MILLISECONDS_PER_DAY ? static_cast<int>(ofDay) : 0;
    hour = value / 3'600'000;
    minute = value / 60'000 % 60;
    second = value / 1000 % 60;
    milliseconds = value % 1000;
}

std::int64_t SimpleTime::getSecondsOfDay() const {
    return toSeconds(hour_, minute_, second_);
}

std::int64_t SimpleTime::getMillisecondsOfDay() const {
    return toMilliseconds(hour_, minute_, second_, milliseconds_);
}

void SimpleTime::setFromSeconds(std::int64_t ofDay) {
    setFromMilliseconds(ofDay * 1000);
}

int SimpleTime::setFromMilliseconds(std::int64_t ofDay) {
    splitMilliseconds(ofDay, hour_, minute_, second_, milliseconds_);
    return milliseconds_;
}

int SimpleTime::moveBy(std::int64_t milliseconds) {
    const std::chrono::milliseconds total(getMillisecondsOfDay() + milliseconds);
    const auto days = std::chrono::floor<std::chrono::days>(total);
    setFromMilliseconds((total - days).count());
    return static_cast<int>(days.count());
}

int SimpleTime::addTime(int hour, int minute, int second, int milliseconds) {
    return moveBy(toMilliseconds(hour, minute, second, milliseconds));
}

int SimpleTime::subtractTime(int hour, int minute, int second, int milliseconds) {
    return moveBy(-toMilliseconds(hour, minute, second, milliseconds));
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    moveBy(other.getMillisecondsOfDay());
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    moveBy(-other.getMillisecondsOfDay());
    return *this;
}

bool SimpleTime::operator==(const SimpleTime& other) const {
    return std::is_eq(*this <=> other);
}

std::weak_ordering SimpleTime::operator<=>(const SimpleTime& other) const {
    return getMillisecondsOfDay() <=> other.getMillisecondsOfDay();
}

std::string SimpleTime::getHourString() const {
    return padded(hour_, 2);
}

std::string SimpleTime::getHour12String() const {
    if (hour_ == 0) {
        return "12";
    }
    return padded(hour_ > 12 && hour_ < 24 ? hour_ - 12 : hour_, 2);
}

std::string SimpleTime::getMinuteString() const {
    return padded(minute_, 2);
}

std::string SimpleTime::getSecondString() const {
    return padded(second_, 2);
}

std::string SimpleTime::getMillisecondString() const {
    return padded(milliseconds_, 3);
}

std::string SimpleTime::getAmPm() const {
    return hour_ >= 0 && hour_ < 12 ? "am" : "pm";
}

std::string SimpleTime::getHourMinuteString() const {
    return getHourString() + ':' + getMinuteString();
}

std::string SimpleTime::getTimeString() const {
    return getHourMinuteString() + ':' + getSecondString();
}

std::string SimpleTime::get12HourString() const {
    return getHour12String() + ':' + getMinuteString() + ':' + getSecondString() + ' ' + getAmPm();
}

std::string SimpleTime::format(std::string_view pattern) const {
    return fillIn(pattern, {
                               {"%H", getHourString()},
                               {"%I", getHour12String()},
                               {"%M", getMinuteString()},
                               {"%p", getAmPm()},
                               {"%r", get12HourString()},
                               {"%R", getHourMinuteString()},
                               {"%S", getSecondString()},
                               {"%T", getTimeString()},
                               {"%X", getMillisecondString()},
                           });
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    const int second = toInt(cutLast(rest, ':'));
    const int minute = toInt(cutLast(rest, ':'));
    *this = SimpleTime(toInt(right(rest, 2)), minute, second, 0);
}

// SimpleDate

SimpleDate::SimpleDate() : SimpleDate(now()) {}

SimpleDate::SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

void SimpleDate::setToToday() {
    *this = SimpleDate();
}

std::int64_t SimpleDate::toDayNumber(int year, int month, int day) {
    return daysBeforeYear(year) + daysBeforeMonth(year, month) + day;
}

std::int64_t SimpleDate::toDateMilliseconds(int year, int month, int day) {
    return toDayNumber(year, month, day) * MILLISECONDS_PER_DAY;
}

std::int64_t SimpleDate::getDayNumber() const {
    return toDayNumber(year_, month_, day_);
}

std::int64_t SimpleDate::getDateMilliseconds() const {
    return toDateMilliseconds(year_, month_, day_);
}

int SimpleDate::getDayOfYear() const {
    return static_cast<int>(getDayNumber() - daysBeforeYear(year_));
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    setFromDayNumber(milliseconds / MILLISECONDS_PER_DAY);
}

void SimpleDate::setFromDayNumber(std::int64_t dayNumber) {
    // From an estimate that is never too early, back to the year that holds the day.
    std::int64_t year = dayNumber * 400 / DAYS_PER_400_YEARS + 2;
    while (daysBeforeYear(year) >= dayNumber) {
        --year;
    }
    const auto dayOfYear = static_cast<int>(dayNumber - daysBeforeYear(year));
    int month = 12;
    while (daysBeforeMonth(year, month) >= dayOfYear) {
        --month;
    }
    *this = SimpleDate(static_cast<int>(year), month, dayOfYear - daysBeforeMonth(year, month));
}

void SimpleDate::addDays(std::int64_t days) {
    setFromDayNumber(getDayNumber() + days);
}

void SimpleDate::subtractDays(std::int64_t days) {
    addDays(-days);
}

void SimpleDate::add(int year, int month, int day) {
    addDays(toDayNumber(year, month, day));
}

void SimpleDate::subtract(int year, int month, int day) {
    subtractDays(toDayNumber(year, month, day));
}

SimpleDate& SimpleDate::operator+=(std::int64_t days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(std::int64_t days) {
    subtractDays(days);
    return *this;
}

bool SimpleDate::operator==(const SimpleDate& other) const {
    return std::is_eq(*this <=> other);
}

std::weak_ordering SimpleDate::operator<=>(const SimpleDate& other) const {
    return getDayNumber() <=> other.getDayNumber();
}

std::string SimpleDate::getYearString() const {
    return padded(year_, 4);
}

std::string SimpleDate::getCenturyString() const {
    return padded(year_ / 100, 2);
}

std::string SimpleDate::getShortYearString() const {
    return padded(year_ % 100, 2);
}

std::string SimpleDate::getMonthString() const {
    return padded(month_, 2);
}

std::string SimpleDate::getDayString() const {
    return padded(day_, 2);
}

std::string SimpleDate::getDayUnpadded() const {
    return util::toString(day_);
}

std::string SimpleDate::getShortDateString() const {
    return getDayString() + '.' + getMonthString() + '.' + getShortYearString();
}

std::string SimpleDate::getDateString() const {
    return getDayString() + '.' + getMonthString() + '.' + getYearString();
}

std::string SimpleDate::format(std::string_view pattern) const {
    return fillIn(pattern, {
                               {"%C", getCenturyString()},
                               {"%d", getDayString()},
                               {"%D", getShortDateString()},
                               {"%e", getDayUnpadded()},
                               {"%F", getDateString()},
                               {"%m", getMonthString()},
                               {"%y", getShortYearString()},
                               {"%Y", getYearString()},
                           });
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    const int day = toInt(cutFirst(rest, '.'));
    const int month = toInt(cutFirst(rest, '.'));
    *this = SimpleDate(toInt(rest), month, day);
}

// DorvDate

DorvDate::DorvDate() : DorvDate(now()) {}

DorvDate::DorvDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

DorvDate::DorvDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string time(text);
    SimpleDate::parse(cutFirst(time, ' '));
    if (!time.empty()) {
        SimpleTime::parse(time);
    }
}

void DorvDate::setToNow() {
    *this = DorvDate();
}

std::int64_t DorvDate::getTotalMilliseconds() const {
    return getDateMilliseconds() + getMillisecondsOfDay();
}

void DorvDate::add(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
    addDays(toDayNumber(year, month, day) + addTime(hour, minute, second, milliseconds));
}

void DorvDate::subtract(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
    subtractDays(toDayNumber(year, month, day) - subtractTime(hour, minute, second, milliseconds));
}

DorvDate& DorvDate::operator+=(std::int64_t days) {
    addDays(days);
    return *this;
}

DorvDate& DorvDate::operator-=(std::int64_t days) {
    subtractDays(days);
    return *this;
}

TimeDifference DorvDate::difference(const DorvDate& other) const {
    const std::int64_t distance = std::abs(getTotalMilliseconds() - other.getTotalMilliseconds());
    TimeDifference result{.positive = *this > other, .days = boost::numeric_cast<int>(distance / MILLISECONDS_PER_DAY)};
    splitMilliseconds(distance % MILLISECONDS_PER_DAY, result.hours, result.minutes, result.seconds,
                      result.milliseconds);
    return result;
}

bool DorvDate::operator==(const DorvDate& other) const {
    return std::is_eq(*this <=> other);
}

std::weak_ordering DorvDate::operator<=>(const DorvDate& other) const {
    return getTotalMilliseconds() <=> other.getTotalMilliseconds();
}

std::string DorvDate::toString() const {
    return getDateString() + ' ' + getTimeString();
}

std::string DorvDate::format(std::string_view pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

void DorvDate::parse(std::string_view text) {
    *this = DorvDate(text);
}

bool parseDorvDate(std::string_view text, DorvDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) ==
        EOF) {
        return false;
    }
    date = DorvDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, 0));
    return true;
}

std::string withoutCentury(std::string_view year) {
    // The two digits of the century go, and two remain at most.
    return left(dropLeft(trimView(year), 2), 2);
}

}  // namespace dorv::util
