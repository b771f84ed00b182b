#pragma once

#include "app/command_line.h"

namespace app {

// `rimrush check --usages ASSET`: every file and JSON location that refers to the asset.
// `rimrush check --unused`: the data assets and prefabs under content/ nothing refers to.
// 0 when the listing is complete; 1 when the asset does not exist, the content folder is
// missing or a file could not be read (its faults are printed and the listing may miss it).
int runUsages(const CheckOptions& options);

}  // namespace app
