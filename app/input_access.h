#pragma once

#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace app {

// Where the app feeds input: the installed input module's injector (installs one if the
// runtime has none yet).
inline rim::InputInjector& injectorOf(rim::Runtime& rt) {
    rim::Input* input = rt.service<rim::Input>();
    return (input ? *input : rim::installInput(rt)).injector();
}

}  // namespace app
