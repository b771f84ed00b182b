/*
 * Gives scene tests a throwaway content folder, a few reflected types and a fixture that ties a
 * runtime, an asset database and an empty scene together. A test writes asset files with
 * TempContent, passes scene text to read() or load(), then looks objects up with named(). The
 * components and assets count their lifecycle calls and record operation arguments in plain
 * members, which lets tests observe what the runtime did.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scenes/content_root.h"

namespace scenetest {

// A content folder of its own under the system's temporary folder, removed after.
class TempContent {
public:
    TempContent() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rim-scene-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters, so it needs the string's own
        // writable buffer.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        base_ = pattern;
        // The content folder lies one level below the temporary one, so files placed in outside()
        // are beyond the content root but still removed at the end.
        std::filesystem::create_directories(base_ / "content");
    }
    ~TempContent() {
        std::error_code ec;
        // The error_code form reports failure without throwing, as a throw from a destructor would
        // end the program.
        std::filesystem::remove_all(base_, ec);
    }
    // A copy would remove the same folder a second time, while the other object may still be using
    // it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    std::filesystem::path folder() const { return base_ / "content"; }
    std::filesystem::path outside() const { return base_; }
    rim::ContentRoot root() const { return rim::ContentRoot(folder()); }

    // Writes content/<path>.json.
    void write(const std::string& path, const std::string& text) const {
        // For "vars/score" this is content/vars/score.json; the vars folder is created on the way.
        std::filesystem::path file = folder() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path base_;
};

// ---- small reflected types the tests load from files --------------------------------

enum class Mode { Slow = 0, Fast = 1 };

struct Range {
    RIM_STRUCT(Range)
    float min = 0;
    float max = 1;
};

class IntVar : public rim::Asset {
    RIM_OBJECT(IntVar)
public:
    int Value = 0;
    int loadedCalls = 0;
    void onLoaded() override { ++loadedCalls; }
};

class AssetLink : public rim::Asset {
    RIM_OBJECT(AssetLink)
public:
    rim::Ref<rim::Asset> other;
    rim::Ref<rim::SceneObject> prefab;
};

class Counter : public rim::Component {
    RIM_OBJECT(Counter)
public:
    int count = 0;
    int step = 1;
    rim::Ref<IntVar> total;
    rim::ActionList onChanged;

    // Not registered as a field, so it starts at zero however the component was loaded.
    int awakeCalls = 0;
    void awake() override { ++awakeCalls; }
    void Increment() { Add(step); }
    // Both numbers change before onChanged runs, so its targets see the new values. The total is
    // optional: with none set, only count moves.
    void Add(int n) {
        count += n;
        if (IntVar* t = total.get()) t->Value += n;
        onChanged.invoke();
    }
    // Leaves the shared total as it is and does not invoke onChanged.
    void Reset() { count = 0; }
};

// Every kind of field a designer can set.
class Probe : public rim::Component {
    RIM_OBJECT(Probe)
public:
    bool flag = false;
    int number = 0;
    float speed = 2.5f;
    std::string label = "probe";
    rim::Vec3 offset;
    rim::Quat spin;
    rim::Color tint = rim::Color::white();
    Mode mode = Mode::Slow;
    Range range;
    std::vector<int> numbers;
    rim::Ref<rim::SceneObject> object;
    rim::Ref<rim::Transform> transform;
    rim::Ref<Counter> counter;
    rim::Ref<IntVar> variable;
    rim::Ref<rim::SceneObject> prefab;
    rim::Ref<Counter> prefabCounter;
    std::vector<rim::Ref<rim::Transform>> list;
    rim::ActionList actions;
    int runtimeState = 0;  // hidden

    std::string lastText;
    float lastFloat = 0;
    void Say(const std::string& s) { lastText = s; }
    // Stores into lastFloat, not speed, so tests can tell an operation's argument from a value
    // loaded into the field.
    void SetSpeed(float f) { lastFloat = f; }
};

}  // namespace scenetest

// ---- a runtime with a content folder of its own -------------------------------------

#include <gtest/gtest.h>

#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace scenetest {

// The member order matters: content, log and rt must exist before the initializers of db and scene
// use them.
class SceneTest : public ::testing::Test {
protected:
    TempContent content;
    rim::LogCapture log;
    rim::Runtime rt;
    rim::AssetDatabase& db = rim::AssetDatabase::install(rt, content.root());
    rim::Scene& scene = rt.createScene("test");

    // Reads scene text into `scene` without running any lifecycle; the test fails on faults.
    std::vector<rim::SceneObject*> read(const std::string& text) {
        rim::SceneFileLoader loader(rt, db);
        bool ok = loader.loadText(scene, text, "scene.json");
        std::string all;
        for (const auto& e : loader.errors()) all += std::string(e.what()) + "\n";
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(ok) << all;
        return loader.objects();
    }
    // Reads and activates.
    std::vector<rim::SceneObject*> load(const std::string& text) {
        auto made = read(text);
        rt.activate(made);
        return made;
    }
    // The faults of scene text; the load must fail.
    std::vector<rim::SceneFileError> faults(const std::string& text) {
        rim::SceneFileLoader loader(rt, db);
        EXPECT_FALSE(loader.loadText(scene, text, "scene.json"));
        return loader.errors();
    }
    // Returns the first match that is not destroyed, whether or not it is active. It throws when
    // there is none, so callers can bind a reference without a null check, and the test framework
    // reports the exception as a failure.
    rim::SceneObject& named(const std::string& name, rim::Scene* in = nullptr) {
        for (const auto& o : (in ? *in : scene).objects())
            if (o->name() == name && !o->isDestroyed()) return *o;
        throw std::runtime_error("no object named " + name);
    }
};

inline std::string describe(const std::vector<rim::SceneFileError>& errors) {
    std::string out;
    for (const auto& e : errors) out += std::string(e.what()) + "\n";
    return out;
}

}  // namespace scenetest
