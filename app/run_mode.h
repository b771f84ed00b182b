#pragma once

#include "app/command_line.h"

namespace app {

// The game without a window, as fast as the machine allows at a fixed 1/60 s frame.
int runHeadless(const RunOptions& options);

}  // namespace app
