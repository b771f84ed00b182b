/*
 * Checks how floats become text and how text becomes a float again. Table tests pin the exact
 * spellings, the refusals and the in-place appending. The printf-based routes are held against
 * std::to_chars on chosen values, on evenly spaced bit patterns and on a repeatable pseudo-random
 * run, so a difference between the two shows up as differing text.
 */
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
    // The rows sit on both sides of each change of notation: 1e14 is written out while 1e15 takes
    // an exponent, and 0.0001 stays plain while 0.00001 becomes 1E-05.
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
        // NaN and the infinities are left out of the read-back. Negative zero passes it: its text
        // is "0", which reads back as +0, and the two zeros compare equal.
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
    // The finished text has 15 characters, so with 64 reserved no append has to reallocate, and an
    // unchanged data() pointer shows the storage was kept.
    s.reserve(64);
    const char* storage = s.data();
    appendFixed(s, 2.25, 1);
    s += " / ";
    appendGeneral(s, 0.5f);
    EXPECT_EQ(s, "Time: 2.3 / 0.5");  // 2.25 is exact, so the half rounds away from zero
    EXPECT_EQ(s.data(), storage);
    // formatFixed is the reference here. With one decimal 9.96 becomes 10.0 and gains a digit
    // before the point, while 3.4e38 needs 39 digits there.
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
    // Blanks around a number are accepted, but blanks alone, a second sign, a decimal comma or
    // trailing words refuse the whole text instead of giving the part that could be read.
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

#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

std::string viaToChars(float v) {
    char buf[64];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

TEST(NumberText, PrintfRouteSpellsWhatToCharsSpells) {
    // to_chars keeps the sign of negative zero and writes "-0", so the printf route must too,
    // unlike formatGeneral.
    const float cases[] = {0.0f,   -0.0f,           1.0f,        10.0f,        100.0f,
                           0.1f,   0.0001f,         1.5e-7f,     6.6666665f,   -2.5f,
                           1e10f,  1e20f,           16777216.0f, 123456789.0f, 3.4028235e38f,
                           1e-45f, 1.17549435e-38f, 0.3f,        1234.5f,      -0.001f};
    for (float v : cases) EXPECT_EQ(rim::detail::shortestFloatTextByPrintf(v), viaToChars(v)) << v;
}

TEST(NumberText, PrintfRouteAgreesOnSpreadOfBitPatterns) {
    // Every 2^20th bit pattern covers all exponents and both signs.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 1u << 20) {
        // The 64-bit counter can pass 0xffffffff and end the loop, where a 32-bit one would wrap
        // to zero. The OR fills low mantissa bits below the step, so the values are not all short
        // binary fractions.
        uint32_t b = static_cast<uint32_t>(bits) | 0x5a5u;
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(rim::detail::shortestFloatTextByPrintf(v), viaToChars(v)) << "bits " << b;
    }
}

TEST(NumberText, NonFiniteValuesAreNamed) {
    EXPECT_EQ(rim::detail::shortestFloatTextByPrintf(std::numeric_limits<float>::infinity()),
              "inf");
    EXPECT_EQ(rim::detail::shortestFloatTextByPrintf(-std::numeric_limits<float>::infinity()),
              "-inf");
    EXPECT_EQ(rim::detail::shortestFloatTextByPrintf(std::numeric_limits<float>::quiet_NaN()),
              "nan");
}

TEST(NumberText, ShortestReadsBack) {
    // Seven digits, 6.666667, would read back as the neighbouring float, so the eighth is needed.
    EXPECT_EQ(rim::shortestFloatText(6.6666665f), "6.6666665");
    EXPECT_EQ(rim::shortestFloatText(10.0f), "10");
}

}  // namespace

namespace {

// The browser's route to the general form's digits spells what to_chars spells.
TEST(NumberText, PrintfScientificDigitsMatchToChars) {
    uint32_t bits = 0x3f800000u;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps by definition, so each run visits the same 20000 patterns.
        bits = bits * 1664525u + 1013904223u;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        char want[48], got[48];
        auto res = std::to_chars(want, want + sizeof want, v, std::chars_format::scientific);
        const int n = rim::detail::shortestScientificByPrintf(v, got, sizeof got);
        // Both spell the same digits and power; printf writes at least two exponent digits.
        EXPECT_EQ(std::strtof(got, nullptr), v) << got;
        const std::string w(want, res.ptr), g(got, static_cast<size_t>(n));
        EXPECT_EQ(w.substr(0, w.find('e')), g.substr(0, g.find('e'))) << w << " vs " << g;
        // The powers are compared as numbers, so zero padding in the exponent makes no difference.
        EXPECT_EQ(std::atoi(w.c_str() + w.find('e') + 1), std::atoi(g.c_str() + g.find('e') + 1));
    }
}

}  // namespace
