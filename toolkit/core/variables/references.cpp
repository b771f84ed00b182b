/*
 * Describes the six constant-or-variable reference structs to the reflection system. Their codec
 * hands the types registered here to the struct field reader when a scene gives the full object
 * form, and to the field writer on every save. The two short forms skip these field lists and set
 * the members directly.
 */
#include "toolkit/core/variables/references.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

// The base is void, as ReferenceOf has no registration of its own, so each struct lists the three
// members it inherits.
RIM_REGISTER(Reference_Boolean, void, "Quorvel.Variables.Reference_Boolean") {
    t.field("useConstant", &Reference_Boolean::useConstant);
    t.field("constantValue", &Reference_Boolean::constantValue);
    t.field("variable", &Reference_Boolean::variable);
}
RIM_REGISTER(Reference_Float, void, "Quorvel.Variables.Reference_Float") {
    t.field("useConstant", &Reference_Float::useConstant);
    // A bare 2.5 in a scene is read straight into this member and turns useConstant on.
    t.field("constantValue", &Reference_Float::constantValue);
    t.field("variable", &Reference_Float::variable);
}
RIM_REGISTER(Reference_Integer, void, "Quorvel.Variables.Reference_Integer") {
    t.field("useConstant", &Reference_Integer::useConstant);
    t.field("constantValue", &Reference_Integer::constantValue);
    t.field("variable", &Reference_Integer::variable);
}
RIM_REGISTER(Reference_String, void, "Quorvel.Variables.Reference_String") {
    t.field("useConstant", &Reference_String::useConstant);
    t.field("constantValue", &Reference_String::constantValue);
    t.field("variable", &Reference_String::variable);
}
RIM_REGISTER(Reference_Vector2, void, "Quorvel.Variables.Reference_Vector2") {
    t.field("useConstant", &Reference_Vector2::useConstant);
    t.field("constantValue", &Reference_Vector2::constantValue);
    t.field("variable", &Reference_Vector2::variable);
}
RIM_REGISTER(Reference_Vector3, void, "Quorvel.Variables.Reference_Vector3") {
    t.field("useConstant", &Reference_Vector3::useConstant);
    t.field("constantValue", &Reference_Vector3::constantValue);
    t.field("variable", &Reference_Vector3::variable);
}

}  // namespace quorvel
