#pragma once

#include <array>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/services/analytics_recorder.h"
#include "platform/services/haptics_recorder.h"
#include "platform/testing/test_world.h"
#include "run_doubles.h"

namespace rim {
class PhysicsWorld;
class Tweens;
class Input;
class Rigidbody;
class VehicleInputController;
}  // namespace rim

namespace rim {
class Camera;
}

namespace game {
class CameraSmoothFollow;
class GameManager;
class PlayerController;
class SwipeDetector;
class ScaleupCount;
}  // namespace game

namespace game::testing {

// A level's frame for the run's tests: the engine services the run uses (tweens, input,
// recorded haptics and analytics, an in-memory preferences store, optionally physics),
// the game state manager with the vehicle input, the level sequencer, and doubles of the
// screen controller and the vehicle status panel.
class RunWorld {
public:
    explicit RunWorld(bool withPhysics = false);
    ~RunWorld();

    rim::testing::TestWorld w;
    rim::Runtime& rt;
    rim::PrefsStore& prefs;
    rim::HapticsRecorder& haptics;
    rim::AnalyticsRecorder& analytics;
    rim::Tweens& tweens;
    rim::Input& input;
    rim::PhysicsWorld* physics = nullptr;

    rim::VehicleInputController* vehicleInput = nullptr;
    FakeScreen* screen = nullptr;
    FakeStatus* status = nullptr;
    GameManager* gm = nullptr;
    SwipeDetector* swipe = nullptr;
    rim::Camera* camera = nullptr;
    CameraSmoothFollow* follow = nullptr;
    rim::SceneObject* speedEffect = nullptr;

    ScaleupCount* numbers = nullptr;

    // The rest of a level: the game state manager, the swipe detector, the chase camera
    // (tagged "MainCamera", with its speed effect) and the floating pick-up numbers.
    void makeLevel();

    // A new object being assembled, as a scene loader builds it: its components do not
    // wake until wake() runs the lifecycle of everything assembled so far, object by
    // object in creation order, so that look-ups on wake find the whole level.
    rim::SceneObject& object(std::string name, rim::Vec3 position = {},
                             rim::SceneObject* parent = nullptr);
    void wake();
    // Scene-file text read into the scene as assembled objects (woken by wake()); a fault
    // fails the calling test.
    void loadText(std::string_view text);
    // An object of the runtime's prefab scene: an inert template that spawning code copies.
    rim::SceneObject& prefab(std::string name, rim::Vec3 position = {},
                             rim::SceneObject* parent = nullptr);

    // Physics steps with a 50 Hz frame, so that each frame runs exactly one physics tick.
    void ticks(int count) { w.step(count, 0.02f); }

private:
    std::vector<rim::SceneObject*> assembling_;
};

// A player car without the vehicle package: a box body on layer 8 with four wheel models
// and four wheel collider objects, a car body model and the scale-down effect pool.
struct TestCar {
    rim::SceneObject* root = nullptr;
    PlayerController* player = nullptr;
    rim::Rigidbody* body = nullptr;
    rim::Transform* carBody = nullptr;
    std::array<rim::Transform*, 4> models{};
    std::array<rim::Transform*, 4> colliders{};
    rim::SceneObject* vfxTemplate = nullptr;
    rim::Transform* vfxParent = nullptr;
};
TestCar makeTestCar(RunWorld& world, rim::Vec3 position = {});

// A trigger box on `layer`, assembled (see RunWorld::object).
rim::SceneObject& makeTriggerBox(RunWorld& world, std::string name, int layer, rim::Vec3 position,
                                 rim::Vec3 size = {1, 1, 1});

}  // namespace game::testing
