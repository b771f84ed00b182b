#pragma once

#include "platform/core/action_list.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Swaps the material of a target's renderer and answers after a delay, once per call.
class G_AddSetMaterial : public rim::Component {
    RIM_OBJECT(G_AddSetMaterial)
public:
    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::Material> targetMaterial;
    Reference_Float delayTime;
    rim::ActionList targetEvents;
    rim::Ref<rim::Renderer> m_renderer;  // looked up on wake

    void awake() override;
    void OnTriggerSetMaterial();
    void TriggerEvents();
};

// Sets the main colour of a material asset: every renderer sharing it changes.
class G_AddSetMaterialColor : public rim::Component {
    RIM_OBJECT(G_AddSetMaterialColor)
public:
    rim::Ref<rim::Material> target;
    rim::Color color = rim::Color::white();

    void OnTriggerSetColor();
};

}  // namespace quorvel
