/*
 * Builds the finish row under this object. spawnFinishing turns the maximum wall into a board
 * count, creates a car for each board, lays the road and then places the boards in order. carList
 * must be filled before placeBoard takes its car by index, while assignPosition and
 * assignedXdistance carry the running place and multiplier from one board to the next.
 */
#include "game/run/finish_board_controller.h"

#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/flow/stored_values.h"
#include "game/run/component_lookup.h"
#include "game/run/finish_board.h"
#include "game/run/finish_row.h"
#include "game/run/smesh_car.h"
#include "platform/core/errors.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/render/text_mesh.h"

namespace game {

RIM_REGISTER(FinishBoardController, rim::Component, "FinishBoardController") {
    t.field("targetBoard", &FinishBoardController::targetBoard);
    t.hidden("baordAmount", &FinishBoardController::baordAmount);
    t.field("boardDistanceBwtween", &FinishBoardController::boardDistanceBwtween);
    t.field("xDistance", &FinishBoardController::xDistance);
    t.field("destroyableCars", &FinishBoardController::destroyableCars);
    t.hidden("assignPosition", &FinishBoardController::assignPosition);
    t.hidden("assignedXdistance", &FinishBoardController::assignedXdistance);
    t.hidden("carList", &FinishBoardController::carList);
    t.field("LastPlatformPrefab", &FinishBoardController::LastPlatformPrefab);
    t.field("startingGap", &FinishBoardController::startingGap);
    t.field("placeGap", &FinishBoardController::placeGap);
    t.field("TextBaseColor", &FinishBoardController::TextBaseColor);
    t.hidden("numberOfCarWrecked", &FinishBoardController::numberOfCarWrecked);
    t.op("spawnFinishing", &FinishBoardController::spawnFinishing);
}

void FinishBoardController::awake() {
    publishLast(Instance, this);
}

void FinishBoardController::spawnFinishing(bool deleteAll) {
    rim::Runtime& rt = runtime();
    if (deleteAll) {
        // Copy first: destroying detaches nothing until the end of the frame, but the
        // list must not be walked while it may change.
        std::vector<rim::Transform*> old = transform().children();
        for (rim::Transform* child : old) rt.destroy(&child->sceneObject());
    }
    // The running values start afresh, so a repeated spawn begins at the origin with multiplier 1
    // instead of carrying on from the previous row.
    assignPosition = {};
    carList.clear();
    finish_row::MultiplierCursor cursor;
    assignedXdistance = cursor.assignedXdistance;

    float wall = stored::maximumWall(rt, finish_row::kAbsentMaximumWall);
    // A wall of 3.2 with an xDistance of 0.4 makes 8 steps, hence 28 boards, 5 road pieces and the
    // stop wall at index 6.
    baordAmount = finish_row::boardCount(wall, xDistance);

    for (int i = 0; i < baordAmount; ++i) {
        int pick = rt.random().range(0, static_cast<int>(destroyableCars.size()));
        rim::Transform& tmpl = *rim::at(destroyableCars, pick);
        // The cars have no parent yet; placeBoard hangs each one under its board.
        carList.push_back(&rt.instantiate(tmpl.sceneObject()).transform());
    }
    layRoad();
    // Fewer than two steps give a negative index, which matches no board, so the row then gets no
    // stop wall.
    int stop = finish_row::stopBoard(wall, xDistance);
    for (int i = 0; i < baordAmount; ++i) placeBoard(i, stop);
}

void FinishBoardController::layRoad() {
    rim::Runtime& rt = runtime();
    int pieces = finish_row::roadPieces(baordAmount);
    for (int k = 0; k < pieces; ++k) {
        rim::SceneObject& road = rt.instantiate(*LastPlatformPrefab, &transform());
        // Each piece is shifted sideways by up to one unit and keeps the prefab's height. With
        // startingGap 25 and placeGap 50 the pieces lie at z 25, 75, 125 and so on.
        float u = rt.random().range(-1.0f, 1.0f);
        float y = road.transform().localPosition().y;
        road.transform().setLocalPosition({u, y, startingGap + placeGap * static_cast<float>(k)});
    }
}

void FinishBoardController::placeBoard(int index, int stop) {
    rim::Runtime& rt = runtime();
    rim::SceneObject& copy = rt.instantiate(targetBoard->sceneObject(), &transform());
    FinishBoard& board = requireComponent<FinishBoard>(copy);
    // Stepping before every board but the first puts board i at i times boardDistanceBwtween, so
    // boards must be placed in index order.
    if (index > 0) assignPosition.z += boardDistanceBwtween;
    copy.transform().setLocalPosition(assignPosition);
    copy.setActive(true);

    finish_row::MultiplierCursor cursor{assignedXdistance};
    // next returns the value from before its step, so with xDistance 0.4 the boards read 1.0, 1.4,
    // 1.8. The advanced cursor has to be written back, or each board would get the same
    // multiplier.
    float multiplier = cursor.next(xDistance);
    assignedXdistance = cursor.assignedXdistance;
    board.text->setText(finish_row::label(multiplier));
    if (index == stop) board.StopWall->setActive(true);

    rim::Transform& car = *rim::at(carList, index);
    car.setParent(&copy.transform());
    SmeshCar& smesh = requireComponent<SmeshCar>(car.sceneObject());
    smesh.finishBoard = &board;
    smesh.finishBoardController = this;
    // Set in world space after the parenting, so the car lands on the board's parking spot
    // wherever it was created.
    car.setPosition(board.carPosition->position());
    smesh.CashMultiplier = multiplier;
}

}  // namespace game
