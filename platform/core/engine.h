#pragma once

// Everything a component author needs from the engine core.

#include "platform/core/action_list.h"
#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
