/*
 * Holds the friction and bounce values of a surface and the rule for merging those of two touching
 * ones. combine() first picks one mode by priority() and then applies it to both values.
 */
#include "platform/physics/physic_material.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_ENUM_NAMES(PhysicMaterialCombine, "PhysicMaterialCombine",
               ({{"Average", 0}, {"Multiply", 1}, {"Minimum", 2}, {"Maximum", 3}}));

RIM_REGISTER(PhysicMaterial, Asset, "PhysicMaterial") {
    t.field("dynamicFriction", &PhysicMaterial::dynamicFriction);
    t.field("staticFriction", &PhysicMaterial::staticFriction);
    t.field("bounciness", &PhysicMaterial::bounciness);
    t.field("frictionCombine", &PhysicMaterial::frictionCombine);
    t.field("bounceCombine", &PhysicMaterial::bounceCombine);
}

const PhysicMaterial& PhysicMaterial::defaultMaterial() {
    static const PhysicMaterial* material = new PhysicMaterial();  // lives for the program
    return *material;
}

namespace {
// Ranks the modes apart from their enum values, which follow another order: Multiply is 1 and
// Minimum 2, yet Multiply wins. Average and unknown values rank lowest.
int priority(PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return 1;
        case PhysicMaterialCombine::Multiply:
            return 2;
        case PhysicMaterialCombine::Maximum:
            return 3;
        default:
            return 0;
    }
}
}  // namespace

// Swapping the two sides gives the same result. With 0.6 as Average and 0.2 as Maximum, Maximum
// wins and the result is 0.6; an unknown mode on both sides averages.
float PhysicMaterial::combine(float a, PhysicMaterialCombine modeA, float b,
                              PhysicMaterialCombine modeB) {
    switch (priority(modeA) >= priority(modeB) ? modeA : modeB) {
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
        default:
            return (a + b) * 0.5f;
    }
}

}  // namespace rim
