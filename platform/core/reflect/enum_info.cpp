/*
 * Keeps one process-wide table from a C++ enum type to its name and enumerators, filled by
 * registration and read by the lookups.
 */
#include "platform/core/reflect/enum_info.h"

#include "platform/core/name_suggest.h"

#include <map>

namespace rim {
namespace {
struct EnumEntry {
    std::string name;
    Enumerators values;
};
std::map<std::type_index, EnumEntry>& table() {
    // Built on first use, so registrars running during static initialisation in other source files
    // find it ready.
    static std::map<std::type_index, EnumEntry> t;
    return t;
}
}  // namespace

void registerEnumNames(std::type_index type, std::string enumName, Enumerators values) {
    // Registering the same type again replaces its entry.
    table()[type] = {std::move(enumName), std::move(values)};
}

const Enumerators* enumNames(std::type_index type) {
    auto it = table().find(type);
    return it == table().end() ? nullptr : &it->second.values;
}

std::string enumTypeName(std::type_index type) {
    auto it = table().find(type);
    return it == table().end() ? "enum" : it->second.name;
}

std::string enumeratorHint(const std::string& name, const Enumerators* values) {
    if (!values) return {};
    std::vector<std::string> names;
    for (const auto& [n, v] : *values) names.push_back(n);
    return didYouMean(name, names) + choicesOf(names, 40);
}

}  // namespace rim
