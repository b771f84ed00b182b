#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/object.h"

namespace rim {

using Json = nlohmann::json;
class Component;
class ReadContext;
class WriteContext;
class RemapContext;

// Which per-frame hooks a component type overrides; only those are called.
enum TickFlags : uint32_t {
    kTickNone = 0,
    kTickUpdate = 1u << 0,
    kTickFixed = 1u << 1,
    kTickLate = 1u << 2,
    kTickGui = 1u << 3,
};

enum class TypeKind { SceneObject, Component, Asset, Struct };

// How one C++ field type reads, writes, copies and remaps itself.
class FieldType {
public:
    virtual ~FieldType() = default;
    virtual std::string name() const = 0;
    virtual void read(void* field, const Json& json, ReadContext& ctx) const = 0;
    virtual void write(const void* field, Json& out, WriteContext& ctx) const = 0;
    virtual void copy(void* dst, const void* src) const = 0;
    // Redirects references into a cloned tree; a no-op for plain values.
    virtual void remap(void* field, const RemapContext& ctx) const {}
    // Enumerator names, for enum fields (shown by the inspector).
    virtual std::vector<std::pair<std::string, int>> enumerators() const { return {}; }
};

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(void*)> address;  // object -> field
    bool hidden = false;                  // run-time state a designer does not set
    void* at(Object* o) const { return address(o); }
    const void* at(const Object* o) const { return address(const_cast<Object*>(o)); }
};

// The constant argument of a bound call.
struct ObjectArg {
    Ref<Object> target;
    bool operator==(const ObjectArg&) const = default;
};
using ArgValue = std::variant<std::monostate, bool, int, float, std::string, ObjectArg>;
enum class ArgKind { None, Bool, Int, Float, Text, Object };
const char* argKindName(ArgKind k);
ArgKind argKindOf(const ArgValue& v);

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    const TypeInfo* argType = nullptr;  // for object arguments, when typed
    std::function<void(Object*, const ArgValue&)> call;
};

class TypeInfo {
public:
    std::string fullName;   // "Quorvel.Events.G_AddEventListener"
    std::string shortName;  // "G_AddEventListener"
    TypeKind kind = TypeKind::Component;
    const TypeInfo* base = nullptr;
    uint32_t ticks = kTickNone;
    std::function<std::unique_ptr<Object>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;                    // own fields, declaration order
    std::vector<OpInfo> ops;

    bool isA(const TypeInfo& other) const;
    const OpInfo* findOp(std::string_view name) const;
    // Whether `op` is one of the operations of this type or a base (by address).
    bool hasOp(const OpInfo* op) const;
    const FieldInfo* findField(std::string_view name) const;
    // Fields of the base types first, then this type's.
    std::vector<const FieldInfo*> allFields() const;
    std::vector<const OpInfo*> allOps() const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(TypeInfo* type);
    // By full name or, when unambiguous, short name.
    const TypeInfo* find(std::string_view name) const;
    const std::vector<TypeInfo*>& all() const { return types_; }

private:
    std::vector<TypeInfo*> types_;
};

// Text listing of every registered type, its fields with types and defaults, and its
// bindable operations: the inspector in text form.
std::string describeTypes();

// Whether T declares its own type information (not only one inherited from a base): then
// "is a T" is a walk up the registered bases instead of a dynamic_cast.
template <class T>
concept OwnTypeInfo = requires {
    typename T::RimReflectedSelf;
}
&&std::is_same_v<typename T::RimReflectedSelf, T>;

}  // namespace rim

// Inside a reflected class: declares its type information.
#define RIM_OBJECT(Class)                              \
public:                                                \
    using RimReflectedSelf = Class;                    \
    static const ::rim::TypeInfo& staticType();        \
    const ::rim::TypeInfo& typeInfo() const override { \
        return staticType();                           \
    }                                                  \
                                                       \
private:

// Inside a reflected plain struct (no handle): declares its field table.
#define RIM_STRUCT(Class) \
public:                   \
    static const ::rim::TypeInfo& staticType();
