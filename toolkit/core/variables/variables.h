#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace quorvel {

// Shared one-value storage cells. Components hold non-owning handles to them; a write is
// seen by every reader at once, and nothing is notified.

class Var_Boolean : public rim::Asset {
    RIM_OBJECT(Var_Boolean)
public:
    bool Value = false;
};

class Var_Float : public rim::Asset {
    RIM_OBJECT(Var_Float)
public:
    float Value = 0;
};

class Var_Integer : public rim::Asset {
    RIM_OBJECT(Var_Integer)
public:
    int Value = 0;
};

class Var_String : public rim::Asset {
    RIM_OBJECT(Var_String)
public:
    std::string Value;
};

class Var_Vector2 : public rim::Asset {
    RIM_OBJECT(Var_Vector2)
public:
    rim::Vec2 Value;
};

class Var_Vector3 : public rim::Asset {
    RIM_OBJECT(Var_Vector3)
public:
    rim::Vec3 Value;
};

// The three below have no reference type and no toolkit reader; they exist for scenes.
class Var_GameObject : public rim::Asset {
    RIM_OBJECT(Var_GameObject)
public:
    rim::Ref<rim::SceneObject> Value;
};

class Var_Transform : public rim::Asset {
    RIM_OBJECT(Var_Transform)
public:
    rim::Ref<rim::Transform> Value;
};

class Var_List : public rim::Asset {
    RIM_OBJECT(Var_List)
public:
    std::vector<rim::Ref<rim::SceneObject>> Value;
};

}  // namespace quorvel
