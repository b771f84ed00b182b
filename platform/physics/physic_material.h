#pragma once

#include "platform/core/asset.h"

namespace rim {

// How the values of two touching materials combine. When the two differ, Maximum wins
// over Multiply, Multiply over Minimum and Minimum over Average.
enum class PhysicMaterialCombine : int { Average = 0, Multiply = 1, Minimum = 2, Maximum = 3 };

// Surface properties of colliders: friction and bounciness. Shared by reference.
class PhysicMaterial : public Asset {
    RIM_OBJECT(PhysicMaterial)
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The material of colliders that name none.
    static const PhysicMaterial& defaultMaterial();
    static float combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);
};

}  // namespace rim
