/*
 * Lays out a drivable track on top of a RunWorld and drives it frame by frame. The constructor
 * builds the ground and turns the plain test car into a vehicle with wheel colliders; a test then
 * adds pieces, which stay asleep until start() wakes them together with the level. After that,
 * frame() feeds finger movement to the input and advances one physics tick. Pieces added after
 * start() would need another wake().
 */
#include "track_rig.h"

#include "game/flow/game_manager.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/smesh_car.h"
#include "game/run/speed_breaker.h"
#include "game/run/swipe_detector.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game::testing {

// The world must have been made with physics, because world.physics is dereferenced at once and is
// null otherwise.
TestTrack::TestTrack(RunWorld& w) : world(w) {
    // The project's layer matrix: tyres flung off parked cars never hit the player's car.
    world.physics->ignoreLayerCollision(8, 17);
    // The slab is 1 thick and centred at -0.5, so its top lies at height 0; along z it runs from
    // -100 to 700.
    rim::SceneObject& ground = world.object("Ground", {0, -0.5f, 300});
    ground.addComponent<rim::BoxCollider>()->size = {40, 1, 800};

    car = makeTestCar(world, {0, 0.9f, 0});
    // Replaces the box from makeTestCar(), which reached 0.5 below the root. The new one starts at
    // the root's own height, leaving the 0.9 beneath it to the wheels.
    car.root->getComponent<rim::BoxCollider>()->center = {0, 0.3f, 0};
    car.root->getComponent<rim::BoxCollider>()->size = {2, 0.6f, 4};
    vehicle = car.root->addComponent<rim::VehicleController>();
    vehicle->topSpeed = 26;
    vehicle->engineTorque = 15000;
    // Both tables must keep the corner order of makeTestCar(), since one index picks the slot, the
    // collider object and the model.
    rim::Ref<rim::WheelCollider>* slots[4] = {&vehicle->frontLeftWheel, &vehicle->frontRightWheel,
                                              &vehicle->rearLeftWheel, &vehicle->rearRightWheel};
    rim::Ref<rim::Transform>* models[4] = {&vehicle->frontLeftModel, &vehicle->frontRightModel,
                                           &vehicle->rearLeftModel, &vehicle->rearRightModel};
    for (int i = 0; i < 4; ++i) {
        auto* wheel = car.colliders[i]->sceneObject().addComponent<rim::WheelCollider>();
        wheel->radius = 0.5f;
        wheel->suspensionDistance = 0.3f;
        *slots[i] = wheel;
        *models[i] = car.models[i];
    }
}

PlayerCollective& TestTrack::pickup(float z, int type) {
    // Centred at 3.5 and 8 high, the box spans heights -0.5 to 7.5 and x from -7 to 7, so a car is
    // caught wherever it is in that width and however far its wheels have lifted it. Breakers and
    // the finish use the same box.
    rim::SceneObject& o = makeTriggerBox(world, "Pickup", 11, {0, 3.5f, z}, {14, 8, 1});
    auto* c = o.addComponent<PlayerCollective>();
    c->selectCollectiveType = static_cast<CollectiveType>(type);
    return *c;
}

void TestTrack::breaker(float z) {
    rim::SceneObject& o = makeTriggerBox(world, "SpeedBreaker", 10, {0, 3.5f, z}, {14, 8, 1});
    o.setTag("WheelDown");
    o.addComponent<SpeedBreaker>()->scaledownParticle = &world.object("BreakerEffect", {}, &o);
}

void TestTrack::finishLine(float z) {
    // It carries no component, so its layer is what sets it apart from the other triggers.
    makeTriggerBox(world, "Finish", 14, {0, 3.5f, z}, {14, 8, 1});
}

// Only the controller object joins the track here; board, parked car and road are prefab
// templates. The boards appear when a test calls spawnFinishing(), which the tests do after
// start().
FinishBoardController& TestTrack::finishRow(float z) {
    rim::SceneObject& row = world.object("FinishRow", {0, 0, z});
    auto* controller = row.addComponent<FinishBoardController>();
    controller->boardDistanceBwtween = 8;

    rim::SceneObject& board = world.prefab("BoardTemplate");
    auto* fb = board.addComponent<FinishBoard>();
    fb->carPosition = &world.prefab("CarSpot", {0, 0.8f, 2}, &board).transform();
    fb->text = world.prefab("Label", {0, 0.1f, -2}, &board).addComponent<rim::TextMesh>();
    fb->StopWall = &world.prefab("StopWall", {0, 4, 5}, &board);
    fb->StopWall->addComponent<rim::BoxCollider>()->size = {16, 8, 1};
    // The wall is off in the template, so a copied board blocks nothing unless its wall is
    // switched on.
    fb->StopWall->setActive(false);
    fb->TestBase = &world.prefab("Base", {0, -0.4f, 0}, &board);
    fb->TestBase->addComponent<rim::MeshRenderer>();
    controller->targetBoard = fb;

    rim::SceneObject& parked = world.prefab("ParkedTemplate");
    parked.setLayer(12);
    auto* trigger = parked.addComponent<rim::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {6, 8, 2};
    trigger->center = {0, 3, 0};
    auto* smesh = parked.addComponent<SmeshCar>();
    smesh->carBodyNormal = &world.prefab("Intact", {}, &parked).transform();
    smesh->carBodySmeshed = &world.prefab("Wreck", {}, &parked).transform();
    smesh->smeshParticle = &world.prefab("Smash", {}, &parked);
    for (float x : {-1.0f, 1.0f, 0.0f})
        smesh->carTires.push_back(&world.prefab("Tyre", {x, -0.5f, 1}, &parked).transform());
    controller->destroyableCars.push_back(&parked.transform());

    rim::SceneObject& road = world.prefab("RoadTemplate");
    controller->LastPlatformPrefab = &road;
    return *controller;
}

// The order is fixed: makeLevel() creates the manager and the detector used below, and wake() must
// run before they are called. Steering is enabled last, after the level start events.
void TestTrack::start() {
    world.makeLevel();
    world.wake();
    world.gm->MinimumCarSpeed(1.0f);
    world.gm->Execute_LevelStartEvents();
    world.swipe->IsEnableSwipeControl(true);
}

void TestTrack::frame(float drag) {
    rim::InputInjector& in = world.input.injector();
    if (drag != 0) {
        // The finger goes down at its old position and moves within the same frame. It stays down
        // over consecutive drags, even when the direction flips, and lifts on the first frame
        // without drag. fingerX_ is kept, so the next touch begins where the last one ended.
        if (!touching_) {
            in.pointerDown({fingerX_, 400});
            touching_ = true;
        }
        fingerX_ += drag;
        in.pointerMove({fingerX_, 400});
    } else if (touching_) {
        in.pointerUp({fingerX_, 400});
        touching_ = false;
    }
    world.ticks(1);
}

}  // namespace game::testing
