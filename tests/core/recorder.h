#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace rim::coretest {

// Writes "label.moment" into a shared journal at every lifecycle moment and tick, then
// runs the optional hook, so a test can act at an exact moment (destroy, activate, ...).
class Recorder : public Component {
    RIM_OBJECT(Recorder)
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;  // the object's name when empty
    std::function<void(Recorder&, std::string_view moment)> hook;
    Ref<Transform> target;  // a required reference for missing-reference cases
    int calls = 0;          // bumped by the Count operation

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onGUI() override { note("gui"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Count() { ++calls; }
    void TouchTarget() { target->setLocalPosition({1, 2, 3}); }

private:
    void note(std::string_view moment);
};

// Only the entries whose moment is one of `moments` ("update", "late", ...).
std::vector<std::string> only(const std::vector<std::string>& journal,
                              std::initializer_list<std::string_view> moments);
// The entries whose moment is none of `moments`.
std::vector<std::string> except(const std::vector<std::string>& journal,
                                std::initializer_list<std::string_view> moments);
// How many entries equal `entry` ("a.start").
int countOf(const std::vector<std::string>& journal, std::string_view entry);

}  // namespace rim::coretest
