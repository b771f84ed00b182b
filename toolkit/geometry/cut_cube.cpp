/*
 * Splits a box along world x by building two new cube pieces, one on each side of the cut point.
 * The trigger hands the target and the current hit position to Cut, which tests the point and
 * calls makePiece once per side; a point outside the box creates nothing.
 */
#include "toolkit/geometry/cut_cube.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/physics/physics_primitive.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace quorvel {

RIM_REGISTER(G_AddCutCube, rim::Component, "Quorvel.Advanced.G_AddCutCube") {
    t.field("target", &G_AddCutCube::target);
    t.field("targetMaterial", &G_AddCutCube::targetMaterial);
    t.field("hitPosition", &G_AddCutCube::hitPosition);
    t.field("hitRotation", &G_AddCutCube::hitRotation);
    t.field("hitScale", &G_AddCutCube::hitScale);
    t.op("OnTriggerCutCube", &G_AddCutCube::OnTriggerCutCube);
}

void G_AddCutCube::OnTriggerCutCube() {
    Cut(target->transform(), hitPosition.Value());
}

bool G_AddCutCube::Cut(rim::Transform& victim, rim::Vec3 _pos) {
    const rim::Vec3 p = victim.position();
    const rim::Vec3 s = victim.localScale();
    // The cut point moved onto the victim's axis; the victim is taken as unrotated.
    const rim::Vec3 c{_pos.x, p.y, p.z};
    // A point exactly on an end face is refused too, so no piece gets zero width.
    if (rim::Vec3::distance(p, c) >= s.x / 2) return false;
    // Each piece runs from the cut point to one end face. With the victim at x = 2, scale x = 4
    // and a cut at x = 3, the pieces span 3 to 4 and 0 to 3, and their widths 1 and 3 add up to 4.
    const rim::Vec3 half{s.x / 2, 0, 0};
    makePiece(c, p + half, s);
    makePiece(c, p - half, s);
    return true;
}

void G_AddCutCube::makePiece(rim::Vec3 from, rim::Vec3 to, rim::Vec3 scale) {
    rim::Scene* scene = runtime().activeScene();
    if (!scene) scene = sceneObject().scene();
    rim::SceneObject& piece = rim::createPrimitiveWithCollider(*scene, rim::PrimitiveType::Cube);
    piece.transform().setPosition((from + to) / 2);
    piece.transform().setLocalScale({rim::Vec3::distance(from, to), scale.y, scale.z});
    piece.addComponent<rim::Rigidbody>()->mass = kPieceMass;
    piece.getComponent<rim::MeshRenderer>()->setSharedMaterial(targetMaterial.get());
}

}  // namespace quorvel
