/*
 * Registers Asset as a root type without reflected fields.
 */
#include "platform/core/asset.h"

#include "platform/core/reflect/type_builder.h"

namespace rim {

RIM_REGISTER_ROOT(Asset, "Asset") {}

}  // namespace rim
