/*
 * Ties every supported field type to a Codec specialisation with static name, read and write
 * functions, plus remap where the type can hold references. CodecFieldType puts these behind the
 * virtual FieldType interface, so reflection code can handle a field through a void pointer, and
 * fieldTypeOf hands out the one wrapper for a type. Codecs nest: a list calls the codec of its
 * element, and a reflected struct goes back through the FieldType of each field. Reading reports
 * bad input through the ReadContext, which also resolves object references.
 */
#pragma once

// Field codecs: how each C++ field type appears in scene files.

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/action_list.h"
#include "platform/core/math.h"
#include "platform/core/reflect/enum_info.h"
#include "platform/core/reflect/read_context.h"
#include "platform/core/reflect/type_info.h"

namespace rim {

// The general template has no body, so using a field type without a specialisation fails to
// compile. The second parameter exists for specialisations that pick types by a condition, such as
// all enums.
template <class T, class = void>
struct Codec;  // specialised per field type

// Tells whether T has a callable staticType(). When that expression is not valid, the
// specialisation below drops out and this false version is used.
template <class T, class = void>
struct HasStaticType : std::false_type {};
template <class T>
struct HasStaticType<T, std::void_t<decltype(T::staticType())>> : std::true_type {};

template <class T>
const FieldType& fieldTypeOf();

// Wraps a Codec<T> as a FieldType.
template <class T>
class CodecFieldType final : public FieldType {
public:
    std::string name() const override { return Codec<T>::name(); }
    // The pointer must really point to a T, as nothing here can check it. The same holds for the
    // other void pointers in this class.
    void read(void* f, const Json& j, ReadContext& ctx) const override {
        Codec<T>::read(*static_cast<T*>(f), j, ctx);
    }
    void write(const void* f, Json& out, WriteContext& ctx) const override {
        Codec<T>::write(*static_cast<const T*>(f), out, ctx);
    }
    void copy(void* dst, const void* src) const override {
        *static_cast<T*>(dst) = *static_cast<const T*>(src);
    }
    void remap(void* f, const RemapContext& ctx) const override {
        // The test is on whether the codec has a remap function at all, so types such as int need
        // no empty one.
        if constexpr (requires(T & v) { Codec<T>::remap(v, ctx); })
            Codec<T>::remap(*static_cast<T*>(f), ctx);
    }
    std::vector<std::pair<std::string, int>> enumerators() const override {
        if constexpr (std::is_enum_v<T>) {
            // An enum whose names are not registered gives an empty list, the same answer as a
            // type that is not an enum.
            const Enumerators* e = enumNames(typeid(T));
            return e ? *e : Enumerators{};
        }
        return {};
    }
};

template <class T>
const FieldType& fieldTypeOf() {
    // One object per T, created on first use and living until the program ends, so callers may
    // keep the reference.
    static CodecFieldType<T> type;
    return type;
}

namespace detail {
float readNumber(const Json& j, ReadContext& ctx, const char* expected);
void expectArray(const Json& j, ReadContext& ctx, size_t n, const char* expected);
void readStructFields(const TypeInfo& type, void* object, const Json& j, ReadContext& ctx);
void writeStructFields(const TypeInfo& type, const void* object, Json& out, WriteContext& ctx);
void remapStructFields(const TypeInfo& type, void* object, const RemapContext& ctx);
void readObjectRef(const Json& j, ReadContext& ctx, const TypeInfo* expected,
                   std::function<void(Object*)> assign);
Json writeObjectRef(const Object* o, WriteContext& ctx);
}  // namespace detail

template <>
struct Codec<bool> {
    static std::string name() { return "bool"; }
    static void read(bool& v, const Json& j, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false");
        v = j.get<bool>();
    }
    static void write(bool v, Json& out, WriteContext&) { out = v; }
};

template <>
struct Codec<int> {
    static std::string name() { return "int"; }
    // Accepts a fraction only when it is whole: 3.0 gives 3, while 3.5 is refused.
    static void read(int& v, const Json& j, ReadContext& ctx) {
        if (!j.is_number_integer()) {
            if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
                // 3.0 is fine for an int field.
            } else {
                ctx.fail("expected an integer");
            }
        }
        // A double holds every 32-bit integer exactly, so this check loses nothing. It must come
        // before the cast, which is undefined for a value that does not fit: 3000000000 is refused
        // here.
        double d = j.get<double>();
        if (d < -2147483648.0 || d > 2147483647.0) ctx.fail("integer out of 32-bit range");
        v = static_cast<int>(d);
    }
    static void write(int v, Json& out, WriteContext&) { out = v; }
};

