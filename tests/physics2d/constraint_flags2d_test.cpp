#include <gtest/gtest.h>

#include "platform/physics2d/physics2d_types.h"

namespace rim {
namespace {

using RC2 = RigidbodyConstraints2D;

struct AskCase {
    RC2 set;
    RC2 asked;
    bool held;
};

// As in 3D: a combined lock is held only with all its axes, so one frozen axis does not
// read as the whole position frozen.
TEST(ConstraintFlags2D, HoldACombinedLockOnlyWithAllItsAxes) {
    const AskCase cases[] = {
        {RC2::FreezePositionX, RC2::FreezePositionX, true},
        {RC2::FreezePositionX, RC2::FreezePositionY, false},
        {RC2::FreezePositionX, RC2::FreezePosition, false},
        {RC2::FreezePosition, RC2::FreezePositionY, true},
        {RC2::FreezePositionY | RC2::FreezeRotation, RC2::FreezeAll, false},
        {RC2::FreezePosition | RC2::FreezeRotation, RC2::FreezeAll, true},
        {RC2::FreezeAll, RC2::FreezeRotation, true},
        {RC2::None, RC2::FreezeRotation, false},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "set " << static_cast<int>(c.set) << ", asked "
                                          << static_cast<int>(c.asked));
        EXPECT_EQ(hasConstraint(c.set, c.asked), c.held);
    }
}

}  // namespace
}  // namespace rim
