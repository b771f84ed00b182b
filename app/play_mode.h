#pragma once

#include "app/command_line.h"

namespace app {

// The game in an SDL window with the OpenGL renderer. Returns the process exit code.
int runPlay(const PlayOptions& options);

}  // namespace app
