#pragma once

#include <filesystem>

namespace rim {

// The player's data folder: $RIMRUSH_DATA_DIR if set, else $XDG_DATA_HOME/rimrush, else
// ~/.local/share/rimrush. Created when missing; a folder that cannot be created is logged
// and still returned (whoever writes there then reports its own failure).
std::filesystem::path defaultDataDir();

// The preferences file in the data folder.
std::filesystem::path defaultPrefsPath();

}  // namespace rim
