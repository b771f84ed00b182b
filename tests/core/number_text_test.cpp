#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/number_text.h"

namespace rim {
namespace {

TEST(NumberText, GeneralFormIsTheShortestThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {12.5f, "12.5"},
        {98.0f, "98"},
        {0.25f, "0.25"},
        {100.0f, "100"},
        {-3.75f, "-3.75"},
        {0.1f, "0.1"},  // not 0.100000001
        {1.0f / 3.0f, "0.33333334"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {1e14f, "100000000000000"},
        {1e15f, "1E+15"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5e-6f, "-2.5E-06"},
        {1e-45f, "1E-45"},  // the smallest subnormal
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatGeneral(c.value), c.text);
        if (std::isfinite(c.value)) {
            std::optional<float> back = parseNumber(c.text);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, c.value);
        }
    }
}

// The appending forms add to what is there and reuse the string's storage.
TEST(NumberText, AppendingKeepsWhatIsThere) {
    std::string s = "Time: ";
    s.reserve(64);
    const char* storage = s.data();
    appendFixed(s, 2.25, 1);
    s += " / ";
    appendGeneral(s, 0.5f);
    EXPECT_EQ(s, "Time: 2.3 / 0.5");  // 2.25 is exact, so the half rounds away from zero
    EXPECT_EQ(s.data(), storage);
    for (double v : {0.0, -0.04, 99.95, 9.96, -2.5, 1e10, 3.4e38})
        for (int decimals : {0, 1, 3}) {
            std::string a = "x";
            appendFixed(a, v, decimals);
            EXPECT_EQ(a, "x" + formatFixed(v, decimals)) << v << " " << decimals;
        }
}

TEST(NumberText, ParsesWholeTextsOnly) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"12", 12.0f},
        {"  -3.5\n", -3.5f},
        {"+7", 7.0f},
        {".5", 0.5f},
        {"1e3", 1000.0f},
        {"0", 0.0f},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Score: 12", std::nullopt},
        {"12 km", std::nullopt},
        {"1,5", std::nullopt},
        {"+-1", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"-inf", std::nullopt},
        {"1e99", std::nullopt},  // beyond float
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(c.text), c.value);
    }
}

}  // namespace
}  // namespace rim