template <>
struct Codec<float> {
    static std::string name() { return "float"; }
    static void read(float& v, const Json& j, ReadContext& ctx) {
        v = detail::readNumber(j, ctx, "expected a number");
    }
    static void write(float v, Json& out, WriteContext&) { out = v; }
};

template <>
struct Codec<std::string> {
    static std::string name() { return "text"; }
    static void read(std::string& v, const Json& j, ReadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a text string");
        v = j.get<std::string>();
    }
    static void write(const std::string& v, Json& out, WriteContext&) { out = v; }
};

template <>
struct Codec<Vec2> {
    static std::string name() { return "Vector2"; }
    static void read(Vec2& v, const Json& j, ReadContext& ctx) {
        // Has to run first: it proves that there are exactly two numbers, and the indexing below
        // does no checking of its own. The larger vectors follow the same pattern.
        detail::expectArray(j, ctx, 2, "expected [x, y]");
        v = {j[0].get<float>(), j[1].get<float>()};
    }
    static void write(Vec2 v, Json& out, WriteContext&) { out = Json::array({v.x, v.y}); }
};

template <>
struct Codec<Vec3> {
    static std::string name() { return "Vector3"; }
    static void read(Vec3& v, const Json& j, ReadContext& ctx) {
        detail::expectArray(j, ctx, 3, "expected [x, y, z]");
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }
    static void write(Vec3 v, Json& out, WriteContext&) { out = Json::array({v.x, v.y, v.z}); }
};

template <>
struct Codec<Vec4> {
    static std::string name() { return "Vector4"; }
    static void read(Vec4& v, const Json& j, ReadContext& ctx) {
        detail::expectArray(j, ctx, 4, "expected [x, y, z, w]");
        v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    }
    static void write(Vec4 v, Json& out, WriteContext&) { out = Json::array({v.x, v.y, v.z, v.w}); }
};

// Rotations are written as Euler angles in degrees, the way designers think of them.
template <>
struct Codec<Quat> {
    static std::string name() { return "Quaternion (euler degrees)"; }
    static void read(Quat& v, const Json& j, ReadContext& ctx) {
        // Four numbers are taken as the quaternion x, y, z, w itself and normalised, so they need
        // not have unit length. Any other shape goes to the Vec3 codec, which insists on three
        // angles. Writing always gives the three angles.
        if (j.is_array() && j.size() == 4) {
            Vec4 q;
            Codec<Vec4>::read(q, j, ctx);
            v = Quat{q.x, q.y, q.z, q.w}.normalized();
            return;
        }
        Vec3 e;
        Codec<Vec3>::read(e, j, ctx);
        v = Quat::euler(e);
    }
    static void write(Quat v, Json& out, WriteContext& ctx) {
        Codec<Vec3>::write(v.eulerAngles(), out, ctx);
    }
};

Color parseColor(const Json& j, ReadContext& ctx);

template <>
struct Codec<Color> {
    static std::string name() { return "Color"; }
    static void read(Color& v, const Json& j, ReadContext& ctx) { v = parseColor(j, ctx); }
    // Always writes four numbers, so a colour read from "#RRGGBB" comes back as an array with its
    // alpha spelled out.
    static void write(Color v, Json& out, WriteContext&) {
        out = Json::array({v.r, v.g, v.b, v.a});
    }
};

