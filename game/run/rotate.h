#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

// Spins its object about its own axes at a constant rate.
class Rotate : public rim::Component {
    RIM_OBJECT(Rotate)
public:
    float speed = 0;
    rim::Vec3 eulerAngles;

    void update() override;
};

}  // namespace game
