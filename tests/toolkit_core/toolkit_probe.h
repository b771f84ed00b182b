#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/testing/test_world.h"

namespace quorvel::testing {

// An ActionList target that records when and in which order it was called.
class Probe : public rim::Component {
    RIM_OBJECT(Probe)
public:
    std::string label;
    std::vector<std::string>* order = nullptr;  // shared by several probes
    std::vector<double> times;                  // game time of each call
    std::function<void()> onHit;

    int hits() const { return static_cast<int>(times.size()); }
    void Hit();
};

// A probe on its own object, and an ActionList that calls it.
inline Probe& makeProbe(rim::testing::TestWorld& w, std::string label = "probe") {
    Probe& p = w.make<Probe>(label);
    p.label = std::move(label);
    return p;
}
inline void bind(rim::ActionList& list, Probe& p) {
    list.add(&p, "Hit");
}

// A component whose designer fields are set before its object wakes, as a scene file does.
template <class T, class F>
T& makeWith(rim::testing::TestWorld& w, std::string name, F&& setup) {
    rim::SceneObject& o = w.create(std::move(name));
    o.setActive(false);
    T& c = w.add<T>(o);
    setup(c);
    o.setActive(true);
    return c;
}

// Every error line is a logged missing reference.
inline bool onlyMissingReferenceErrors(const rim::LogCapture& log) {
    for (const auto& l : log.lines())
        if (l.level == rim::LogLevel::Error && l.text.find("MissingReferenceException") != 0)
            return false;
    return true;
}

}  // namespace quorvel::testing
