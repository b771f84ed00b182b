#pragma once

namespace app {

// The build's version: the release number and the commit it was built from
// ("0.1.0+3f2a9c1"), as recordings and bug reports carry it.
const char* buildVersion();

}  // namespace app
