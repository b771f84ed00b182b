#pragma once

#include "app/command_line.h"

namespace app {

// `rimrush prefs ...`: inspect and edit the player's stored values.
int runPrefs(const PrefsOptions& options);
// `rimrush types`: every registered component and asset type with fields and operations.
int runTypes();
// `rimrush check FILE...`: every fault of each file with its JSON location; 1 on any fault.
int runCheck(const CheckOptions& options);

}  // namespace app
