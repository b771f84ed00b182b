/*
 * Each frame turns the object by eulerAngles * speed * deltaTime, so (0, 90, 0) at speed 2 gives
 * 180 a second about y at any frame rate.
 */
#include "game/run/rotate.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

RIM_REGISTER(Rotate, rim::Component, "Rotate") {
    t.field("speed", &Rotate::speed);
    t.field("eulerAngles", &Rotate::eulerAngles);
}

void Rotate::update() {
    transform().rotate(eulerAngles * speed * time().deltaTime());
}

}  // namespace game
