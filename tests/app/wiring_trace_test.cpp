// The trace's wiring lines: who raised an event, each listener's reply and why it did not
// answer, the answers, and every ActionList call with its owner and target.
#include "app/wiring_trace.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/trace_writer.h"
#include "app_test_support.h"
#include "platform/testing/test_world.h"
#include "toolkit/core/events/event_listener.h"
#include "toolkit/core/events/game_event.h"

namespace {

using nlohmann::json;

// Each line is parsed as a JSON document of its own; a malformed or empty one throws and fails the
// test.
std::vector<json> readLines(const std::filesystem::path& p) {
    std::vector<json> lines;
    std::istringstream in(apptest::readFile(p));
    std::string line;
    while (std::getline(in, line)) lines.push_back(json::parse(line));
    return lines;
}

// Whether `line` holds every key of `want` with the same value.
bool matches(const json& line, const json& want) {
    // Only top-level keys are matched loosely. A nested value must be equal as a whole: a wanted
    // target of just {"object": "Timer text"} does not match a line whose target also names a
    // component.
    for (auto it = want.begin(); it != want.end(); ++it)
        if (!line.contains(it.key()) || line[it.key()] != it.value()) return false;
    return true;
}

// The wanted lines appear in this order (others may come between); the first missing one
// is named.
std::string inOrder(const std::vector<json>& lines, const std::vector<json>& wanted) {
    // `at` only moves forward. With lines A, X, B and A, B wanted, A matches at 0, X is skipped
    // and B matches at 2. With B, A wanted, B leaves `at` at 3 and A is reported missing.
    size_t at = 0;
    for (const json& w : wanted) {
        while (at < lines.size() && !matches(lines[at], w)) ++at;
        if (at == lines.size()) return "missing, in order: " + w.dump();
        // Steps past the matched line, so one line cannot serve two wanted entries.
        ++at;
    }
    // An empty result means that all were found; callers compare with "" so that a failure prints
    // the missing entry.
    return "";
}

class ShowcaseTrace : public testing::Test {
protected:
    // `extra` is joined straight to the quoted data folder, so it must begin with a space, as "
    // --no-trace-wiring" does.
    apptest::Result run(const std::string& extra) {
        // The script makes the one press and then waits three seconds more, so the timer's event
        // falls inside the run; `quit` ends it without outside help.
        apptest::writeFile(tmp_ / "press.txt", "wait 0.5\ntap Count +1\nwait 3\nquit\n");
        return apptest::run(
            apptest::rimrush("run --headless --scene toolkit_showcase --script " +
                             apptest::quoted((tmp_ / "press.txt").string()) + " --trace " +
                             apptest::quoted((tmp_ / "t.jsonl").string()) + " --data-dir " +
                             apptest::quoted((tmp_ / "data").string()) + extra),
            tmp_);
    }
    apptest::TempDir tmp_;
};

TEST_F(ShowcaseTrace, RaisesRepliesAndAnswersComeInOrderWithTheirReasons) {
    apptest::Result r = run("");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<json> lines = readLines(tmp_ / "t.jsonl");
    // Used both as the owner of the timer's call and as the raiser of its event, so the two kinds
    // of line must describe the component identically.
    const json timer = {
        {"object", "Timer"}, {"component", "G_AddSetTimer"}, {"operation", "TriggerTimer"}};
    EXPECT_EQ(
        inOrder(lines,
                {
                    // The press: the button's list, then the counter's.
                    {{"event", "action_call"},
                     {"owner",
                      {{"object", "Count button"},
                       {"component", "Button"},
                       {"operation", "OnPointerClick"}}},
                     {"target", {{"object", "Counter"}, {"component", "G_AddSetCounterInteger"}}},
                     {"operation", "OnTriggerSetCounter"}},
                    {{"event", "action_call"},
                     {"target", {{"object", "Saver"}, {"component", "G_AddDBInteger"}}},
                     {"operation", "OnTriggerSetValue"}},
                    // Three seconds in, the timer raises its event.
                    {{"event", "action_call"}, {"owner", timer}, {"operation", "TriggerEvent"}},
                    {{"event", "event_raise"},
                     {"asset", "toolkit_showcase/timer_done"},
                     {"by", timer},
                     {"listeners", 2}},
                    // Registered last, asked first: the milestone was not reached.
                    {{"event", "event_listener"},
                     {"object", "Milestone listener"},
                     {"answers", false},
                     {"why", "condition false"}},
                    {{"event", "event_listener"},
                     {"object", "Timer listener"},
                     {"answers", true},
                     {"delay", 0.0}},
                    {{"event", "event_answer"},
                     {"object", "Timer listener"},
                     {"asset", "toolkit_showcase/timer_done"}},
                    {{"event", "action_call"},
                     {"owner",
                      {{"object", "Timer listener"},
                       {"component", "G_AddEventListener"},
                       {"operation", "TriggerEvent"}}},
                     {"target", {{"object", "Timer text"}}},
                     {"operation", "SetActive"},
                     {"argument", true}},
                }),
        "");
    // The listener that did not answer has no answer line.
    for (const json& l : lines)
        EXPECT_FALSE(l["event"] == "event_answer" && l["object"] == "Milestone listener");
}

TEST_F(ShowcaseTrace, TheFlagLeavesTheWiringOutAndKeepsTheRest) {
    apptest::Result r = run(" --no-trace-wiring");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<json> lines = readLines(tmp_ / "t.jsonl");
    // Both flags must end up true. Without them an empty trace would pass the loop, as it would
    // have no wiring line to object to.
    bool log = false, prefs = false;
    for (const json& l : lines) {
        std::string e = l["event"];
        // `rfind(prefix, 0)` looks only at the start: "event_raise" gives 0 and is rejected, while
        // "prefs_set" gives npos and passes.
        EXPECT_TRUE(e.rfind("event_", 0) != 0 && e != "action_call" && e != "trigger_refused")
            << l.dump();
        log |= e == "log";
        prefs |= e == "prefs_set";
    }
    EXPECT_TRUE(log);
    EXPECT_TRUE(prefs);
}

// Listeners that are switched off never hear a raise; the trace still names them.
TEST(WiringTrace, NamesListenersThatAreSwitchedOff) {
    apptest::TempDir tmp;
    rim::testing::TestWorld w;
    quorvel::E_GameEvent event;
    event.setName("scored");
    // Adds a listener to an object that is inactive meanwhile, so event and condition are set
    // before the object is switched on. The reference returned lets the caller switch the listener
    // off afterwards.
    auto add = [&](const char* name) -> quorvel::G_AddEventListener& {
        rim::SceneObject& o = w.create(name);
        o.setActive(false);
        auto& l = w.add<quorvel::G_AddEventListener>(o);
        l.targetEvent = &event;
        l.selectCondition = quorvel::G_AddEventListener::conditionType::NoCondition;
        o.setActive(true);
        return l;
    };
    // One listener for each case: the component disabled, its object inactive, and one left on.
    // The first two are switched off only after they were fully set up.
    add("Off").setEnabled(false);
    add("Asleep").sceneObject().setActive(false);
    add("On");
    auto trace = std::make_shared<app::TraceWriter>((tmp / "t.jsonl").string());
    w.runtime().addModule(trace);
    trace->attach(w.runtime());
    {
        // Holds references to the writer and the runtime. The inner scope ends it before the
        // writer is detached and the file is read.
        app::WiringTrace wiring(*trace, w.runtime());
        event.TriggerEvent();
    }
    trace->detach();
    std::vector<json> lines = readLines(tmp / "t.jsonl");
    // The raise counts one listener, though three were added to the event. The other two still get
    // a line each, with the same "why"; only the detail tells a disabled component from an
    // inactive object.
    EXPECT_EQ(inOrder(lines, {{{"event", "event_raise"}, {"asset", "scored"}, {"listeners", 1}},
                              {{"event", "event_listener"},
                               {"object", "Off"},
                               {"why", "disabled"},
                               {"detail", "the component is disabled"}},
                              {{"event", "event_listener"},
                               {"object", "Asleep"},
                               {"why", "disabled"},
                               {"detail", "its object is inactive"}},
                              {{"event", "event_listener"}, {"object", "On"}, {"answers", true}}}),
              "");
}

}  // namespace
