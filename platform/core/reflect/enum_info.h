#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace rim {

using Enumerators = std::vector<std::pair<std::string, int>>;

// Names of enum values, so scene files may write "UseCondition" instead of 2.
void registerEnumNames(std::type_index type, std::string enumName, Enumerators values);
const Enumerators* enumNames(std::type_index type);
std::string enumTypeName(std::type_index type);
// For a name that is none of `values`: the nearest ones and the list of choices.
std::string enumeratorHint(const std::string& name, const Enumerators* values);

template <class E>
struct EnumRegistrar {
    EnumRegistrar(std::string name, Enumerators values) {
        registerEnumNames(typeid(E), std::move(name), std::move(values));
    }
};

}  // namespace rim
