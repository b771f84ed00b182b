#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/reflect/codec.h"

namespace quorvel {

// Marks a multi-choice enum field. The toolkit's multi-choice fields are EnumFlags<E>.
struct A_Attribute_EnumFlag {
    RIM_STRUCT(A_Attribute_EnumFlag)
};

// A multi-choice enum field: bit i set chooses the enumerator whose value is i. 0 chooses
// nothing and -1 every enumerator. Scene files give the stored integer or a list of
// enumerator names.
template <class E>
struct EnumFlags {
    int32_t bits = 0;

    constexpr EnumFlags() = default;
    constexpr EnumFlags(int32_t b) : bits(b) {}
    bool operator==(const EnumFlags&) const = default;
};

// The chosen enumerators of `bits` among the first `enumeratorCount`, ascending. Bits at or
// above the count are ignored.
std::vector<int> chosenEnumerators(int32_t bits, int enumeratorCount);

// Appends each layer 0..31 whose bit is set in `layerMask`, ascending, to `selectedLayers`
// without clearing it first.
void GetSelectedLayers(int32_t layerMask, std::vector<int>& selectedLayers);

// The one layer of a mask: its highest set bit; 0 and negative masks give 31.
int GetSingleLayerIndex(int32_t layerMask);

inline bool holds(const std::vector<int>& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace quorvel

namespace rim {
template <class E>
struct Codec<quorvel::EnumFlags<E>> {
    static std::string name() { return "flags of " + enumTypeName(typeid(E)); }
    static void read(quorvel::EnumFlags<E>& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) {
            // One name where a list is wanted: the documented form is a list of names.
            ctx.fail("a multi-choice selector takes a list of names: write [\"" +
                     j.get<std::string>() + "\"] (or the stored integer)");
        }
        if (!j.is_array()) {
            int bits = 0;
            Codec<int>::read(bits, j, ctx);
            v.bits = bits;
            return;
        }
        int32_t bits = 0;
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, i);
            E e{};
            Codec<E>::read(e, j[i], ctx);
            int value = static_cast<int>(e);
            if (value < 0 || value > 31)
                ctx.fail("enumerator value " + std::to_string(value) + " has no flag bit");
            bits |= static_cast<int32_t>(1u << value);
        }
        v.bits = bits;
    }
    static void write(const quorvel::EnumFlags<E>& v, Json& out, WriteContext&) { out = v.bits; }
};
}  // namespace rim
