// The toolkit showcase scene in content/ loads headless and behaves as its header says.
#include <gtest/gtest.h>

#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/ui/button.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel {
namespace {

// The test looks up the saved count in the store directly, so this must stay equal to the key
// under which the scene saves it.
constexpr const char* kKey = "ToolkitShowcase.Count";

// One run of the game: a runtime with the content folder and the shared store.
class ShowcaseRun {
public:
    // The order matters: the store is registered before the scene is created, so nothing in the
    // scene can look for it too early, and the asset database is installed before the loader runs.
    // A missing content folder throws, while a failed load leaves loaded false and its messages in
    // errors, which is why the tests assert loaded first.
    explicit ShowcaseRun(std::shared_ptr<rim::PrefsStore> store) {
        rt.services().set<rim::PrefsStore>(std::move(store));
        auto root = rim::ContentRoot::find();
        if (!root) throw std::runtime_error("no content folder");
        rim::AssetDatabase::install(rt, *root);
        rim::Scene& scene = rt.createScene("toolkit_showcase");
        rim::SceneFileLoader loader(rt);
        loaded = loader.loadFile(scene, "scenes/toolkit_showcase");
        for (const auto& e : loader.errors()) errors += std::string(e.what()) + "\n";
        // Objects wake after the whole file has loaded, so a scene with load errors is not started
        // half built.
        if (loaded) rt.activate(loader.objects());
        count = rim::AssetDatabase::of(rt).load<Var_Integer>("toolkit_showcase/count");
    }

    // Steps one frame after the press, so that work done in the next frame has happened when the
    // caller checks. The assertion returns from this helper alone; the calling test goes on.
    void press(const char* button) {
        rim::SceneObject* o = object(button);
        ASSERT_NE(o, nullptr) << button;
        o->getComponent<rim::Button>()->Press();
        rt.step(1.0f / 60);
    }
    rim::SceneObject* object(std::string_view name) { return rt.find(name); }
    // The path is relative to Canvas. A missing canvas or object also reads as inactive, so a true
    // result is the one that proves the object exists.
    bool active(std::string_view path) {
        rim::SceneObject* canvas = rt.find("Canvas");
        rim::Transform* t = canvas ? canvas->transform().find(path) : nullptr;
        return t && t->sceneObject().activeInHierarchy();
    }
    // Steps until the summed dt reaches s, about 30 frames for 0.5 s; float rounding can add a
    // frame, so checks need some margin around a deadline.
    void seconds(float s, float dt = 1.0f / 60) {
        for (float t = 0; t < s; t += dt) rt.step(dt);
    }

    // Members are destroyed in reverse order, so the log also outlives the runtime and can take
    // its shutdown messages.
    rim::LogCapture log;  // before the runtime, so it sees everything
    rim::Runtime rt;
    bool loaded = false;
    std::string errors;
    Var_Integer* count = nullptr;
};

TEST(ToolkitShowcase, LoadsAndRunsFromItsSceneFile) {
    // Shared by both runs below and the sole thing that carries the count from one to the other.
    // The inner blocks end the first runtime before the second is built.
    auto store = std::make_shared<rim::MemoryPrefsStore>();
    {
        ShowcaseRun run(store);
        ASSERT_TRUE(run.loaded) << run.errors;
        ASSERT_NE(run.count, nullptr);
        run.seconds(0.5f);
        EXPECT_EQ(run.count->Value, 0);
        EXPECT_EQ(run.rt.time().targetFrameRate(), 60);

        // Pip names count from 0: after three presses Pip 2 is lit and Pip 3 is not. The milestone
        // is still off at 3 and shows at 5.
        for (int i = 0; i < 3; ++i) run.press("Count button");
        EXPECT_EQ(run.count->Value, 3);
        EXPECT_EQ(store->getInt(kKey), 3);
        EXPECT_TRUE(run.active("Pips/Pip 2"));
        EXPECT_FALSE(run.active("Pips/Pip 3"));
        EXPECT_FALSE(run.active("Milestone"));
        EXPECT_TRUE(run.log.contains("Press log : count raised"));
        run.press("Count button");
        run.press("Count button");
        EXPECT_TRUE(run.active("Milestone"));

        // The timer's message after 3 s of game time.
        EXPECT_FALSE(run.active("Timer text"));
        // The first 0.5 s and five presses of one frame each make about 0.58 s, so 2.6 s more
        // passes the 3 s mark.
        run.seconds(2.6f);
        EXPECT_TRUE(run.active("Timer text"));
        EXPECT_TRUE(run.log.contains("Timer listener : the timer fired"));

        // Slow motion drops the time scale and lets it climb back in real time.
        run.press("Slow motion button");
        EXPECT_LT(run.rt.time().timeScale(), 0.1f);
        run.seconds(2.5f);
        EXPECT_FLOAT_EQ(run.rt.time().timeScale(), 1.0f);

        // The heart blinks.
        bool on = run.active("Heart"), changed = false;
        // The blink phase is unknown here, so the loop waits up to 60 frames for a change from the
        // state it found.
        for (int i = 0; i < 60 && !changed; ++i) {
            run.rt.step(1.0f / 60);
            changed = run.active("Heart") != on;
        }
        EXPECT_TRUE(changed);

        EXPECT_EQ(run.log.errorCount(), 0u) << run.log.joined();
        EXPECT_EQ(run.log.count(rim::LogLevel::Warning), 0u) << run.log.joined();
    }
    {
        // The next run starts from the authored 0 and restores 5 from the store.
        ShowcaseRun run(store);
        ASSERT_TRUE(run.loaded) << run.errors;
        // Before the first step the count is still the authored value; the saved 5 arrives while
        // stepping.
        EXPECT_EQ(run.count->Value, 0);
        run.seconds(0.1f);
        EXPECT_EQ(run.count->Value, 5);
        EXPECT_TRUE(run.active("Milestone"));

        run.press("Reset button");
        EXPECT_EQ(run.count->Value, 0);
        // Reset removes the key instead of saving a 0.
        EXPECT_FALSE(store->hasKey(kKey));
        EXPECT_FALSE(run.active("Milestone"));
        EXPECT_EQ(run.log.errorCount(), 0u) << run.log.joined();
    }
}

}  // namespace
}  // namespace quorvel
