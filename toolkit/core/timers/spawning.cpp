/*
 * Builds a pool of inactive clones at awake, on enable or on a trigger, and brings them out in
 * turn. objectList holds the pool and counter the position of the next clone: filling appends to
 * the list, each successful activation moves the counter on, and putting the clones away changes
 * neither. A second, separate component marks its target to survive scene loads.
 */
#include "toolkit/core/timers/spawning.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetInstantiate::CreateEventType, "CreateEventType",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnAwake", 2}, {"OnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddSetInstantiate::TransformType, "TransformType",
               ({{"Nothing", 0}, {"WorldSpace", 1}, {"ParantSpace", 2}}));

RIM_REGISTER(G_AddSetInstantiate, rim::Component, "Quorvel.GetSet.G_AddSetInstantiate") {
    t.field("selectEventType", &G_AddSetInstantiate::selectEventType);
    t.field("selectTransformType", &G_AddSetInstantiate::selectTransformType);
    t.field("target", &G_AddSetInstantiate::target);
    t.field("listSize", &G_AddSetInstantiate::listSize);
    t.field("startPosition", &G_AddSetInstantiate::startPosition);
    t.field("positionOffset", &G_AddSetInstantiate::positionOffset);
    t.field("startRotation", &G_AddSetInstantiate::startRotation);
    t.hidden("objectList", &G_AddSetInstantiate::objectList);
    t.hidden("counter", &G_AddSetInstantiate::counter);
    t.op("OnTriggerInstantiateList", &G_AddSetInstantiate::OnTriggerInstantiateList);
    t.op("OnTriggerActivateOneByOne", &G_AddSetInstantiate::OnTriggerActivateOneByOne);
    t.op("OnTriggerDeactivateList", &G_AddSetInstantiate::OnTriggerDeactivateList);
}
RIM_REGISTER(G_AddSetDontDestroy, rim::Component, "Quorvel.GetSet.G_AddSetDontDestroy") {
    t.field("target", &G_AddSetDontDestroy::target);
    t.op("OnTriggerSetDontDestroy", &G_AddSetDontDestroy::OnTriggerSetDontDestroy);
}

// ---- G_AddSetInstantiate ----

void G_AddSetInstantiate::awake() {
    if (selectEventType == CreateEventType::OnAwake) fill();
}

void G_AddSetInstantiate::onEnable() {
    // Each enable adds another batch: with a listSize of 5, enabling twice leaves ten entries in
    // the pool.
    if (selectEventType == CreateEventType::OnEnable) fill();
}

void G_AddSetInstantiate::OnTriggerInstantiateList() {
    if (selectEventType == CreateEventType::OnTrigger) fill();
}

void G_AddSetInstantiate::fill() {
    // Every fill appends; the size is read anew before each step.
    for (int i = 0; i < listSize.Value(); ++i) {
        // With the transform type at Nothing the loop runs through without cloning and never
        // touches the template.
        if (selectTransformType != TransformType::WorldSpace &&
            selectTransformType != TransformType::ParantSpace)
            continue;
        const rim::SceneObject& original = *target;  // no template: the fill stops here
        // A spawner filled by trigger is exempt, since a copy of it inside the clone fills only
        // when it is triggered itself.
        if (selectEventType != CreateEventType::OnTrigger &&
            transform().isChildOf(original.transform())) {
            // The clone would hold a copy of this spawner, which fills again at its own
            // wake or enable, without end.
            rim::Log::error("G_AddSetInstantiate on '" + sceneObject().name() +
                            "': the template '" + original.name() +
                            "' holds the spawner itself; nothing is cloned");
            return;
        }
        // The offset is added as it stands, without the spawner's rotation: a spawner at (1, 0, 0)
        // with offset (0, 2, 0) places clones at (1, 2, 0). It does not grow with i, so the clones
        // of one fill share a spot unless the spawner or the offset changes.
        rim::Vec3 at = transform().position() + positionOffset.Value();
        rim::SceneObject& clone = runtime().instantiate(original, at, rim::Quat::identity());
        objectList.emplace_back(&clone);
        if (selectTransformType == TransformType::ParantSpace)
            clone.transform().setParent(&transform(), true);
        // Put away right after creation, because OnTriggerActivateOneByOne refuses a clone that is
        // active.
        clone.setActive(false);
    }
}

void G_AddSetInstantiate::OnTriggerActivateOneByOne() {
    const int c = counter;
    // An empty pool or a counter outside the list makes the call do nothing, before any entry is
    // touched.
    if (objectList.empty() || c < 0 || c >= static_cast<int>(objectList.size())) return;
    rim::SceneObject& clone = *objectList[static_cast<size_t>(c)];  // a destroyed clone raises
    // Only the clone at the counter is considered. If clone 0 is due but still active, nothing
    // comes out even when clone 1 is free, which keeps the order strict.
    if (clone.activeInHierarchy()) return;  // exhausted until this clone is put away
    // A clone under a parent takes the parent's pose; a top-level clone keeps its own.
    if (rim::Transform* parent = clone.transform().parent())
        clone.transform().setPositionAndRotation(parent->position(), parent->rotation());
    // Comes after the pose is set, so whatever reacts to the activation finds the clone in its
    // place.
    clone.setActive(true);
    // Moves on only after a success and wraps at the end: a pool of three goes 0, 1, 2, 0. Clones
    // appended by a later fill join the cycle.
    counter = c + 1 >= static_cast<int>(objectList.size()) ? 0 : c + 1;
}

void G_AddSetInstantiate::OnTriggerDeactivateList() {
    // Destroyed clones are skipped here, and the counter stays, so the next activation continues
    // the cycle instead of starting over.
    for (size_t i = 0; i < objectList.size(); ++i)
        if (rim::SceneObject* o = objectList[i].get()) o->setActive(false);
}

// ---- G_AddSetDontDestroy ----

void G_AddSetDontDestroy::OnTriggerSetDontDestroy() {
    // Runs from awake as well as on request; an empty or destroyed target is ignored.
    if (rim::SceneObject* o = target.get()) runtime().dontDestroyOnLoad(*o);
}

}  // namespace quorvel
