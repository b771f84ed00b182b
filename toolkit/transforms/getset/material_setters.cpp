/*
 * Changes how objects look on request, either by giving a target's renderer another material or by
 * recolouring a material directly. The first way finds its renderer on wake, swaps the material
 * when triggered, and then invokes its events after a delay. The second needs no preparation and
 * fires no events.
 */
#include "toolkit/transforms/getset/material_setters.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_REGISTER(G_AddSetMaterial, rim::Component, "Quorvel.GetSet.G_AddSetMaterial") {
    t.field("target", &G_AddSetMaterial::target);
    t.field("targetMaterial", &G_AddSetMaterial::targetMaterial);
    t.field("delayTime", &G_AddSetMaterial::delayTime);
    t.field("targetEvents", &G_AddSetMaterial::targetEvents);
    t.hidden("m_renderer", &G_AddSetMaterial::m_renderer);
    t.op("OnTriggerSetMaterial", &G_AddSetMaterial::OnTriggerSetMaterial);
    t.op("TriggerEvents", &G_AddSetMaterial::TriggerEvents);
}
RIM_REGISTER(G_AddSetMaterialColor, rim::Component, "Quorvel.GetSet.G_AddSetMaterialColor") {
    t.field("target", &G_AddSetMaterialColor::target);
    t.field("color", &G_AddSetMaterialColor::color);
    t.op("OnTriggerSetColor", &G_AddSetMaterialColor::OnTriggerSetColor);
}

void G_AddSetMaterial::awake() {
    if (rim::SceneObject* t = target.get()) m_renderer = t->getComponent<rim::Renderer>();
}

void G_AddSetMaterial::OnTriggerSetMaterial() {
    // Without a target there is neither a swap nor an answer, so listeners hear nothing from such
    // a call.
    if (!target) return;
    m_renderer->setMaterial(targetMaterial.get());
    // No pending check: every call answers.
    invoke("TriggerEvents", delayTime.Value());
}

void G_AddSetMaterial::TriggerEvents() {
    targetEvents.invoke();
}

void G_AddSetMaterialColor::OnTriggerSetColor() {
    // Writes the shader property _Color; a missing material makes the call do nothing.
    if (rim::Material* m = target.get()) m->setColor("_Color", color);
}

}  // namespace quorvel
