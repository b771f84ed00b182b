/*
 * Turns a class's member pointers into a TypeInfo table and puts it in the registry. The
 * registration macro defines staticType(), whose function-local static runs buildType once, on
 * first use. buildType takes names, base, kind and factory from the class itself, then lets the
 * describe function add fields and operations through TypeBuilder. Each entry becomes a closure
 * that takes an untyped object back to T before it touches the member. For operations, ArgTraits
 * ties the C++ parameter type to an ArgKind and unpacks the ArgValue once checkArg has accepted
 * it.
 */
#pragma once

// Builds a type's reflection table. Include only from .cpp files that register types.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/reflect/codec.h"
#include "platform/core/scene_object.h"

namespace rim {

namespace detail {
// Declared without a body, so registering an operation whose parameter type has no specialisation
// below fails to compile.
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool get(const ArgValue& v) { return std::get<bool>(v); }
};
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int get(const ArgValue& v) { return std::get<int>(v); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    // An int is converted, so 3 arrives as 3.0f. Other kinds make std::get throw, which is why the
    // kind is checked before this is called.
    static float get(const ArgValue& v) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        return std::get<float>(v);
    }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static const std::string& get(const ArgValue& v) { return std::get<std::string>(v); }
};
template <>
struct ArgTraits<const std::string&> : ArgTraits<std::string> {};
template <class T>
struct ArgTraits<T*> {
    static constexpr ArgKind kind = ArgKind::Object;
    // An empty target and an object of an unrelated type both come out as null, so an operation
    // that takes a pointer must handle null.
    static T* get(const ArgValue& v) {
        Object* o = std::get<ObjectArg>(v).target.get();
        if (!o) return nullptr;
        return o->typeInfo().isA(T::staticType()) ? static_cast<T*>(o) : nullptr;
    }
};

// An argument of the wrong kind is refused with a log line rather than a crash.
bool checkArg(const OpInfo& op, const ArgValue& v);
bool checkArg(std::string_view opName, ArgKind expected, const ArgValue& v);

// No run-time check is made here: the caller must pass an object that really is a T.
template <class T>
T* downcast(Object* o) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(o);
    else
        return reinterpret_cast<T*>(o);
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C, class F>
    TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field must belong to the type or a base");
        FieldInfo f;
        f.name = name;
        f.type = &fieldTypeOf<F>();
        // FieldInfo::at hands over an Object* as void*, so the pointer must go back through
        // Object* before it becomes a T*. A direct cast would give a wrong address wherever the
        // Object part does not sit at the start of T. Plain structs come in as their own T*.
        f.address = [member](void* o) -> void* {
            T* self;
            if constexpr (std::is_base_of_v<Object, T>)
                self = static_cast<T*>(static_cast<Object*>(o));
            else
                self = static_cast<T*>(o);
            return &(self->*member);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Run-time state that shows in the inspector but is never read from files.
    template <class C, class F>
    TypeBuilder& hidden(const char* name, F C::*member) {
        field(name, member);
        // field() has just appended the entry, so back() is this one.
        info_.fields.back().hidden = true;
        return *this;
    }

    TypeBuilder& op(const char* name, void (T::*fn)()) {
        OpInfo o;
        o.name = name;
        o.arg = ArgKind::None;
        o.call = [fn](Object* self, const ArgValue&) { (detail::downcast<T>(self)->*fn)(); };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    template <class A>
    TypeBuilder& op(const char* name, void (T::*fn)(A)) {
        using Traits = detail::ArgTraits<A>;
        OpInfo o;
        o.name = name;
        o.arg = Traits::kind;
        // Asking the pointee for staticType() registers that class now if its own .cpp has not
        // been initialised yet.
        if constexpr (std::is_pointer_v<A>) o.argType = &std::remove_pointer_t<A>::staticType();
        // The closure keeps the name pointer, not a copy of the text, so it must live as long as
        // the type table; a string literal does. A refused argument leaves the method uncalled.
        o.call = [fn, name](Object* self, const ArgValue& v) {
            if (!detail::checkArg(name, Traits::kind, v)) return;
            (detail::downcast<T>(self)->*fn)(Traits::get(v));
        };
        info_.ops.push_back(std::move(o));
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

template <class T, class Base>
TypeInfo* buildType(const char* fullName, void (*describe)(TypeBuilder<T>&)) {
    auto* info = new TypeInfo();  // lives for the program, like the registry
    info->fullName = fullName;
    std::string full = fullName;
    auto dot = full.rfind('.');
    // "A.B.Door" gives "Door"; a name without a dot serves as its own short name.
    info->shortName = dot == std::string::npos ? full : full.substr(dot + 1);
    // Calling the base's staticType() builds the base first, so the order in which .cpp files are
    // initialised does not matter here.
    if constexpr (!std::is_void_v<Base>) info->base = &Base::staticType();
    // The first matching branch wins, and only components get a tick mask.
    if constexpr (std::is_base_of_v<Component, T>) {
        info->kind = TypeKind::Component;
        info->ticks = tickMaskOf<T>();
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info->kind = TypeKind::Asset;
    } else if constexpr (std::is_base_of_v<SceneObject, T>) {
        info->kind = TypeKind::SceneObject;
    } else {
        info->kind = TypeKind::Struct;
    }
    // create stays empty for types that cannot be built as an Object without arguments, so test it
    // before calling.
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>)
        info->create = [] { return std::unique_ptr<Object>(new T()); };
    TypeBuilder<T> builder(*info);
    // The table is filled before add() publishes it. Lookups hand out pointers into its vectors,
    // so appending entries later could leave those pointers dangling.
    describe(builder);
    TypeRegistry::instance().add(info);
    return info;
}

}  // namespace rim

// In a .cpp, inside the class's namespace:
//   RIM_REGISTER(GameManager, Component, "GameManager") { t.field(...); t.op(...); }
#define RIM_REGISTER(Class, Base, FullName)                                                     \
    static void rimDescribe_##Class(::rim::TypeBuilder<Class>& t);                              \
    const ::rim::TypeInfo& Class::staticType() {                                                \
        static const ::rim::TypeInfo* info =                                                    \
            ::rim::buildType<Class, Base>(FullName, &rimDescribe_##Class);                      \
        return *info;                                                                           \
    }                                                                                           \
    [[maybe_unused]] static const ::rim::TypeInfo& rimRegistered_##Class = Class::staticType(); \
    static void rimDescribe_##Class([[maybe_unused]] ::rim::TypeBuilder<Class>& t)

// For a class at the top of a chain: with void, buildType leaves base null, which is what ends the
// walks up the chain.
#define RIM_REGISTER_ROOT(Class, FullName) RIM_REGISTER(Class, void, FullName)

// Enumerator names for an enum used in fields:  RIM_ENUM(conditionType, "conditionType",
//   {{"Nothing", 0}, {"NoCondition", 1}, {"UseCondition", 2}});
#define RIM_ENUM_NAMES(Enum, Name, ...)                                                   \
    [[maybe_unused]] static const ::rim::EnumRegistrar<Enum> RIM_CAT(rimEnum_, __LINE__)( \
        Name, ::rim::Enumerators __VA_ARGS__)
#define RIM_CAT_(a, b) a##b
#define RIM_CAT(a, b) RIM_CAT_(a, b)
