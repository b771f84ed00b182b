#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/services/analytics.h"
#include "platform/services/analytics_recorder.h"

namespace game::testing {

// A build of `count` scenes made in code. Scene 0 is the start scene; what each scene holds
// is decided by `fill`. Every load is recorded by build index.
class CodeBuild : public rim::SceneSource {
public:
    using Fill = std::function<void(rim::Scene&, int index)>;
    CodeBuild(int count, Fill fill) : count_(count), fill_(std::move(fill)) {}
    int sceneCount() const override { return count_; }
    std::string sceneName(int i) const override { return "scene" + std::to_string(i); }
    bool build(rim::Runtime&, rim::Scene& scene, int index) override {
        loads.push_back(index);
        fill_(scene, index);
        return true;
    }
    std::vector<int> loads;

private:
    int count_;
    Fill fill_;
};

// A runtime with an in-memory preferences store, an analytics recorder and a code build.
struct FlowWorld {
    rim::LogCapture log;
    std::unique_ptr<rim::Runtime> rt = std::make_unique<rim::Runtime>();
    std::shared_ptr<rim::MemoryPrefsStore> prefs = std::make_shared<rim::MemoryPrefsStore>();
    std::shared_ptr<rim::AnalyticsRecorder> analytics = std::make_shared<rim::AnalyticsRecorder>();
    CodeBuild build;

    FlowWorld(int scenes, CodeBuild::Fill fill) : build(scenes, std::move(fill)) {
        rt->services().set<rim::PrefsStore>(prefs);
        rim::installAnalytics(*rt, analytics);
        rt->setSceneSource(&build);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt->step(1.0f / 60.0f);
    }
};

}  // namespace game::testing
