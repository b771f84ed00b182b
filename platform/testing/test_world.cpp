#include "platform/testing/test_world.h"

#include <cmath>

namespace rim::testing {

TestWorld::TestWorld() : runtime_(std::make_unique<Runtime>()) {
    runtime_->createScene("Test", 0);
}

Scene& TestWorld::scene() {
    Scene* active = runtime_->activeScene();
    return active ? *active : runtime_->createScene("Test", 0);
}

TestWorld::~TestWorld() {
    // Deleted in place rather than reset, so that hooks running during the teardown
    // (OnDisable, OnDestroy) can still reach the runtime through the world.
    delete runtime_.get();
    (void)runtime_.release();
}

SceneObject& TestWorld::create(std::string name, Vec3 position, SceneObject* parent) {
    SceneObject& o = scene().createObject(std::move(name));
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(position);
    return o;
}

void TestWorld::step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) runtime_->step(frameTime);
}

void TestWorld::stepSeconds(float seconds, float frameTime) {
    int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4f));
    step(frames, frameTime);
}

}  // namespace rim::testing
