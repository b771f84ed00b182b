#pragma once

#include <type_traits>

namespace rim {

// Bit-flag enums. True when `set` holds every bit of `flags`: asking for a combined value
// (FreezePosition, FreezeAll) asks for all of its axes, never for any one of them. Every set
// holds the empty value.
template <class E>
requires std::is_enum_v<E>
constexpr bool hasFlags(E set, E flags) {
    using Bits = std::underlying_type_t<E>;
    return (static_cast<Bits>(set) & static_cast<Bits>(flags)) == static_cast<Bits>(flags);
}

}  // namespace rim
