/*
 * Builds a headless world around the level canvas prefab, with in-memory services and fakes for
 * the steering, the chase camera and the scene source. The constructor installs the services and
 * puts together the car, end line, finish row and game manager without waking them. load() then
 * wakes these in one batch, instantiates the canvas and runs a frame. Tests set stored values,
 * screen size and sequencer fields between the two steps, because the canvas reads them as it
 * starts. The lookups by path work only after a successful load() and throw otherwise.
 */
#include "screens_world.h"

#include <stdexcept>

#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_controller.h"
#include "game/run/smesh_car.h"
#include "game/screens/car_update_manager.h"
#include "game/screens/level_complete_panel_control.h"
#include "game/screens/ui_controller.h"
#include "game/screens/upgrade_button_panel_control.h"
#include "game/screens/vehicle_status_panel_control.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace game::testing {

RIM_REGISTER(FakeSteering, rim::Component, "Tests.Screens.FakeSteering") {}
RIM_REGISTER(FakeChaseCamera, rim::Component, "Tests.Screens.FakeChaseCamera") {}

// Runs when load() activates the batch, so the role is in place before the canvas is instantiated.
void FakeSteering::awake() {
    Published<SteeringRole>::publishLast(*this, *this);
}
void FakeChaseCamera::awake() {
    Published<ChaseCameraRole>::publishLast(*this, *this);
}

