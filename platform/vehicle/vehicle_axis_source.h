#pragma once

#include <string_view>

namespace rim {

// Where the vehicle package reads the keyboard's named axes from ("Horizontal",
// "Vertical", each -1 to 1). The input layer installs one as a runtime service:
// rt.services().set<VehicleAxisSource>(...). Without one, the axes read 0.
class VehicleAxisSource {
public:
    virtual ~VehicleAxisSource() = default;
    virtual float axis(std::string_view name) const = 0;
};

}  // namespace rim
