#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/errors.h"

namespace rim {

class TypeInfo;

// Index plus generation: a handle stays valid only while its slot holds the same object.
struct ObjectId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool isNull() const { return index == 0; }
};

// Base of everything a handle can point at: scene objects, components, data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    virtual const TypeInfo& typeInfo() const = 0;
    virtual std::string_view objectName() const { return {}; }
    // False once destroyed, even while its memory is still around until frame end.
    bool isAlive() const { return alive_; }

    static inline Object* resolve(ObjectId id);
    static size_t liveCount();

protected:
    friend class Runtime;
    // Every handle to this object reads as empty from now on.
    void invalidateHandles();

private:
    ObjectId id_;
    bool alive_ = true;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Where the slots are, for resolving handles inline: every handle read goes through here.
struct ObjectSlots {
    const ObjectSlot* data = nullptr;
    size_t size = 0;
};
extern constinit ObjectSlots gObjectSlots;
}  // namespace detail

// Slot 0 never holds an object, so a null handle needs no test of its own.
inline Object* Object::resolve(ObjectId id) {
    const detail::ObjectSlots& slots = detail::gObjectSlots;
    if (id.index >= slots.size) return nullptr;
    const detail::ObjectSlot& s = slots.data[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

// Weak, typed handle. Reads as empty once its target is destroyed; dereferencing an empty
// handle raises the engine's missing-reference error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(Object::resolve(id_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return require(); }
    T& operator*() const { return *require(); }
    T* require() const {
        T* p = get();
        if (!p) throwMissingReference(typeNameOf<T>());
        return p;
    }

    ObjectId id() const { return id_; }
    // True when the handle was set at some point, even if its target is gone now.
    bool wasAssigned() const { return !id_.isNull(); }
    void reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    static Ref fromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

private:
    ObjectId id_;
};

}  // namespace rim
