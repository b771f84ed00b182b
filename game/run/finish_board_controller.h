#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace game {

class FinishBoard;

// Lays the finish row from the stored maximum wall: boards with rising multipliers, one
// parked car on each, the road under them and the stop wall on the board whose multiplier
// is the maximum wall.
class FinishBoardController : public rim::Component {
    RIM_OBJECT(FinishBoardController)
public:
    static inline rim::Ref<FinishBoardController> Instance;

    rim::Ref<FinishBoard> targetBoard;
    int baordAmount = 0;
    float boardDistanceBwtween = 0;
    float xDistance = 0.4f;
    std::vector<rim::Ref<rim::Transform>> destroyableCars;
    rim::Vec3 assignPosition;
    float assignedXdistance = 0;
    std::vector<rim::Ref<rim::Transform>> carList;
    rim::Ref<rim::SceneObject> LastPlatformPrefab;
    float startingGap = 25;
    float placeGap = 50;
    rim::Gradient TextBaseColor;
    int numberOfCarWrecked = 0;

    void awake() override;
    void spawnFinishing(bool deleteAll);

private:
    void layRoad();
    void placeBoard(int index, int stop);
};

}  // namespace game
