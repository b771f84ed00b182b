/*
 * Registers the test types with the reflection system, which links the names used in JSON to C++
 * members. Field names serve the "fields" objects, and operation names serve the "op" entries of
 * action lists. Renaming one here breaks the scene texts that use it. Members such as awakeCalls,
 * loadedCalls and lastText are left unregistered.
 */
#include "platform/core/reflect/type_builder.h"
#include "scene_test_support.h"

namespace scenetest {

// The numbers repeat the values of the Mode enumerators, so a change to the enum has to be made
// here too.
RIM_ENUM_NAMES(Mode, "Mode", ({{"Slow", 0}, {"Fast", 1}}));

// A plain struct has no reflected base, hence void.
RIM_REGISTER(Range, void, "Tests.Range") {
    t.field("min", &Range::min);
    t.field("max", &Range::max);
}

RIM_REGISTER(IntVar, rim::Asset, "Tests.IntVar") {
    t.field("Value", &IntVar::Value);
}

RIM_REGISTER(AssetLink, rim::Asset, "Tests.AssetLink") {
    t.field("other", &AssetLink::other);
    t.field("prefab", &AssetLink::prefab);
}

RIM_REGISTER(Counter, rim::Component, "Tests.Counter") {
    t.field("count", &Counter::count);
    t.field("step", &Counter::step);
    t.field("total", &Counter::total);
    t.field("onChanged", &Counter::onChanged);
    t.op("Increment", &Counter::Increment);
    t.op("Add", &Counter::Add);
    t.op("Reset", &Counter::Reset);
}

RIM_REGISTER(Probe, rim::Component, "Tests.Probe") {
    t.field("flag", &Probe::flag);
    t.field("number", &Probe::number);
    t.field("speed", &Probe::speed);
    t.field("label", &Probe::label);
    t.field("offset", &Probe::offset);
    t.field("spin", &Probe::spin);
    t.field("tint", &Probe::tint);
    t.field("mode", &Probe::mode);
    t.field("range", &Probe::range);
    t.field("numbers", &Probe::numbers);
    t.field("object", &Probe::object);
    t.field("transform", &Probe::transform);
    t.field("counter", &Probe::counter);
    t.field("variable", &Probe::variable);
    t.field("prefab", &Probe::prefab);
    t.field("prefabCounter", &Probe::prefabCounter);
    t.field("list", &Probe::list);
    t.field("actions", &Probe::actions);
    // Registered through hidden() rather than field(), which keeps it apart from the fields a
    // designer can set.
    t.hidden("runtimeState", &Probe::runtimeState);
    t.op("Say", &Probe::Say);
    t.op("SetSpeed", &Probe::SetSpeed);
}

}  // namespace scenetest
