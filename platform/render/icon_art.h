#pragma once

#include <string_view>
#include <vector>

namespace rim {

// Pictures the game draws in code instead of loading: the HUD's icons and plates. Named
// "drawn/wheel", "drawn/cash", "drawn/hand", "drawn/plate", "drawn/round" (a round-cornered
// white panel to tint). Pixels are RGBA, straight alpha, rows from the bottom up (as GL
// textures are).
struct IconPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool isDrawnIcon(std::string_view name);
// False (and the picture left empty) for a name that is not a drawn icon.
bool drawIcon(std::string_view name, IconPicture& out);

}  // namespace rim
