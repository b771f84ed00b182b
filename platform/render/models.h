#pragma once

#include <memory>
#include <string_view>

#include "platform/render/mesh.h"

namespace rim {

// The game's own low-poly models, built in code and named in scene files like primitives
// ("Model/CarBody"). Flat-shaded; parts that keep their own colour whatever the material
// (glass, lights, stripes) carry it as vertex colour, the rest is white and takes the
// material's colour. Each is made once and shared.
//   Model/CarBody, Model/CarGlass, Model/CarTrim, Model/CarLights   a saloon, 2 x 4 units
//   Model/VanBody, Model/VanGlass                                    a van on the same trim
//   Model/Wreck                                                      a crumpled car
//   Model/Tyre, Model/Rim        a treaded tyre and a spoked rim, round the y axis like
//                                the Cylinder primitive (radius 0.5, height 2)
//   Model/Cash                   a strapped stack of banknotes, 1 x 0.5 x 1
//   Model/Ramp                   a unit cube with chevrons and rails on top
//   Model/Disc                   a flat round tile of radius 0.5 facing up
std::shared_ptr<const Mesh> modelMesh(std::string_view name);

}  // namespace rim
