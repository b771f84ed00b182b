/*
 * Registers a finish board's four scene references under their field names; the board has no
 * behaviour of its own.
 */
#include "game/run/finish_board.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/render/text_mesh.h"

namespace game {

RIM_REGISTER(FinishBoard, rim::Component, "FinishBoard") {
    t.field("carPosition", &FinishBoard::carPosition);
    t.field("text", &FinishBoard::text);
    t.field("StopWall", &FinishBoard::StopWall);
    t.field("TestBase", &FinishBoard::TestBase);
}

}  // namespace game
