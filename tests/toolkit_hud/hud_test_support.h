#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/services/haptics_recorder.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tweens.h"

namespace quorvel::hudtest {

// An ActionList target that records the game time of each call.
class Probe : public rim::Component {
    RIM_OBJECT(Probe)
public:
    std::vector<double> times;

    int hits() const { return static_cast<int>(times.size()); }
    void Hit() { times.push_back(runtime().time().timeAsDouble()); }
};

inline Probe& makeProbe(rim::testing::TestWorld& w, std::string name = "probe") {
    return w.make<Probe>(std::move(name));
}
inline void bind(rim::ActionList& list, Probe& p) {
    list.add(&p, "Hit");
}

// A test world with the services the HUD blocks use: tweens, a preferences store in memory
// and recorded haptics.
class HudWorld : public rim::testing::TestWorld {
public:
    HudWorld()
        : tweens(rim::installTweens(runtime())),
          prefs(std::make_shared<rim::MemoryPrefsStore>()),
          haptics(std::make_shared<rim::HapticsRecorder>()) {
        runtime().services().set<rim::PrefsStore>(prefs);
        rim::installHaptics(runtime(), haptics);
    }

    // A component whose designer fields are set before its object wakes, as a scene file
    // does.
    template <class T, class F>
    T& makeWith(std::string name, F&& setup) {
        rim::SceneObject& o = create(std::move(name));
        o.setActive(false);
        T& c = add<T>(o);
        setup(c);
        o.setActive(true);
        return c;
    }

    rim::Tweens& tweens;
    std::shared_ptr<rim::MemoryPrefsStore> prefs;
    std::shared_ptr<rim::HapticsRecorder> haptics;
};

// Every error line is a logged missing reference.
inline bool onlyMissingReferenceErrors(const rim::LogCapture& log) {
    for (const auto& l : log.lines())
        if (l.level == rim::LogLevel::Error && l.text.find("MissingReferenceException") != 0)
            return false;
    return true;
}

}  // namespace quorvel::hudtest
