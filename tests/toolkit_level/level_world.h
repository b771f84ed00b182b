#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"

namespace quorvel::testing {

// A build of `count` empty scenes made in code; every load is recorded by build index.
class RecordingBuild : public rim::SceneSource {
public:
    using Fill = std::function<void(rim::Scene&, int index)>;
    explicit RecordingBuild(int count, Fill fill = {}) : count_(count), fill_(std::move(fill)) {}
    int sceneCount() const override { return count_; }
    std::string sceneName(int i) const override { return "scene" + std::to_string(i); }
    bool build(rim::Runtime&, rim::Scene& scene, int index) override {
        loads.push_back(index);
        if (fill_) fill_(scene, index);
        return true;
    }
    std::vector<int> loads;

private:
    int count_;
    Fill fill_;
};

// A runtime with an in-memory preferences store and a build of `scenes` scenes.
struct LevelWorld {
    rim::LogCapture log;
    std::unique_ptr<rim::Runtime> rt = std::make_unique<rim::Runtime>();
    std::shared_ptr<rim::MemoryPrefsStore> prefs = std::make_shared<rim::MemoryPrefsStore>();
    RecordingBuild build;

    explicit LevelWorld(int scenes, RecordingBuild::Fill fill = {})
        : build(scenes, std::move(fill)) {
        rt->services().set<rim::PrefsStore>(prefs);
        rt->setSceneSource(&build);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60) rt->step(1.0f / 60);
    }
    // Loads scene `index` and runs its first frame.
    void enter(int index) {
        rt->loadScene(index);
        rt->step(1.0f / 60);
    }
    // A component of type T on a new inactive object of the active scene, set up by
    // `setup` before the object wakes, as a scene file does.
    template <class T, class F>
    T& block(F&& setup) {
        rim::SceneObject& o = rt->activeScene()->createObject("block");
        o.setActive(false);
        T& c = *o.addComponent<T>();
        setup(c);
        o.setActive(true);
        return c;
    }
};

}  // namespace quorvel::testing
