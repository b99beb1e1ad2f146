#pragma once
// A moment of local time as the tests write it: year, month 1..12, day,
// hour, minute, second.
#include <ctime>

namespace kd7::test {

inline std::tm LocalTimeAt(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

}  // namespace kd7::test
