// The complete example of docs/scene-files.md, read from the page itself, loads and
// behaves as the page says.
#include <fstream>
#include <sstream>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/scenes/content_scene_source.h"
#include "scene_test_support.h"

namespace example {

// A number kept in an asset, so that all components referring to the same file read and write one
// value.
class IntVariable : public rim::Asset {
    RIM_OBJECT(IntVariable)
public:
    int Value = 0;
};

// GameEvent and EventListener refer to each other, so one of them has to be declared first.
class EventListener;

class GameEvent : public rim::Asset {
    RIM_OBJECT(GameEvent)
public:
    // Filled by the listeners themselves as they are enabled and disabled. It is not registered as
    // a field, so a scene or asset file cannot set it.
    std::vector<rim::Ref<EventListener>> listeners;
    void Raise();
};

class EventListener : public rim::Component {
    RIM_OBJECT(EventListener)
public:
    rim::Ref<GameEvent> event;
    rim::ActionList response;
    // Joins the event's list, which is what lets Raise reach this component. An unset event is
    // allowed and leaves the listener silent.
    void onEnable() override {
        if (GameEvent* e = event.get()) e->listeners.emplace_back(this);
    }
    // Takes out the entries that point to this component, so that a disabled listener is not
    // called by later raises.
    void onDisable() override {
        if (GameEvent* e = event.get())
            std::erase_if(e->listeners, [this](const auto& l) { return l.get() == this; });
    }
    void OnEventRaised() { response.invoke(); }
};

void GameEvent::Raise() {
    // The size is read again on each pass and entries are reached by index, so a response that
    // enables another listener may grow the list during the loop; the new listener is then called
    // too. Entries without a live object are skipped.
    for (size_t i = 0; i < listeners.size(); ++i)
        if (EventListener* l = listeners[i].get()) l->OnEventRaised();
}

class ScoreCounter : public rim::Component {
    RIM_OBJECT(ScoreCounter)
public:
    rim::Ref<IntVariable> value;
    int step = 1;
    // Writes to the shared asset, so counters that refer to the same one add to a common total.
    // The reference must be set before this runs.
    void Increment() { value->Value += step; }
};

class Button : public rim::Component {
    RIM_OBJECT(Button)
public:
    rim::ActionList onPress;
    void Press() { onPress.invoke(); }
};

// The names given here are the ones files use for the type, its fields and its operations.
RIM_REGISTER(IntVariable, rim::Asset, "Example.IntVariable") {
    t.field("Value", &IntVariable::Value);
}
RIM_REGISTER(GameEvent, rim::Asset, "Example.GameEvent") {
    t.op("Raise", &GameEvent::Raise);
}
RIM_REGISTER(EventListener, rim::Component, "Example.EventListener") {
    t.field("event", &EventListener::event);
    t.field("response", &EventListener::response);
    t.op("OnEventRaised", &EventListener::OnEventRaised);
}
RIM_REGISTER(ScoreCounter, rim::Component, "Example.ScoreCounter") {
    t.field("value", &ScoreCounter::value);
    t.field("step", &ScoreCounter::step);
    t.op("Increment", &ScoreCounter::Increment);
}
RIM_REGISTER(Button, rim::Component, "Example.Button") {
    t.field("onPress", &Button::onPress);
    t.op("Press", &Button::Press);
}

}  // namespace example

namespace scenetest {
namespace {

// The JSON blocks of the page whose first line is "// content/<path>.json".
std::vector<std::pair<std::string, std::string>> exampleFiles() {
    std::ifstream in(std::string(RIM_DOCS_DIR) + "/scene-files.md");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::pair<std::string, std::string>> out;
    std::string page = text.str();
    const std::string open = "```json\n// content/";
    // Each match starts a block. For "// content/vars/score.json" followed by a line "{}" and the
    // closing fence, the result is the pair "vars/score" and "{}": the 6 skipped below is the
    // length of ".json" and its newline, and the newline before the fence is left out.
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        size_t nameStart = at + open.size();
        size_t nameEnd = page.find(".json\n", nameStart);
        size_t end = page.find("\n```", nameEnd);
        out.emplace_back(page.substr(nameStart, nameEnd - nameStart),
                         page.substr(nameEnd + 6, end - nameEnd - 6));
    }
    return out;
}

TEST(DesignersReference, TheCompleteExampleLoadsAndCounts) {
    auto files = exampleFiles();
    // Catches a change in the page's layout that would make the search above miss a block.
    ASSERT_EQ(files.size(), 5u);
    TempContent content;
    // The heading line was cut off with the name. It is put back so that the loader meets the text
    // as printed on the page, comment line included.
    for (const auto& [path, text] : files) content.write(path, "// " + path + "\n" + text);
    rim::LogCapture log;
    rim::Runtime rt;
    // Has to come before the scene count and the load by index, which both depend on the installed
    // content.
    rim::installContent(rt, content.root());
    ASSERT_EQ(rt.sceneCountInBuild(), 1);
    rt.loadScene(0);
    rt.step(1.0f / 60);
    ASSERT_NE(rt.activeScene(), nullptr) << log.joined();
    // Gives the asset the scene already uses, not a fresh copy, so the presses below show in it.
    auto* score = rim::AssetDatabase::of(rt).load<example::IntVariable>("vars/score");
    ASSERT_NE(score, nullptr);
    rt.find("Goal")->getComponent<example::Button>()->Press();
    EXPECT_EQ(score->Value, 1);
    rt.find("Right goal")->getComponent<example::Button>()->Press();
    // The first press adds 1 and this one adds 2 to the same asset, which makes 3.
    EXPECT_EQ(score->Value, 3);
    EXPECT_EQ(log.errorCount(), 0u) << log.joined();
}

}  // namespace
}  // namespace scenetest
