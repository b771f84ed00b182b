#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace rim {

// A move from one state to another when a trigger is set (the trigger is used up) or a
// bool parameter has a value. An empty `from` means any state.
struct AnimatorTransition {
    RIM_STRUCT(AnimatorTransition)
    std::string from;
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
};

// Drives named animation states from parameters. The clips themselves are the renderer's
// business; the scene side keeps the parameters, the state machine and a history of the
// triggers set, which tests and traces read. Transitions are taken once per frame, after
// the frame ticks (in the late tick), so a trigger set in a frame tick acts in that frame.
class Animator : public Component {
    RIM_OBJECT(Animator)
public:
    std::string controller;    // the animation controller in content/, by name
    std::string defaultState;  // entered when the animator is enabled
    std::vector<AnimatorTransition> transitions;
    float speed = 1;
    bool applyRootMotion = false;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    const std::string& currentState() const { return state_; }
    // Jumps to a state at once.
    void play(std::string_view state);

    // Every setTrigger call, in order, since the animator was created.
    const std::vector<std::string>& triggerHistory() const { return history_; }

    void onEnable() override;
    void lateUpdate() override;

    // Bindable.
    void SetTrigger(const std::string& name) { setTrigger(name); }
    void ResetTrigger(const std::string& name) { resetTrigger(name); }
    void Play(const std::string& state) { play(state); }

private:
    struct Param {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    Param& param(std::string_view name);
    const Param* find(std::string_view name) const;

    std::vector<Param> params_;
    std::vector<std::string> history_;
    std::string state_;
};

}  // namespace rim
