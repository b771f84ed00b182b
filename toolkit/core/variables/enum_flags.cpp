/*
 * Turns bit masks into lists of bit positions, or into one position, for enum flags and layer
 * masks.
 */
#include "toolkit/core/variables/enum_flags.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_REGISTER(A_Attribute_EnumFlag, void, "Quorvel.Attributes.A_Attribute_EnumFlag") {}

std::vector<int> chosenEnumerators(int32_t bits, int enumeratorCount) {
    std::vector<int> out;
    for (int i = 0; i < enumeratorCount && i < 32; ++i)
        if (static_cast<uint32_t>(bits) & (1u << i)) out.push_back(i);
    return out;
}

// Appends without clearing, so a list passed in twice keeps the earlier entries.
void GetSelectedLayers(int32_t layerMask, std::vector<int>& selectedLayers) {
    for (int i = 0; i < 32; ++i)
        if (static_cast<uint32_t>(layerMask) & (1u << i)) selectedLayers.push_back(i);
}

// Gives the highest set bit: 12 has bits 2 and 3 set and returns 3. Negative masks have bit 31 set
// and return 31 directly, as does zero.
int GetSingleLayerIndex(int32_t layerMask) {
    if (layerMask <= 0) return 31;
    int highest = 0;
    for (int i = 0; i < 31; ++i)
        if (layerMask & (1 << i)) highest = i;
    return highest;
}

}  // namespace quorvel
