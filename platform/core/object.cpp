/*
 * Gives every Object a numbered slot. Construction reuses a freed slot or appends one, and
 * invalidation empties it for reuse. The slot array is published so that handles resolve inline.
 */
#include "platform/core/object.h"

#include <vector>

namespace rim {

constinit detail::ObjectSlots detail::gObjectSlots;

namespace {

using Slot = detail::ObjectSlot;

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
    ~Registry() { detail::gObjectSlots = {}; }  // handles read after exit find nothing
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
        // Appending can move the array, so the published pointer and size must be refreshed.
        detail::gObjectSlots = {r.slots.data(), r.slots.size()};
    }
    r.slots[index].object = this;
    id_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    invalidateHandles();
}

void Object::invalidateHandles() {
    // The destructor calls this again; a second pass would queue the slot twice.
    if (!alive_) return;
    alive_ = false;
    Registry& r = registry();
    Slot& s = r.slots[id_.index];
    s.object = nullptr;
    // Ids holding generation 1 stop matching once the slot moves to 2.
    ++s.generation;
    r.freeSlots.push_back(id_.index);
    --r.live;
}

size_t Object::liveCount() {
    return registry().live;
}

}  // namespace rim
