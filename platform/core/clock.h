#pragma once

#include <cstdint>

namespace rim {

// Wall-clock date and time of the device, local time.
struct ClockTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual ClockTime now() const;
};

// A clock tests set by hand.
class FixedClock : public DeviceClock {
public:
    ClockTime value;
    ClockTime now() const override { return value; }
};

}  // namespace rim
