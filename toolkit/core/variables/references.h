#pragma once

#include <string>
#include <type_traits>

#include "platform/core/reflect/codec.h"
#include "toolkit/core/variables/variables.h"

namespace quorvel {

// A designer value that is either a constant typed into the component or one of the
// variable assets. Each component owns its own; no two fields share one.
template <class V, class VarT>
struct ReferenceOf {
    using ValueType = V;
    using VariableType = VarT;
    using Read = std::conditional_t<std::is_trivially_copyable_v<V>, V, const V&>;

    bool useConstant = true;
    V constantValue{};
    rim::Ref<VarT> variable;

    // A reference set to a variable that is missing raises the engine's missing-reference
    // error, so the operation reading it is abandoned; it never falls back to the constant.
    Read Value() const { return useConstant ? constantValue : requireVariable().Value; }
    void SetValue(const V& value) {
        if (useConstant)
            constantValue = value;
        else
            requireVariable().Value = value;
    }

    // Absent: set to use a variable and given none. Blocks whose value is optional test
    // this and do nothing, instead of failing as a missing reference.
    bool isPresent() const { return useConstant || variable.get() != nullptr; }
    void clear() {
        useConstant = false;
        variable = nullptr;
    }

    void setConstant(const V& value) {
        useConstant = true;
        constantValue = value;
    }
    void useVariable(VarT* v) {
        useConstant = false;
        variable = v;
    }

private:
    VarT& requireVariable() const {
        VarT* v = variable.get();
        if (!v) rim::throwMissingReference(VarT::staticType().shortName);
        return *v;
    }
};

struct Reference_Boolean : ReferenceOf<bool, Var_Boolean> {
    RIM_STRUCT(Reference_Boolean)
};
struct Reference_Float : ReferenceOf<float, Var_Float> {
    RIM_STRUCT(Reference_Float)
};
struct Reference_Integer : ReferenceOf<int, Var_Integer> {
    RIM_STRUCT(Reference_Integer)
};
struct Reference_String : ReferenceOf<std::string, Var_String> {
    RIM_STRUCT(Reference_String)
};
struct Reference_Vector2 : ReferenceOf<rim::Vec2, Var_Vector2> {
    RIM_STRUCT(Reference_Vector2)
};
struct Reference_Vector3 : ReferenceOf<rim::Vec3, Var_Vector3> {
    RIM_STRUCT(Reference_Vector3)
};

namespace detail {

// Scene files may write a reference in full ({"useConstant": ..., "constantValue": ...,
// "variable": ...}) or short: a bare value is a constant, {"asset": path} a variable.
template <class R>
struct ReferenceCodec {
    using V = typename R::ValueType;
    using VarT = typename R::VariableType;

    static std::string name() { return R::staticType().shortName; }
    static void read(R& r, const rim::Json& j, rim::ReadContext& ctx) {
        if (j.is_object()) {
            if (j.contains("asset") || j.contains("ref")) {
                r.useConstant = false;
                rim::Codec<rim::Ref<VarT>>::read(r.variable, j, ctx);
                return;
            }
            rim::detail::readStructFields(R::staticType(), &r, j, ctx);
            return;
        }
        rim::Codec<V>::read(r.constantValue, j, ctx);
        r.useConstant = true;
    }
    static void write(const R& r, rim::Json& out, rim::WriteContext& ctx) {
        rim::detail::writeStructFields(R::staticType(), &r, out, ctx);
    }
    static void remap(R& r, const rim::RemapContext& ctx) {
        rim::Codec<rim::Ref<VarT>>::remap(r.variable, ctx);
    }
};

}  // namespace detail
}  // namespace quorvel

namespace rim {
template <>
struct Codec<quorvel::Reference_Boolean>
    : quorvel::detail::ReferenceCodec<quorvel::Reference_Boolean> {};
template <>
struct Codec<quorvel::Reference_Float> : quorvel::detail::ReferenceCodec<quorvel::Reference_Float> {
};
template <>
struct Codec<quorvel::Reference_Integer>
    : quorvel::detail::ReferenceCodec<quorvel::Reference_Integer> {};
template <>
struct Codec<quorvel::Reference_String>
    : quorvel::detail::ReferenceCodec<quorvel::Reference_String> {};
template <>
struct Codec<quorvel::Reference_Vector2>
    : quorvel::detail::ReferenceCodec<quorvel::Reference_Vector2> {};
template <>
struct Codec<quorvel::Reference_Vector3>
    : quorvel::detail::ReferenceCodec<quorvel::Reference_Vector3> {};
}  // namespace rim
