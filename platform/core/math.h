#pragma once

#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"
#include "platform/core/math/mathf.h"
#include "platform/core/math/quat.h"
#include "platform/core/math/ray.h"
#include "platform/core/math/vec.h"
