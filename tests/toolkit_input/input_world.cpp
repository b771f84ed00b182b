/*
 * Builds the scene the input tests run in and turns pointer gestures into injected events plus the
 * frames that read them. The constructor installs physics, UI and input on the world's runtime,
 * then makes the tagged camera. Tests add boxes and probes, and each probe appends its label to
 * one shared list, so a test can check the order in which different event lists fired.
 */
#include "tests/toolkit_input/input_world.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/ui/event_system.h"

namespace quorvel::testing {

RIM_REGISTER(Probe, rim::Component, "Tests.Input.Probe") {
    t.op("Hit", &Probe::Hit);
}

void Probe::Hit() {
    times.push_back(runtime().time().timeAsDouble());
    if (order) order->push_back(label);
}

namespace {
rim::Input& setUp(rim::testing::TestWorld& w) {
    rim::installPhysics(w.runtime());
    rim::installPhysics2D(w.runtime());
    rim::installUi(w.runtime());
    rim::Input& input = rim::installInput(w.runtime());
    input.setScreenSize(800, 600);
    return input;
}
rim::Camera& mainCamera(rim::testing::TestWorld& w) {
    rim::SceneObject& o = w.create("Main Camera");
    o.setTag("MainCamera");
    return *o.addComponent<rim::Camera>();
}
}  // namespace

// Both references are bound from w, so w has to stay declared before input and camera in the
// class.
InputWorld::InputWorld() : input(setUp(w)), camera(mainCamera(w)) {}

rim::SceneObject& InputWorld::box(const std::string& name, rim::Vec3 position, rim::Vec3 size,
                                  int layer) {
    rim::SceneObject& o = w.create(name, position);
    o.setLayer(layer);
    o.addComponent<rim::BoxCollider>()->size = size;
    return o;
}

Probe& InputWorld::probe(const std::string& label) {
    Probe& p = w.make<Probe>(label);
    p.label = label;
    p.order = &order;
    return p;
}

void InputWorld::press(rim::Vec2 p) {
    inject().pointerMove(p);
    inject().pointerDown(p);
    frames();
}

void InputWorld::moveTo(rim::Vec2 p) {
    inject().pointerMove(p);
    frames();
}

void InputWorld::glideTo(rim::Vec2 p, int steps) {
    // Read once, as each moveTo() shifts the pointer: from x = 0 to 100 in 4 steps gives 25, 50,
    // 75 and 100.
    const rim::Vec2 from = input.mousePosition();
    for (int i = 1; i <= steps; ++i) moveTo(from + (p - from) * (static_cast<float>(i) / steps));
}

void InputWorld::release() {
    inject().pointerUp(input.mousePosition());
    frames();
}

// Lines of other levels pass, and so does an empty log.
bool onlyMissingReferenceErrors(const rim::LogCapture& log) {
    for (const auto& l : log.lines())
        if (l.level == rim::LogLevel::Error && l.text.find("MissingReferenceException") != 0)
            return false;
    return true;
}

}  // namespace quorvel::testing
