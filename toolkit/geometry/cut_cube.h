#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class Material;
}

namespace quorvel {

// Cuts a box across world x at a point into two physical cube pieces that fill its length.
// The cut object itself is left as it is; the wiring hides it when it should go.
class G_AddCutCube : public rim::Component {
    RIM_OBJECT(G_AddCutCube)
public:
    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::Material> targetMaterial;
    Reference_Vector3 hitPosition;
    Reference_Vector3 hitRotation;  // kept for the wiring; the cut does not use it
    Reference_Vector3 hitScale;     // likewise

    static constexpr float kPieceMass = 0.1f;

    void OnTriggerCutCube();
    // True when the cut point lies inside the victim's length and two pieces were made.
    bool Cut(rim::Transform& victim, rim::Vec3 _pos);

private:
    void makePiece(rim::Vec3 from, rim::Vec3 to, rim::Vec3 scale);
};

}  // namespace quorvel
