#pragma once

namespace rim {
class Object;
class Runtime;
class TypeInfo;
}  // namespace rim

namespace app {

// Draws an object's designer fields with their live values: numbers, booleans, texts,
// colours and vectors can be edited in place; enums, references and lists are shown as
// the scene file would write them. True when a value was changed this frame.
bool editFields(rim::Runtime& rt, const rim::TypeInfo& type, void* object);

// A transform's local position, rotation (euler degrees) and scale.
bool editTransform(rim::Object& transform);

}  // namespace app