namespace {

// Hands a service to the runtime and returns a reference so the test can inspect it. A type that
// is neither the prefs store nor the haptics recorder is installed as analytics, so a further kind
// of service needs its own branch.
template <class T>
T& install(rim::Runtime& rt, std::shared_ptr<T> service) {
    // Taken before the pointer is moved away. The runtime's share keeps the object alive from then
    // on.
    T& ref = *service;
    if constexpr (std::is_same_v<T, rim::MemoryPrefsStore>)
        rt.services().set<rim::PrefsStore>(std::move(service));
    else if constexpr (std::is_same_v<T, rim::HapticsRecorder>)
        rim::installHaptics(rt, std::move(service));
    else
        rim::installAnalytics(rt, std::move(service));
    return ref;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here. w has
// to be declared before rt, and rt before the services that are installed into it.
ScreensWorld::ScreensWorld()
    : rt(w.runtime()),
      prefs(install(rt, std::make_shared<rim::MemoryPrefsStore>())),
      haptics(install(rt, std::make_shared<rim::HapticsRecorder>())),
      analytics(install(rt, std::make_shared<rim::AnalyticsRecorder>())),
      tweens(rim::installTweens(rt)),
      input(rim::installInput(rt)) {
    input.setScreenSize(1080, 1920);
    rim::installUi(rt);
    // Scene loads end up in build, whose list of loads the tests read, so asking for another level
    // does not replace the world under test.
    rt.setSceneSource(&build);
    // The sequencer lives in the start scene; here it is only called, never woken.
    rim::SceneObject& seq = w.create("LevelSequencer");
    // Switched off before the component is added, which keeps it from waking. Its Instance is
    // therefore published by hand below.
    seq.setActive(false);
    sequencer = seq.addComponent<LoadSceneController>();
    publishLast(LoadSceneController::Instance, sequencer);
    // Statics outlive a world, so a number set by an earlier test in the same process is reset
    // here.
    LoadSceneController::_currentDisplayIndex = 1;

    rim::SceneObject& flow = object("Flow");
    steering = flow.addComponent<FakeSteering>();
    chase = flow.addComponent<FakeChaseCamera>();
    object("VehicleInput").addComponent<rim::VehicleInputController>();
    gm = object("GameManager").addComponent<GameManager>();
    makeCar();
    rim::SceneObject& end = object("EndLine", {0, 0, 100});
    end.setTag("EndLine");
    endLine = &end.transform();
    makeFinishRow();
}

ScreensWorld::~ScreensWorld() = default;

rim::SceneObject& ScreensWorld::object(std::string name, rim::Vec3 position,
                                       rim::SceneObject* parent) {
    // Created with activation held back and noted in assembling_, so components can be wired after
    // addComponent() and before they wake.
    rim::SceneObject& o = w.scene().createObject(std::move(name), true);
    // Parenting comes before the position is set, so the position is relative to the parent.
    if (parent) o.transform().setParent(&parent->transform(), false);
    o.transform().setLocalPosition(position);
    assembling_.push_back(&o);
    return o;
}

rim::SceneObject& ScreensWorld::templateObject(std::string name, rim::SceneObject* parent) {
    // Templates live in the prefab scene and are left out of assembling_, so load() does not wake
    // them. They serve as sources for the copies the run makes.
    rim::SceneObject& o = rt.prefabScene().createObject(std::move(name));
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

void ScreensWorld::makeCar() {
    rim::SceneObject& car = object("PlayerCar");
    car.setTag("Player");
    car.setLayer(8);
    car.addComponent<rim::Rigidbody>();
    rim::SceneObject& body = object("Body", {}, &car);
    auto particle = [&](const char* name) {
        auto* p = object(name, {}, &car).addComponent<rim::ParticleSystem>();
        // With automatic play off, a playing effect can only have been started by the code under
        // test.
        p->main.playOnAwake = false;
        return p;
    };
    smashParticle = particle("SmashUpgrade");
    wallParticle = particle("WallUpgrade");
    rim::SceneObject& effects = object("ScaleDownEffects", {}, &car);
    rim::SceneObject& effect = templateObject("ScaleDownEffect");

    player = car.addComponent<PlayerController>();
    player->carVisualBody = &body.transform();
    // Mesh and collider share an index, so entry i of both arrays belongs to the same wheel.
    for (int i = 0; i < 4; ++i) {
        player->wheelsMesh[i] = &object("WheelModel", {}, &car).transform();
        player->wheelsColliders[i] = &object("WheelCollider", {}, &car).transform();
    }
    player->scaledown_VFX = &effect.transform();
    player->scaledown_VFX_parant = &effects.transform();
    player->smashUpgradeParticle = smashParticle;
    player->wallUpgradeParticle = wallParticle;
}

void ScreensWorld::makeFinishRow() {
    rim::SceneObject& board = templateObject("Board");
    FinishBoard* fb = board.addComponent<FinishBoard>();
    fb->carPosition = &templateObject("CarPosition", &board).transform();
    fb->text = templateObject("Label", &board).addComponent<rim::TextMesh>();
    rim::SceneObject& wall = templateObject("StopWall", &board);
    wall.setActive(false);
    fb->StopWall = &wall;
    fb->TestBase = &templateObject("Base", &board);

    rim::SceneObject& parked = templateObject("ParkedCar");
    SmeshCar* smesh = parked.addComponent<SmeshCar>();
    smesh->carBodyNormal = &templateObject("Normal", &parked).transform();
    smesh->carBodySmeshed = &templateObject("Smashed", &parked).transform();
    smesh->smeshParticle = &templateObject("Particle", &parked);

    // Ten units behind the end line at z = 100, so the car meets the line first.
    finish = object("FinishRow", {0, 0, 110}).addComponent<FinishBoardController>();
    finish->targetBoard = fb;
    finish->boardDistanceBwtween = 5;
    finish->destroyableCars.push_back(&parked.transform());
    finish->LastPlatformPrefab = &templateObject("Road");
}

void ScreensWorld::load() {
    std::vector<rim::SceneObject*> batch;
    // The list is emptied before anything wakes, so an object is not activated twice and one added
    // while waking does not disturb the batch being walked.
    batch.swap(assembling_);
    // Activating them together means each object already exists when the first one wakes. Doing it
    // before the canvas lets the screens find the car, flow and game manager.
    rt.activate(batch);

    std::vector<rim::SceneFileError> errors;
    rim::SceneObject* prefab =
        rim::AssetDatabase::of(rt).loadPrefab("prefabs/level_canvas", &errors);
    // Collected even when a prefab comes back, so a canvas that was read with faults still shows
    // them in loadErrors.
    for (const auto& e : errors) loadErrors += std::string(e.what()) + "\n";
    // Leaves loaded false and root null; at() then throws instead of following a null pointer.
    if (!prefab) return;
    root = &rt.instantiate(*prefab);
    loaded = true;
    frames(1);
}

// Paths are relative to the prefab's root, and an empty path means the root itself. Throwing on a
// miss names the wrong path in the test's output.
rim::SceneObject& ScreensWorld::at(std::string_view path) const {
    if (!root) throw std::runtime_error("the level canvas is not loaded");
    if (path.empty()) return *root;
    rim::Transform* t = root->transform().find(path);
    if (!t) throw std::runtime_error("no object at " + std::string(path));
    return t->sceneObject();
}

bool ScreensWorld::shown(std::string_view path) const {
    // False as well when only a parent is switched off. Transparency does not count: a widget at
    // alpha 0 is still shown.
    return at(path).activeInHierarchy();
}

const std::string& ScreensWorld::textAt(std::string_view path) const {
    // Refers to the live text, so a kept reference changes along with the widget.
    return get<rim::Text>(path).text();
}

UiController& ScreensWorld::ui() const {
    return get<UiController>("Canvas");
}
CarUpdateManager& ScreensWorld::wallet() const {
    return get<CarUpdateManager>(paths::kUpgradePanel);
}
UpgradeButtonPanelControl& ScreensWorld::upgrades() const {
    return get<UpgradeButtonPanelControl>(paths::kUpgradePanel);
}
LevelCompletePanelControl& ScreensWorld::completePanel() const {
    return get<LevelCompletePanelControl>(paths::kComplete);
}
VehicleStatusPanelControl& ScreensWorld::status() const {
    return get<VehicleStatusPanelControl>(paths::kStatus);
}

std::string ScreensWorld::loggedErrors() {
    std::string out;
    for (const auto& line : w.log().lines())
        if (line.level >= rim::LogLevel::Warning) out += line.text + "\n";
    return out;
}

}  // namespace game::testing
