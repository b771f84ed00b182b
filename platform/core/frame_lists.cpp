/*
 * Keeps one array of ticking components per kind, while each component stores its own indexes in
 * tickSlot_, so removal needs no search. Removal nulls the slot, and compact later closes the
 * gaps. A slot of -1 means not listed, which makes a repeated add or remove harmless.
 */
#include "platform/core/frame_lists.h"

#include "platform/core/component.h"

namespace rim {

namespace {
constexpr uint32_t kFlag[4] = {kTickUpdate, kTickFixed, kTickLate, kTickGui};
}

void FrameLists::add(Component& c) {
    for (int k = 0; k < 4; ++k) {
        if (!(c.ticks_ & kFlag[k]) || c.tickSlot_[k] >= 0) continue;
        c.tickSlot_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(&c);
    }
}

void FrameLists::remove(Component& c) {
    for (int k = 0; k < 4; ++k) {
        int32_t slot = c.tickSlot_[k];
        if (slot < 0) continue;
        lists_[k][static_cast<size_t>(slot)] = nullptr;
        c.tickSlot_[k] = -1;
        ++holes_[k];
        // Holes are skipped by walks; close them in bulk rather than one by one.
        if (walking_ == 0 && holes_[k] > 64 && holes_[k] * 2 > lists_[k].size()) compact(k);
    }
}

// Survivors keep their order and get new slots. Must not run during a walk, whose index would then
// skip entries.
void FrameLists::compact(int kind) {
    auto& list = lists_[kind];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->tickSlot_[kind] = static_cast<int32_t>(w);
        ++w;
    }
    list.resize(w);
    holes_[kind] = 0;
}

}  // namespace rim
