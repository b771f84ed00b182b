/*
 * Drives the real engine for the screen tests in fixed frames of 1/60 s. The constructor installs
 * the engine, sets the screen size, begins the start scene and steps three frames, in that order.
 * After that, tests inject taps or step the runtime, then read the outcome through the lookups.
 * The car and the game manager come from static Instance handles, which are checked for null
 * before use.
 */
#include "level_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/engine_setup.h"
#include "app/input_access.h"
#include "app/script_player.h"
#include "app/start_scene.h"
#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "platform/core/gui.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace shapes {

namespace {
void pointContent() {
    const char* env = std::getenv("RIMRUSH_CONTENT");
    // An empty variable counts as unset, while a value given from outside wins over the built-in
    // directory. The setting lasts for the whole process.
    if (!env || !*env) ::setenv("RIMRUSH_CONTENT", RIMRUSH_CONTENT_DIR, 1);
}
}  // namespace

LevelWorld::LevelWorld(Size size, const std::filesystem::path& dataDir) {
    pointContent();
    app::EngineConfig config;
    config.memoryPrefs = dataDir.empty();
    config.dataDir = dataDir;
    // The fixed seed lets two worlds given the same input be compared frame by frame.
    config.seed = 5;
    EXPECT_TRUE(app::installEngine(rt_, config));
    resize(size);
    app::beginAt(rt_, app::StartScene{}, kFrame);
    step(3);
}

void LevelWorld::resize(Size size) {
    // The injector and the GUI are each told the size; if one were left out, pointer positions and
    // layout could disagree.
    app::injectorOf(rt_).setScreenSize(size.w, size.h);
    rim::Gui::setScreenSize(rt_, {static_cast<float>(size.w), static_cast<float>(size.h)});
}

void LevelWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) rt_.step(kFrame);
}

bool LevelWorld::tap(const std::string& name) {
    float x = 0, y = 0;
    if (!app::screenPositionOf(rt_, name, x, y)) return false;
    rim::InputInjector& in = app::injectorOf(rt_);
    in.pointerMove({x, y});
    in.pointerDown({x, y});
    // The press gets a frame of its own before the release.
    step();
    in.pointerUp({x, y});
    step();
    return true;
}

rim::Vec3 LevelWorld::carPosition() const {
    game::PlayerController* car = game::PlayerController::Instance.get();
    return car ? car->transform().position() : rim::Vec3{};
}

bool LevelWorld::levelOver() const {
    game::GameManager* gm = game::GameManager::Instance.get();
    using S = game::GameManager::GameState;
    return gm &&
           (gm->currentGameState == S::level_complete || gm->currentGameState == S::level_failed);
}

rim::SceneObject* LevelWorld::find(const std::string& name) const {
    rim::SceneObject* found = nullptr;
    rt_.forEachObject([&](rim::SceneObject& o) {
        // The first match in visiting order is kept. Inactive objects are passed over, so tests
        // can read null as "not shown".
        if (!found && o.name() == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

rim::Rect carScreenBox(rim::Runtime& rt) {
    rim::Camera* cam = rim::Camera::main(rt);
    game::PlayerController* car = game::PlayerController::Instance.get();
    if (!cam || !car) return {};
    float inf = std::numeric_limits<float>::infinity();
    // The limits start inverted so that the first corner sets all four. If no renderer
    // contributes, x0 stays above x1 and the result is an empty rectangle.
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    for (rim::Renderer* r : car->sceneObject().getComponentsInChildren<rim::Renderer>()) {
        if (!r->enabled() || !r->sceneObject().activeInHierarchy()) continue;
        rim::Bounds b = r->bounds();
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the corner: i = 5 (binary 101) takes the maximum x, minimum y
            // and maximum z.
            rim::Vec3 c{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                        i & 4 ? b.max().z : b.min().z};
            rim::Vec3 s = cam->worldToScreenPoint(c);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
    }
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

rim::Rect screenRect(rim::SceneObject& o) {
    auto* rect = o.getComponent<rim::RectTransform>();
    return rect ? rect->worldRect() : rim::Rect{};
}

}  // namespace shapes
