/*
 * Connects a component to the services of its runtime. Scheduled calls are forwarded to the
 * scheduler and routines to the routine runner, so the state kept here is little more than
 * lifecycle flags and the pending-call entries. Forwarding needs an attached component, since the
 * runtime is reached through runtime_ or the owner's scene.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"

namespace rim {

RIM_REGISTER_ROOT(Component, "Component") {}

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Runtime& Component::runtime() const {
    // Until runtime_ is set the lookup goes through the owner, which must then be non-null and in
    // a scene.
    return runtime_ ? *runtime_ : owner_->scene()->runtime();
}

Component::PendingOp* Component::findPendingMore(const OpInfo* op) {
    for (PendingOp& p : pendingMore_)
        if (p.op == op) return &p;
    return nullptr;
}

// No duplicate check is made here, so look the operation up with findPending first. A third
// operation spills into the vector, whose growth can invalidate references returned for earlier
// spilled entries.
Component::PendingOp& Component::addPending(const OpInfo* op) {
    if (pendingInline_ < kInlinePending) {
        pendingFirst_[pendingInline_] = {op, 0, 0};
        return pendingFirst_[pendingInline_++];
    }
    pendingMore_.push_back({op, 0, 0});
    return pendingMore_.back();
}
const Time& Component::time() const {
    return runtime().time();
}
std::string_view Component::objectName() const {
    // Not a conditional expression: mixing the name with "" would return a view of a copy.
    if (!owner_) return {};
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before attachment, during assembly and after destruction only the flag changes; cloning
    // relies on this to copy the state without running hooks.
    if (owner_ && !owner_->assembling_ && !destroyed_)
        runtime().setComponentEnabled(*this, enabled);
}

// Also needs enableCalled_, so an enabled component on an active object still reports false before
// onEnable has run.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy() && enableCalled_;
}

void Component::invoke(std::string_view op, float delay) {
    runtime().scheduler().schedule(*this, op, delay);
}
void Component::invoke(const OpInfo& op, float delay) {
    runtime().scheduler().schedule(*this, op, delay);
}
void Component::invokeRepeating(std::string_view op, float delay, float period) {
    runtime().scheduler().scheduleRepeating(*this, op, delay, period);
}
bool Component::isInvoking(std::string_view op) const {
    return runtime().scheduler().isScheduled(*this, op);
}
bool Component::isInvoking() const {
    return runtime().scheduler().isScheduled(*this);
}
void Component::cancelInvoke(std::string_view op) {
    runtime().scheduler().cancel(*this, op);
}
void Component::cancelInvoke() {
    runtime().scheduler().cancelAll(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        // As engines do: a routine cannot start on an inactive object.
        Log::warning("Routine not started: '" + std::string(objectName()) + "' is inactive");
        return {};
    }
    return runtime().routines().start(*this, std::move(routine));
}
void Component::stopRoutine(RoutineHandle handle) {
    runtime().routines().stop(handle);
}
void Component::stopAllRoutines() {
    runtime().routines().stopAll(*this);
}

}  // namespace rim
