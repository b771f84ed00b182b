/*
 * Registers FrameProbe as a component with an empty body, exposing no operations.
 */
#include "platform/core/reflect/type_builder.h"
#include "tween_world.h"

namespace rim::testing {
RIM_REGISTER(FrameProbe, Component, "Tests.TweenFrameProbe") {}
}  // namespace rim::testing
