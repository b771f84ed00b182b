#pragma once

#include "platform/core/math.h"
#include "platform/core/math/bounds.h"

namespace rim {

class SceneObject;

// The layers of an object and of its ancestors, as a mask: the parts of a model (a parked
// car's shell, a pickup's tile) sit on the default layer under a root that carries the
// meaningful one.
int lineageLayers(const SceneObject& o);

// Keeps a followed object in sight: loose things (debris, flung parts) that come between
// the camera and the object, or right up to the lens, are drawn faded instead.
struct ViewClearance {
    Vec3 eye;
    Bounds focus;            // world box around the followed object
    float lensReach = 2.5f;  // anything this close to the eye would fill the view

    // True when `box` crosses a sight line from the eye to the focus (its centre, its top
    // and its two sides) or reaches within lensReach of the eye.
    bool blocks(const Bounds& box) const;
};

// Whether the segment from a to b passes through the box.
bool segmentHitsBox(Vec3 a, Vec3 b, const Bounds& box);

}  // namespace rim
