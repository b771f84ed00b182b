#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/rigidbody2d.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// The contact moment a filter answers; the same numbers in 3D and 2D.
enum class ColliderMoment {
    Nothing = 0,
    OnCollisionEnter = 1,
    OnCollisionStay = 2,
    OnCollisionExit = 3,
    OnTriggerEnter = 4,
    OnTriggerStay = 5,
    OnTriggerExit = 6
};

// Answers one contact moment of its own object with contacts from chosen layers: copies
// the other party's pose into the hit vectors and, after a delay, invokes its ActionList.
// Contacts accepted while the answer is pending join that answer.
class G_AddCollider : public rim::Component {
    RIM_OBJECT(G_AddCollider)
public:
    using ColliderList = ColliderMoment;

    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::Rigidbody> rigidBody;
    ColliderList colliderType = ColliderList::Nothing;
    int32_t selectLayers = 0;
    std::vector<int> selectedLayers;
    Reference_Vector3 hitPosition;
    Reference_Vector3 hitRotation;
    Reference_Vector3 hitScale;
    float delayTime = 0.1f;
    Reference_Boolean isEnableCollider;
    rim::ActionList triggerEvents;

    void awake() override;
    void onCollisionEnter(const rim::Collision& c) override;
    void onCollisionStay(const rim::Collision& c) override;
    void onCollisionExit(const rim::Collision& c) override;
    void onTriggerEnter(rim::Collider& other) override;
    void onTriggerStay(rim::Collider& other) override;
    void onTriggerExit(rim::Collider& other) override;

    void OnTriggerCollisionEvents();
    void OnTriggerEnableCollider();
    void OnTriggerDisableCollider();
    void GetSelectedLayers(int32_t layerMask);
    static int GetLayerIndexs(int bitmask);

private:
    void contact(ColliderList moment, rim::SceneObject& other);
};

// The 2D twin of G_AddCollider, without hit vectors.
class G_AddCollider_2D : public rim::Component {
    RIM_OBJECT(G_AddCollider_2D)
public:
    using ColliderList = ColliderMoment;

    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::Rigidbody2D> rigidBody;
    ColliderList colliderType = ColliderList::Nothing;
    int32_t selectLayers = 0;
    std::vector<int> selectedLayers;
    float delayTime = 0.1f;
    Reference_Boolean isEnableCollider;
    rim::ActionList triggerEvents;

    void awake() override;
    void onCollisionEnter2D(const rim::Collision2D& c) override;
    void onCollisionStay2D(const rim::Collision2D& c) override;
    void onCollisionExit2D(const rim::Collision2D& c) override;
    void onTriggerEnter2D(rim::Collider2D& other) override;
    void onTriggerStay2D(rim::Collider2D& other) override;
    void onTriggerExit2D(rim::Collider2D& other) override;

    void OnTriggerCollisionEvents();
    void OnTriggerEnableCollider();
    void OnTriggerDisableCollider();
    void GetSelectedLayers(int32_t layerMask);
    static int GetLayerIndex(int bitmask);

private:
    void contact(ColliderList moment, rim::SceneObject& other);
};

}  // namespace quorvel
