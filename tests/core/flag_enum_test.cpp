#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/flag_enum.h"

namespace rim {
namespace {

enum class Lock : uint8_t { None = 0, A = 1, B = 2, C = 128, AB = 3, All = 131 };

constexpr Lock operator|(Lock a, Lock b) {
    return static_cast<Lock>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

struct FlagCase {
    Lock set;
    Lock asked;
    bool held;
};

// A combined value is held only when all of its bits are; the top bit of an unsigned
// underlying type counts like any other.
TEST(FlagEnum, HoldsAValueOnlyWithEveryOneOfItsBits) {
    const FlagCase cases[] = {
        {Lock::A, Lock::A, true},
        {Lock::A, Lock::B, false},
        {Lock::AB, Lock::A, true},
        {Lock::A, Lock::AB, false},
        {Lock::A | Lock::C, Lock::AB, false},
        {Lock::AB, Lock::AB, true},
        {Lock::All, Lock::C, true},
        {Lock::AB, Lock::All, false},
        {Lock::All, Lock::All, true},
        {Lock::None, Lock::A, false},
        {Lock::None, Lock::None, true},
        {Lock::B, Lock::None, true},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "set " << static_cast<int>(c.set) << ", asked "
                                          << static_cast<int>(c.asked));
        EXPECT_EQ(hasFlags(c.set, c.asked), c.held);
    }
}

static_assert(hasFlags(Lock::AB, Lock::B) && !hasFlags(Lock::B, Lock::AB));

}  // namespace
}  // namespace rim
