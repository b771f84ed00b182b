#pragma once

#include <string>

#include "platform/core/reflect/codec.h"

namespace rim {
class Runtime;
}

namespace quorvel {

// What a level block remembers of the scene that was running when it was enabled: scenes
// are not objects, so the block keeps their name and build index (-1: none).
struct ActiveScene {
    RIM_STRUCT(ActiveScene)
public:
    std::string name;
    int buildIndex = -1;

    static ActiveScene of(const rim::Runtime& rt);
};

}  // namespace quorvel
