#pragma once

#include <vector>

#include "run_world.h"

namespace rim {
class VehicleController;
}

namespace game {
class FinishBoardController;
class PlayerCollective;
}  // namespace game

namespace game::testing {

// A short straight test track with real physics: a ground slab, the player car on the
// vehicle package (four wheel colliders), and whatever a test lays along it.
class TestTrack {
public:
    explicit TestTrack(RunWorld& world);

    // Pieces across the lane at world z.
    PlayerCollective& pickup(float z, int type);
    void breaker(float z);
    void finishLine(float z);
    // The finish row from z on, with its board, parked car and road templates.
    FinishBoardController& finishRow(float z);

    // Wakes everything and starts the run with steering on and full throttle.
    void start();
    // One frame with one physics tick; with `drag` pixels of finger movement in it.
    void frame(float drag = 0);

    RunWorld& world;
    TestCar car;
    rim::VehicleController* vehicle = nullptr;

private:
    bool touching_ = false;
    float fingerX_ = 500;
};

}  // namespace game::testing
