#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/math/rect.h"
#include "platform/core/runtime.h"

namespace rim {
class SceneObject;
}

namespace shapes {

constexpr float kFrame = 1.0f / 60.0f;

struct Size {
    int w, h;
};
// The screens the game is checked on: phones, a tablet, desktop windows.
inline const std::vector<Size> kSizes = {
    {540, 960}, {1080, 2400}, {768, 1024}, {960, 540}, {1920, 1080}};

// The real engine and content with level 1 loaded through the start scene, on a screen of
// the given size. `dataDir` set: the preferences are a file there, else in memory.
class LevelWorld {
public:
    explicit LevelWorld(Size size, const std::filesystem::path& dataDir = {});
    rim::Runtime& rt() { return rt_; }

    void resize(Size size);
    void step(int frames = 1);
    // A press and release on the named widget, over two frames; false if it is not shown.
    bool tap(const std::string& name);
    // The car's position, and whether the level is over.
    rim::Vec3 carPosition() const;
    bool levelOver() const;
    // The active object of that name, or null.
    rim::SceneObject* find(const std::string& name) const;

private:
    rim::Runtime rt_;
};

// The screen rectangle the car covers, from its renderers' bounds seen by the main camera.
rim::Rect carScreenBox(rim::Runtime& rt);
// The screen rectangle of a widget on a screen-space canvas.
rim::Rect screenRect(rim::SceneObject& o);

}  // namespace shapes
