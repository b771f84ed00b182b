/*
 * Draws icons by name and samples their alpha at a few points, and checks that names outside the
 * drawn set are refused.
 */
#include "platform/render/icon_art.h"

#include <gtest/gtest.h>

namespace {

// Takes positions as fractions from 0 to 1 and returns the alpha there. Scaling by size minus one
// makes 1 the last pixel, not one past it: for a width of 64, 0.5 gives 31.
unsigned char alphaAt(const rim::IconPicture& p, float fx, float fy) {
    int x = static_cast<int>(fx * static_cast<float>(p.width - 1));
    int y = static_cast<int>(fy * static_cast<float>(p.height - 1));
    return p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + x) * 4 + 3];
}

// Icons are shapes on a clear ground: solid in the middle, clear in the corners.
TEST(IconArtTest, DrawnIconsAreSolidShapesOnClearCorners) {
    for (const char* name : {"drawn/wheel", "drawn/cash", "drawn/hand", "drawn/plate"}) {
        SCOPED_TRACE(name);
        rim::IconPicture p;
        ASSERT_TRUE(rim::drawIcon(name, p));
        // Must hold before alphaAt indexes the pixels.
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width * p.height * 4));
        EXPECT_EQ(alphaAt(p, 0, 0), 0);
        EXPECT_EQ(alphaAt(p, 1, 1), 0);
        EXPECT_GT(alphaAt(p, 0.5f, 0.45f), 200);
    }
}

TEST(IconArtTest, OtherNamesAreRefused) {
    rim::IconPicture p;
    EXPECT_FALSE(rim::drawIcon("drawn/nothing", p));
    // A refused name must leave the picture without pixels.
    EXPECT_TRUE(p.rgba.empty());
    EXPECT_FALSE(rim::isDrawnIcon("sprites/hand"));
    EXPECT_TRUE(rim::isDrawnIcon("drawn/hand"));
}

}  // namespace
