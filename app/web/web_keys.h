#pragma once

#include <string_view>

#include "platform/input/key.h"

namespace app::web {

// A browser KeyboardEvent.code ("KeyA", "Digit1", "ArrowLeft", "Space") as the engine's key,
// by position like the desktop's; Key::None for keys the engine does not name.
rim::Key keyFromCode(std::string_view code);

}  // namespace app::web
