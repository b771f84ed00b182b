/*
 * Builds a plain-text listing of the registered types, sorted by full name. Each type gets a
 * header, then its fields and operations with inherited ones first. Default values come from a
 * newly created object and pass through the same field codecs that write JSON, with a write
 * context that reduces references to names.
 */
#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/reflect/read_context.h"
#include "platform/core/reflect/type_info.h"

namespace rim {

namespace {

class NamesOnly : public WriteContext {
public:
    Json refJson(const Object* target) override {
        // A reference without a target becomes JSON null, so it prints as null and not as an empty
        // name.
        return target ? Json(std::string(target->objectName())) : Json();
    }
};

const char* kindName(TypeKind k) {
    switch (k) {
        case TypeKind::Component:
            return "component";
        case TypeKind::Asset:
            return "asset";
        case TypeKind::SceneObject:
            return "scene object";
        case TypeKind::Struct:
            return "struct";
    }
    return "?";
}

}  // namespace

std::string describeTypes() {
    // Sorts a copy of the pointers, because all() hands out the registry's own list in
    // registration order.
    std::vector<const TypeInfo*> types(TypeRegistry::instance().all().begin(),
                                       TypeRegistry::instance().all().end());
    std::sort(types.begin(), types.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->fullName < b->fullName; });
    std::ostringstream out;
    NamesOnly names;
    for (const TypeInfo* t : types) {
        out << t->fullName << " (" << kindName(t->kind);
        if (t->base) out << ", extends " << t->base->fullName;
        // For a struct, a missing create function does not mean abstract.
        if (!t->create && t->kind != TypeKind::Struct) out << ", abstract";
        out << ")\n";
        // Defaults come from a fresh instance.
        std::unique_ptr<Object> sample = t->create ? t->create() : nullptr;
        auto fields = t->allFields();
        for (const FieldInfo* f : fields) {
            out << "  field " << f->name << ": " << f->type->name();
            if (f->hidden) out << " (run-time)";
            // Types that cannot be created list their fields without defaults.
            if (sample) {
                Json v;
                f->type->write(f->at(sample.get()), v, names);
                out << " = " << v.dump();
            }
            auto en = f->type->enumerators();
            if (!en.empty()) {
                out << "  {";
                for (size_t i = 0; i < en.size(); ++i)
                    out << (i ? ", " : "") << en[i].first << "=" << en[i].second;
                out << "}";
            }
            out << "\n";
        }
        for (const OpInfo* op : t->allOps()) {
            out << "  op " << op->name << "(";
            if (op->arg != ArgKind::None) out << argKindName(op->arg);
            if (op->argType) out << " " << op->argType->shortName;
            out << ")\n";
        }
    }
    return out.str();
}

}  // namespace rim
