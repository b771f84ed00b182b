#pragma once

#include <string>
#include <vector>

namespace rim {

class SceneObject;

// Wiring in a loaded scene that can do nothing, as warnings for `check`:
// - a block that ActionLists call while one of its selectors (a field named select...) is
//   at Nothing (0);
// - an inactive object that nothing in the scene refers to, so nothing can switch it on.
std::vector<std::string> silentWiring(const std::vector<SceneObject*>& objects);

}  // namespace rim
