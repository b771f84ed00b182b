#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Fills a pool of inactive clones of a template and brings them out one at a time.
class G_AddSetInstantiate : public rim::Component {
    RIM_OBJECT(G_AddSetInstantiate)
public:
    enum class CreateEventType { Nothing = 0, OnEnable = 1, OnAwake = 2, OnTrigger = 3 };
    enum class TransformType { Nothing = 0, WorldSpace = 1, ParantSpace = 2 };

    CreateEventType selectEventType = CreateEventType::Nothing;
    TransformType selectTransformType = TransformType::Nothing;
    rim::Ref<rim::SceneObject> target;
    Reference_Integer listSize;
    Reference_Vector3 startPosition;  // not read by any operation
    Reference_Vector3 positionOffset;
    Reference_Vector3 startRotation;  // not read by any operation
    std::vector<rim::Ref<rim::SceneObject>> objectList;
    int counter = 0;

    void awake() override;
    void onEnable() override;
    void OnTriggerInstantiateList();
    void OnTriggerActivateOneByOne();
    void OnTriggerDeactivateList();
    std::vector<rim::Ref<rim::SceneObject>>& GetObjectList() { return objectList; }

private:
    void fill();
};

// Keeps its target alive across scene loads.
class G_AddSetDontDestroy : public rim::Component {
    RIM_OBJECT(G_AddSetDontDestroy)
public:
    rim::Ref<rim::SceneObject> target;

    void awake() override { OnTriggerSetDontDestroy(); }
    void OnTriggerSetDontDestroy();
};

}  // namespace quorvel
