/*
 * Keeps the name of the current state and moves it along a list of transitions. Setters store
 * triggers, bools and numbers in one shared parameter list; lateUpdate checks the transitions in
 * order and takes the first whose condition holds, while play sets the state directly.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_REGISTER(AnimatorTransition, void, "AnimatorTransition") {
    t.field("from", &AnimatorTransition::from);
    t.field("to", &AnimatorTransition::to);
    t.field("trigger", &AnimatorTransition::trigger);
    t.field("boolName", &AnimatorTransition::boolName);
    t.field("boolValue", &AnimatorTransition::boolValue);
}

RIM_REGISTER(Animator, Component, "Animator") {
    t.field("controller", &Animator::controller);
    t.field("defaultState", &Animator::defaultState);
    t.field("transitions", &Animator::transitions);
    t.field("speed", &Animator::speed);
    t.field("applyRootMotion", &Animator::applyRootMotion);
    t.op("SetTrigger", &Animator::SetTrigger);
    t.op("ResetTrigger", &Animator::ResetTrigger);
    t.op("Play", &Animator::Play);
}

// Adds the parameter with value 0 on first use. The returned reference points into params_, so a
// later call that adds another name may leave it dangling.
Animator::Param& Animator::param(std::string_view name) {
    for (Param& p : params_)
        if (p.name == name) return p;
    params_.push_back({std::string(name), 0, false});
    return params_.back();
}

const Animator::Param* Animator::find(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::setTrigger(std::string_view name) {
    Param& p = param(name);
    p.trigger = true;
    p.value = 1;
    history_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    for (Param& p : params_)
        if (p.name == name) p.value = 0;
}

// Needs both the flag and a nonzero value, so a name only ever given to setBool does not count as
// a trigger.
bool Animator::isTriggerSet(std::string_view name) const {
    const Param* p = find(name);
    return p && p->trigger && p->value != 0;
}

void Animator::setBool(std::string_view name, bool value) {
    param(name).value = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
    const Param* p = find(name);
    return p && p->value != 0;
}
void Animator::setFloat(std::string_view name, float value) {
    param(name).value = value;
}
float Animator::getFloat(std::string_view name) const {
    const Param* p = find(name);
    return p ? p->value : 0.0f;
}
void Animator::setInteger(std::string_view name, int value) {
    param(name).value = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    return static_cast<int>(std::lround(getFloat(name)));
}

void Animator::play(std::string_view state) {
    state_ = std::string(state);
}

// A state chosen by play before enabling, or kept from an earlier run, wins over the default.
void Animator::onEnable() {
    if (state_.empty()) state_ = defaultState;
}

void Animator::lateUpdate() {
    for (const AnimatorTransition& t : transitions) {
        // An empty from matches every state.
        if (!t.from.empty() && t.from != state_) continue;
        if (!t.trigger.empty()) {
            if (!isTriggerSet(t.trigger)) continue;
            // Cleared only when its transition is taken, so a trigger that matches nothing stays
            // set for later frames.
            param(t.trigger).value = 0;  // used up
        } else if (!t.boolName.empty()) {
            // A bool that was never set reads as false, so it satisfies a boolValue of false.
            if (getBool(t.boolName) != t.boolValue) continue;
        } else {
            continue;
        }
        state_ = t.to;  // the same state again restarts it
        break;          // one transition per frame
    }
}

}  // namespace rim
