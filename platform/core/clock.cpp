/*
 * Reads the system clock once and splits it into local calendar fields, so the fields of one
 * ClockTime describe the same instant.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace rim {

ClockTime DeviceClock::now() const {
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t tt = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    ClockTime c;
    // tm counts years from 1900 and months from 0.
    c.year = local.tm_year + 1900;
    c.month = local.tm_mon + 1;
    c.day = local.tm_mday;
    c.hour = local.tm_hour;
    c.minute = local.tm_min;
    c.second = local.tm_sec;
    c.millisecond =
        static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
    c.dayOfWeek = local.tm_wday;
    return c;
}

}  // namespace rim
