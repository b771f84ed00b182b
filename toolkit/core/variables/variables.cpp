/*
 * Registers the variable assets with the reflection system, each as a rim::Asset with its single
 * Value member as the one field. The reference structs use the short name of these types when they
 * raise the missing-reference error.
 */
#include "toolkit/core/variables/variables.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_REGISTER(Var_Boolean, rim::Asset, "Quorvel.Variables.Var_Boolean") {
    t.field("Value", &Var_Boolean::Value);
}
RIM_REGISTER(Var_Float, rim::Asset, "Quorvel.Variables.Var_Float") {
    t.field("Value", &Var_Float::Value);
}
RIM_REGISTER(Var_Integer, rim::Asset, "Quorvel.Variables.Var_Integer") {
    t.field("Value", &Var_Integer::Value);
}
RIM_REGISTER(Var_String, rim::Asset, "Quorvel.Variables.Var_String") {
    t.field("Value", &Var_String::Value);
}
RIM_REGISTER(Var_Vector2, rim::Asset, "Quorvel.Variables.Var_Vector2") {
    t.field("Value", &Var_Vector2::Value);
}
RIM_REGISTER(Var_Vector3, rim::Asset, "Quorvel.Variables.Var_Vector3") {
    t.field("Value", &Var_Vector3::Value);
}
// Value is a rim::Ref handle here, so the asset points at a scene object instead of holding a copy
// of it.
RIM_REGISTER(Var_GameObject, rim::Asset, "Quorvel.Variables.Var_GameObject") {
    t.field("Value", &Var_GameObject::Value);
}
RIM_REGISTER(Var_Transform, rim::Asset, "Quorvel.Variables.Var_Transform") {
    t.field("Value", &Var_Transform::Value);
}
RIM_REGISTER(Var_List, rim::Asset, "Quorvel.Variables.Var_List") {
    t.field("Value", &Var_List::Value);
}

}  // namespace quorvel
