#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect/read_context.h"

namespace rim {

class ContentRoot;

// Reads one content file the way the game would (a scene, prefab, data asset or the
// build list, told apart by their top-level keys) and returns every fault found; empty
// when the file is sound. `file` is a path on disk inside the content folder, or a
// content path such as "scenes/level01". Nothing read stays loaded.
// `warnings`, when given, receives what a sound scene wires that can do nothing.
std::vector<SceneFileError> checkContentFile(const ContentRoot& root, const std::string& file,
                                             std::vector<std::string>* warnings = nullptr);
// With the content folder found by ContentRoot::find().
std::vector<SceneFileError> checkContentFile(const std::string& file);

}  // namespace rim
