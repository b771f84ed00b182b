/*
 * Implements the lookups over type information: searches that climb from a type through its bases,
 * lists that run from the root base down, and the registry that finds types by name. The searches
 * return pointers into the field and operation vectors of the types, so those vectors must not
 * change while such pointers are held.
 */
#include "platform/core/reflect/type_info.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/reflect/read_context.h"

namespace rim {

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::Text:
            return "text";
        case ArgKind::Object:
            return "object";
    }
    return "?";
}

ArgKind argKindOf(const ArgValue& v) {
    // The case numbers are positions in the ArgValue variant, so reordering its alternatives means
    // changing them too. Index 0, the empty value, falls to the default.
    switch (v.index()) {
        case 1:
            return ArgKind::Bool;
        case 2:
            return ArgKind::Int;
        case 3:
            return ArgKind::Float;
        case 4:
            return ArgKind::Text;
        case 5:
            return ArgKind::Object;
        default:
            return ArgKind::None;
    }
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const OpInfo* TypeInfo::findOp(std::string_view name) const {
    // The type's own operations are tried before those of its bases, so a derived operation hides
    // a base one of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const OpInfo& op : t->ops)
            if (op.name == name) return &op;
    return nullptr;
}

bool TypeInfo::hasOp(const OpInfo* op) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (!t->ops.empty() && op >= t->ops.data() && op < t->ops.data() + t->ops.size())
            return true;
    return false;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == name) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front reverses the climb: for C extending B extending A, the chain ends up
    // as A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) out.push_back(&f);
    return out;
}

std::vector<const OpInfo*> TypeInfo::allOps() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<const OpInfo*> out;
    for (const TypeInfo* t : chain)
        for (const OpInfo& op : t->ops) out.push_back(&op);
    return out;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::add(TypeInfo* type) {
    // The first registration of a full name wins; a later one is logged and dropped.
    for (TypeInfo* t : types_)
        if (t->fullName == type->fullName) {
            Log::error("Type '" + type->fullName + "' is registered twice");
            return;
        }
    types_.push_back(type);
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    // Full names are checked across the whole list first, so an exact match is never made
    // ambiguous by short names.
    for (TypeInfo* t : types_)
        if (t->fullName == name) return t;
    const TypeInfo* found = nullptr;
    for (TypeInfo* t : types_)
        if (t->shortName == name) {
            if (found) return nullptr;  // ambiguous: the full name is needed
            found = t;
        }
    return found;
}

std::string ReadContext::location() const {
    std::string out;
    // A path of "objects" and "3" gives "/objects/3".
    for (const std::string& p : path_) out += "/" + p;
    return out.empty() ? "/" : out;
}

}  // namespace rim
