#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rim {

class Component;

// The components that tick, one list per tick kind, in enable order. Removal leaves a
// hole that is closed after the pass, so lists can change while they are walked.
class FrameLists {
public:
    enum Kind { Update = 0, Fixed = 1, Late = 2, Gui = 3 };

    void add(Component& c);     // into every list its type ticks in
    void remove(Component& c);  // from all of them
    template <class F>
    void forEach(Kind kind, F&& f) {
        auto& list = lists_[kind];
        ++walking_;
        for (size_t i = 0, n = list.size(); i < n; ++i)
            if (Component* c = list[i]) f(*c);
        --walking_;
        if (walking_ == 0 && holes_[kind]) compact(kind);
    }
    size_t size(Kind kind) const { return lists_[kind].size() - holes_[kind]; }

private:
    void compact(int kind);
    std::vector<Component*> lists_[4];
    size_t holes_[4] = {0, 0, 0, 0};
    int walking_ = 0;
};

}  // namespace rim
