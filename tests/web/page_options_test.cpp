/*
 * Checks how parsePageOptions turns a page's query string into a scene name, an autoplay flag, a
 * fixed-step flag, an optional seed and a list of error texts. The tables stream the query into
 * most checks, so a failing row names itself.
 */
#include "app/web/page_options.h"

#include <gtest/gtest.h>

namespace {

using app::web::parsePageOptions;

TEST(PageOptions, SwitchesAsTheCommandLineNamesThem) {
    auto o = parsePageOptions("?scene=Level%202&autoplay=1&seed=42&fixedstep=true");
    EXPECT_EQ(o.scene, "Level 2");
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.fixedStep);
    // ASSERT rather than EXPECT: the next check dereferences the optional, which must not happen
    // when it is empty.
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_TRUE(o.errors.empty());
}

// An empty string, a lone '?' and separators with nothing between them all have to give the
// defaults without an error.
TEST(PageOptions, EmptyAddressPlaysFromTheStart) {
    for (const char* q : {"", "?", "?&&"}) {
        auto o = parsePageOptions(q);
        EXPECT_TRUE(o.scene.empty()) << q;
        EXPECT_FALSE(o.autoplay) << q;
        EXPECT_FALSE(o.seed) << q;
        EXPECT_TRUE(o.errors.empty()) << q;
    }
}

// These queries have no leading '?', unlike the first test's, so both forms must parse.
TEST(PageOptions, DecodingAndBareSwitches) {
    struct Case {
        const char* query;
        const char* scene;
        bool autoplay;
    };
    const Case cases[] = {
        {"scene=a+b", "a b", false},         // '+' is a space
        {"scene=100%25", "100%", false},     // %25 is '%'
        {"scene=50%", "50%", false},         // a lone '%' stays as it is
        {"scene=%zz", "%zz", false},         // so does a bad escape
        {"autoplay&scene=3", "3", true},     // a bare switch is on
        {"autoplay=0&scene=x", "x", false},  // and =0 is off
    };
    for (const Case& c : cases) {
        auto o = parsePageOptions(c.query);
        EXPECT_EQ(o.scene, c.scene) << c.query;
        EXPECT_EQ(o.autoplay, c.autoplay) << c.query;
        EXPECT_TRUE(o.errors.empty()) << c.query;
    }
}

TEST(PageOptions, BadValuesAreNamedAndIgnored) {
    struct Case {
        const char* query;
        const char* error;
    };
    // 4294967296 is 2^32, one more than a 32-bit unsigned seed can hold, so it must be refused and
    // not wrap to 0.
    const Case cases[] = {
        {"seed=abc", "seed: expected a whole number 0..4294967295, got 'abc'"},
        {"seed=-1", "seed: expected a whole number 0..4294967295, got '-1'"},
        {"seed=4294967296", "seed: expected a whole number 0..4294967295, got '4294967296'"},
        {"seed=", "seed: expected a whole number 0..4294967295, got ''"},
        {"autoplay=yes", "autoplay: expected 1 or 0, got 'yes'"},
        {"speed=9", "unknown switch 'speed'"},
    };
    for (const Case& c : cases) {
        auto o = parsePageOptions(std::string("scene=2&") + c.query);
        // Stops here when the list is empty, since errors[0] would then read past its end.
        ASSERT_EQ(o.errors.size(), 1u) << c.query;
        EXPECT_EQ(o.errors[0], c.error);
        EXPECT_EQ(o.scene, "2") << "the good switches still count: " << c.query;
        EXPECT_FALSE(o.seed) << c.query;
        EXPECT_FALSE(o.autoplay) << c.query;
    }
}

}  // namespace
