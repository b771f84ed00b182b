/*
 * Tests for the random number generator, the fixed-point number text and the debug log. The random
 * tests draw many values from fixed seeds, so the checks on spread and limits see the same numbers
 * on every run. The text tests compare against exact strings, and the log tests stack captures and
 * register observers to see who receives a line.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace rim {
namespace {

TEST(RandomNumbers, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    EXPECT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
    Random zero(0);  // a zero seed still produces numbers
    EXPECT_NE(zero.next() | zero.next(), 0u);
}

TEST(RandomNumbers, IntegerRangesExcludeTheirMaximum) {
    Random r(1);
    std::array<int, 3> seen{};
    for (int i = 0; i < 30000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[static_cast<size_t>(v)];
    }
    // 30000 draws over three values give about 10000 each. The usual spread is about 82, so 500
    // leaves ample room while still catching a skewed range.
    for (int n : seen) EXPECT_NEAR(n, 10000, 500);  // even, too
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(-5, -2);
        ASSERT_TRUE(v >= -5 && v < -2) << v;
    }
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);  // an empty range gives its minimum
    EXPECT_EQ(r.range(9, 10), 9);
    for (int i = 0; i < 1000; ++i) {  // the widest range does not overflow
        // The width here is 4294967295, which fits 32 unsigned bits but not an int, so a plain max
        // - min would overflow.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomNumbers, FloatRangesIncludeBothEnds) {
    Random r(2);
    // Both begin outside the range on the far side, so the first draw replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 100000; ++i) {
        float v = r.range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
        float u = r.value();
        ASSERT_TRUE(u >= 0.0f && u <= 1.0f);
    }
    // The outer 0.01 at either end is 1/400 of the width of 4, so about 250 of the 100000 draws
    // should land there.
    EXPECT_LT(lo, -1.49f);
    EXPECT_GT(hi, 2.49f);
    EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(r.insideUnitCircle().length(), 1.0f + 1e-6f);
        ASSERT_LE(r.insideUnitSphere().length(), 1.0f + 1e-6f);
        ASSERT_NEAR(r.onUnitSphere().length(), 1.0f, 1e-5f);
        Quat q = r.rotation();
        ASSERT_NEAR(Quat::dot(q, q), 1.0f, 1e-5f);
    }
}

// ---- fixed-point text -------------------------------------------------------------------

TEST(FixedPointText, RoundsHalvesAwayFromZeroOnTheFloatsExactValue) {
    struct Case {
        float value;
        const char* f0;
        const char* f1;
    };
    const Case cases[] = {
        {2.5f, "3", "2.5"},
        {0.25f, "0", "0.3"},  // exactly a half at the first decimal
        {3.5f, "4", "3.5"},
        {-2.5f, "-3", "-2.5"},
        {-0.25f, "0", "-0.3"},
        {0.05f, "0", "0.1"},      // 0.0500000007...
        {1.05f, "1", "1.0"},      // 1.0499999523...
        {0.35f, "0", "0.3"},      // 0.3499999940...
        {99.95f, "100", "99.9"},  // 99.9499969...
        {9.96f, "10", "10.0"},
        {0.0f, "0", "0.0"},
        {-0.0f, "0", "0.0"},
        {-0.4f, "0", "-0.4"},
        {-0.04f, "0", "0.0"},  // never "-0" or "-0.0"
        {1234567.0f, "1234567", "1234567.0"},
        {16777217.0f, "16777216", "16777216.0"},  // the float nearest to it
        {1e10f, "10000000000", "10000000000.0"},
        {0.5f, "1", "0.5"},
        {1.5f, "2", "1.5"},
        {-1e-30f, "0", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatF0(c.value), c.f0);
        EXPECT_EQ(formatF1(c.value), c.f1);
    }
    EXPECT_EQ(formatF0(NAN), "NaN");
    EXPECT_EQ(formatF1(INFINITY), "Infinity");
    EXPECT_EQ(formatF0(-INFINITY), "-Infinity");
    // 0.125 is held exactly, so this is a true half and goes up to 0.13; rounding to even would
    // give 0.12.
    EXPECT_EQ(formatFixed(0.125, 2), "0.13");
    EXPECT_EQ(formatFixed(2.5, -3), "3");  // nonsense precision is held in range
    // Precision is held to 99 here: one digit, the point and 99 decimals make 101 characters.
    EXPECT_EQ(formatFixed(1.0, 200).size(), 101u);
    EXPECT_EQ(formatFixed(3.4e38, 0).size(), 39u);
}

// ---- debug log ------------------------------------------------------------------------------

class Watcher : public LogObserver {
public:
    std::vector<std::string> seen;
    bool leave = false;
    void onLog(LogLevel, std::string_view text) override {
        seen.emplace_back(text);
        // Removes itself while the log is still notifying, so the log has to cope with its
        // observer list changing during a call.
        if (leave) Log::removeObserver(this);
    }
};

TEST(DebugLog, CaptureNestsAndObserversSeeEveryLine) {
    LogCapture outer;
    Log::info("one");
    {
        // The newest capture takes the lines while it lives; outer gets none of them and goes on
        // with "four" once inner is gone.
        LogCapture inner;
        Log::warning("two");
        Log::error("three");
        EXPECT_EQ(inner.lines().size(), 2u);
        EXPECT_EQ(inner.count(LogLevel::Warning), 1u);
        EXPECT_EQ(inner.errorCount(), 1u);
        EXPECT_EQ(inner.joined(), "two\nthree\n");
    }
    Log::info("four");
    EXPECT_EQ(outer.joined(), "one\nfour\n");
    EXPECT_TRUE(outer.contains("fou"));
    EXPECT_FALSE(outer.contains("two"));

    Watcher leaving, staying;
    leaving.leave = true;
    // Added first, so its removal during "five" must not make the log skip staying, which comes
    // after it.
    Log::addObserver(&leaving);
    Log::addObserver(&staying);
    Log::info("five");
    Log::info("six");
    Log::removeObserver(&staying);
    EXPECT_EQ(leaving.seen, (std::vector<std::string>{"five"}));
    EXPECT_EQ(staying.seen, (std::vector<std::string>{"five", "six"}));
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

}  // namespace
}  // namespace rim
