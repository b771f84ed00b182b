// Multi-choice selectors as scene files write them: a list of names or the stored integer.
// One bare name is refused with the list to write instead.
#include <gtest/gtest.h>

#include "platform/core/scenes/scene_file_loader.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/timers/timers.h"

namespace quorvel {
namespace {

// Wraps the selector in a one-object scene. It is pasted in as raw JSON, so a name must bring its
// own quotes.
std::string timerWith(const char* selector) {
    return std::string(R"({"objects": [{"components": [{"type": "G_AddSetTimer", "fields": {)") +
           R"("selectTriggerEvent": )" + selector + "}}]}]}";
}

TEST(FlagsInFiles, AListOrTheIntegerLoadsAndOneBareNameSaysToWriteAList) {
    struct Case {
        const char* selector;
        int bits;  // -1: refused
        const char* fault;
    };
    // The two names and the integer must give the same bits: 6 is 2 + 4, one bit for each name.
    for (const Case& c : {Case{R"(["OnEnable", "OnTrigger"])", 6, ""}, Case{"6", 6, ""},
                          Case{R"("OnTrigger")", -1,
                               "a multi-choice selector takes a list of names: write "
                               "[\"OnTrigger\"] (or the stored integer)"}}) {
        SCOPED_TRACE(c.selector);
        // A new world for each case, so the search further down finds just the one timer.
        rim::testing::TestWorld w;
        rim::SceneFileLoader loader(w.runtime());
        const bool loaded = loader.loadText(w.scene(), timerWith(c.selector));
        EXPECT_EQ(loaded, c.bits >= 0);
        if (c.bits < 0) {
            // Ends the test if nothing was reported, because the first error is read next.
            ASSERT_FALSE(loader.errors().empty());
            EXPECT_EQ(loader.errors()[0].location(),
                      "/objects/0/components/0/fields/selectTriggerEvent");
            EXPECT_EQ(loader.errors()[0].message(), c.fault);
            continue;
        }
        // Only the cases that should load get here; the timer is activated before it is searched
        // for.
        w.runtime().activate(loader.objects());
        auto timers = w.runtime().findObjectsOfType<G_AddSetTimer>();
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_EQ(timers[0]->selectTriggerEvent.bits, c.bits);
    }
}

}  // namespace
}  // namespace quorvel
