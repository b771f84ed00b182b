/*
 * Builds a game world in two phases: objects are assembled asleep, then woken together. The
 * constructor installs the engine services and the doubles; makeLevel(), makeTestCar() and
 * makeTriggerBox() add the rest through object(), which queues each new object in assembling_, and
 * wake() hands that queue to the runtime. Templates take another path: prefab() puts them in the
 * prefab scene and never queues them. The pointers that makeLevel() fills stay null until it has
 * run.
 */
#include "run_world.h"

#include <gtest/gtest.h>
#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/counting_canvas.h"
#include "game/run/player_controller.h"
#include "game/run/scaleup_count.h"
#include "game/run/swipe_detector.h"

#include "platform/core/scenes/scene_file_loader.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tweens.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace game::testing {

namespace {

// Only a plain reference leaves this function, so the store must be kept alive by the shared
// pointer given to the runtime. The two recorder installers below follow the same pattern.
rim::PrefsStore& installPrefs(rim::Runtime& rt) {
    auto store = std::make_shared<rim::MemoryPrefsStore>();
    rt.services().set<rim::PrefsStore>(store);
    return *store;
}

rim::AnalyticsRecorder& installRecordedAnalytics(rim::Runtime& rt) {
    auto a = std::make_shared<rim::AnalyticsRecorder>();
    rim::installAnalytics(rt, a);
    return *a;
}

rim::HapticsRecorder& installRecorder(rim::Runtime& rt) {
    auto h = std::make_shared<rim::HapticsRecorder>();
    rim::installHaptics(rt, h);
    return *h;
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here, so w
// must stay declared before rt, and rt before the references whose install calls use it.
RunWorld::RunWorld(bool withPhysics)
    : rt(w.runtime()),
      prefs(installPrefs(rt)),
      haptics(installRecorder(rt)),
      analytics(installRecordedAnalytics(rt)),
      tweens(rim::installTweens(rt)),
      input(rim::installInput(rt)) {
    if (withPhysics) physics = &rim::installPhysics(rt);
    rim::SceneObject& ui = object("Screens");
    screen = ui.addComponent<FakeScreen>();
    status = ui.addComponent<FakeStatus>();
    vehicleInput = object("VehicleInput").addComponent<rim::VehicleInputController>();

    // The level sequencer lives in the start scene; here it is only called, never woken.
    rim::SceneObject& seq = w.create("LevelSequencer");
    // Made with w.create() instead of object(), so wake() never receives it. It goes inactive
    // before the component is added, which keeps its wake-up code from running, and so its
    // instance has to be published by hand.
    seq.setActive(false);
    publishLast(LoadSceneController::Instance, seq.addComponent<LoadSceneController>());
}

RunWorld::~RunWorld() = default;

void RunWorld::makeLevel() {
    gm = object("GameManager").addComponent<GameManager>();
    swipe = object("SwipeDetector").addComponent<SwipeDetector>();
    rim::SceneObject& cam = object("Main Camera", {0, 5, -10});
    cam.setTag("MainCamera");
    camera = cam.addComponent<rim::Camera>();
    follow = cam.addComponent<CameraSmoothFollow>();
    speedEffect = &object("SpeedEffect", {}, &cam);
    follow->speed_VFX = speedEffect;

    rim::SceneObject& tmpl = prefab("NumberTemplate");
    rim::SceneObject& label = prefab("Label", {}, &tmpl);
    tmpl.addComponent<CountingCanvas>()->text = label.addComponent<rim::TextMesh>();
    numbers = object("Numbers").addComponent<ScaleupCount>();
    numbers->countCanvas = &tmpl;
    numbers->canvasAmount = 3;
}

// The position is applied after parenting, so it is an offset from the parent, or a world position
// without one. Queue order is wake order, which makes the order of calls matter.
rim::SceneObject& RunWorld::object(std::string name, rim::Vec3 position, rim::SceneObject* parent) {
    rim::SceneObject& o = w.scene().createObject(std::move(name), true);
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(position);
    assembling_.push_back(&o);
    return o;
}

rim::SceneObject& RunWorld::prefab(std::string name, rim::Vec3 position, rim::SceneObject* parent) {
    rim::SceneObject& o = rt.prefabScene().createObject(std::move(name));
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(position);
    return o;
}

// Loader errors are joined into the failure message, one per line. The check is non-fatal and the
// objects are queued either way, so a later wake() also activates whatever a faulty text yielded.
void RunWorld::loadText(std::string_view text) {
    rim::SceneFileLoader loader(rt);
    bool ok = loader.loadText(w.scene(), text, "test-track");
    std::string faults;
    for (const auto& e : loader.errors()) faults += std::string(e.what()) + "\n";
    EXPECT_TRUE(ok) << faults;
    for (rim::SceneObject* o : loader.objects()) assembling_.push_back(o);
}

// Swapping the queue out first leaves it empty while wake-up code runs: an object assembled
// meanwhile waits for the next call, and a second wake() activates only the newcomers.
void RunWorld::wake() {
    std::vector<rim::SceneObject*> batch;
    batch.swap(assembling_);
    rt.activate(batch);
}

TestCar makeTestCar(RunWorld& world, rim::Vec3 position) {
    TestCar car;
    rim::SceneObject& root = world.object("PlayerCar", position);
    root.setLayer(8);
    root.setTag("Player");
    car.root = &root;
    car.body = root.addComponent<rim::Rigidbody>();
    car.body->mass = 1000;
    root.addComponent<rim::BoxCollider>()->size = {2, 1, 4};
    car.carBody = &world.object("Body", {}, &root).transform();
    // The order is front left, front right, rear left, rear right, with +z forward. TestTrack
    // pairs its vehicle slots with the same indices, so a change here must be made there too.
    const rim::Vec3 corners[4] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};
    for (int i = 0; i < 4; ++i) {
        car.models[i] = &world.object("WheelModel", corners[i], &root).transform();
        car.colliders[i] = &world.object("WheelCollider", corners[i], &root).transform();
        car.colliders[i]->sceneObject().setLayer(8);
    }
    car.vfxParent = &world.object("ScaleDownEffects", {}, &root).transform();
    car.vfxTemplate = &world.prefab("ScaleDownEffect");

    PlayerController* p = root.addComponent<PlayerController>();
    p->carVisualBody = car.carBody;
    for (int i = 0; i < 4; ++i) {
        p->wheelsMesh[i] = car.models[i];
        p->wheelsColliders[i] = car.colliders[i];
    }
    p->scaledown_VFX = &car.vfxTemplate->transform();
    p->scaledown_VFX_parant = car.vfxParent;
    car.player = p;
    return car;
}

rim::SceneObject& makeTriggerBox(RunWorld& world, std::string name, int layer, rim::Vec3 position,
                                 rim::Vec3 size) {
    rim::SceneObject& o = world.object(std::move(name), position);
    o.setLayer(layer);
    auto* box = o.addComponent<rim::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

}  // namespace game::testing
