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
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

TEST(NumberText, PrintfRouteSpellsWhatToCharsSpells) {
    const float cases[] = {0.0f,   -0.0f,           1.0f,        10.0f,        100.0f,
                           0.1f,   0.0001f,         1.5e-7f,     6.6666665f,   -2.5f,
                           1e10f,  1e20f,           16777216.0f, 123456789.0f, 3.4028235e38f,
                           1e-45f, 1.17549435e-38f, 0.3f,        1234.5f,      -0.001f};
    for (float v : cases) EXPECT_EQ(rim::detail::shortestFloatTextByPrintf(v), viaToChars(v)) << v;
}

TEST(NumberText, PrintfRouteAgreesOnSpreadOfBitPatterns) {
    // Every 2^20th bit pattern covers all exponents and both signs.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 1u << 20) {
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
    EXPECT_EQ(rim::shortestFloatText(6.6666665f), "6.6666665");
    EXPECT_EQ(rim::shortestFloatText(10.0f), "10");
}

}  // namespace