template <>
struct Codec<Gradient> {
    static std::string name() { return "Gradient"; }
    static void read(Gradient& v, const Json& j, ReadContext& ctx);
    static void write(const Gradient& v, Json& out, WriteContext& ctx);
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string name() { return enumTypeName(typeid(E)); }
    // Text must match a registered name exactly, including case. A number is taken as the value
    // without looking for a name, which lets values that write() could not name be read back.
    static void read(E& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) {
            if (const Enumerators* names = enumNames(typeid(E))) {
                for (const auto& [n, value] : *names)
                    if (n == j.get<std::string>()) {
                        v = static_cast<E>(value);
                        return;
                    }
            }
            ctx.fail("unknown enumerator \"" + j.get<std::string>() + "\" of " + name());
        }
        int i = 0;
        Codec<int>::read(i, j, ctx);
        v = static_cast<E>(i);
    }
    // The first name with this value wins, so of two names sharing a value only the earlier one is
    // ever written. A value without a name is written as its number.
    static void write(E v, Json& out, WriteContext&) {
        if (const Enumerators* names = enumNames(typeid(E)))
            for (const auto& [n, value] : *names)
                if (value == static_cast<int>(v)) {
                    out = n;
                    return;
                }
        out = static_cast<int>(v);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static std::string name() { return std::string(T::staticType().shortName) + " reference"; }
    static void read(Ref<T>& v, const Json& j, ReadContext& ctx) {
        // A JSON null never reaches the callback, so the old reference has to be cleared here.
        v.reset();
        // The callback stores through this address, so `v` must stay where it is until the
        // reference has been resolved. The static_cast checks nothing and relies on ctx.resolve
        // giving only objects of the type passed to it.
        Ref<T>* slot = &v;
        detail::readObjectRef(j, ctx, &T::staticType(),
                              [slot](Object* o) { *slot = Ref<T>(static_cast<T*>(o)); });
    }
    static void write(const Ref<T>& v, Json& out, WriteContext& ctx) {
        out = detail::writeObjectRef(v.get(), ctx);
    }
    static void remap(Ref<T>& v, const RemapContext& ctx) {
        // An empty reference stays empty and is not passed to ctx.remap.
        if (T* p = v.get()) v = Ref<T>(static_cast<T*>(ctx.remap(p)));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string name() { return "list of " + Codec<T>::name(); }
    static void read(std::vector<T>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        // After clearing, every element starts from its default, so struct fields missing from the
        // JSON do not inherit old list values. The size is fixed before any element is read
        // because reference elements hand out their own address.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, i);
            // std::vector<bool> packs its elements into bits and cannot give a bool&, so the value
            // goes through a local.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                Codec<bool>::read(b, j[i], ctx);
                v[i] = b;
            } else {
                Codec<T>::read(v[i], j[i], ctx);
            }
        }
    }
    static void write(const std::vector<T>& v, Json& out, WriteContext& ctx) {
        out = Json::array();
        for (size_t i = 0; i < v.size(); ++i) {
            Json e;
            if constexpr (std::is_same_v<T, bool>)
                Codec<bool>::write(static_cast<bool>(v[i]), e, ctx);
            else
                Codec<T>::write(v[i], e, ctx);
            out.push_back(std::move(e));
        }
    }
    static void remap(std::vector<T>& v, const RemapContext& ctx) {
        // Every list codec has a remap, but its body is empty when the elements have none. This
        // makes nested lists work: a list of lists of references reaches the innermost ones.
        if constexpr (requires(T & e) { Codec<T>::remap(e, ctx); })
            for (T& e : v) Codec<T>::remap(e, ctx);
    }
};

// Reflected plain structs (RIM_STRUCT): a JSON object of their fields.
template <class T>
struct Codec<T, std::enable_if_t<HasStaticType<T>::value && !std::is_base_of_v<Object, T>>> {
    static std::string name() { return T::staticType().shortName; }
    // Passes only the type description and an untyped pointer on, so one shared function serves
    // every struct. Types derived from Object are excluded from this codec; fields refer to them
    // through Ref.
    static void read(T& v, const Json& j, ReadContext& ctx) {
        detail::readStructFields(T::staticType(), &v, j, ctx);
    }
    static void write(const T& v, Json& out, WriteContext& ctx) {
        detail::writeStructFields(T::staticType(), &v, out, ctx);
    }
    static void remap(T& v, const RemapContext& ctx) {
        detail::remapStructFields(T::staticType(), &v, ctx);
    }
};

// Reading leaves callbacks that point at entries of `calls`, so the list must not be moved,
// resized or destroyed until its references are resolved.
template <>
struct Codec<ActionList> {
    static std::string name() { return "ActionList"; }
    static void read(ActionList& v, const Json& j, ReadContext& ctx);
    static void write(const ActionList& v, Json& out, WriteContext& ctx);
    static void remap(ActionList& v, const RemapContext& ctx);
};

}  // namespace rim
