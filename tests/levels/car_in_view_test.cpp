/*
 * Plays one whole level headlessly with the scripted driver and fails if the car ever leaves the
 * picture or gets covered. Each sampled frame merges the car's meshes into one world box, projects
 * its centre through the main camera, then tests the other drawn meshes against the line from the
 * eye to that centre. Blockers that qualify for fading are only counted; any other is a failure.
 * After completion the same runtime keeps running to check that the camera does not roll.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/view_clearance.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWidth = 540, kHeight = 960;
// The layers the window's renderer fades when they come between the camera and the car.
constexpr int kClearLayers = 1 << 11 | 1 << 12 | 1 << 13 | 1 << 17;

std::string contentDir() {
    const char* env = std::getenv("RIMRUSH_CONTENT");
    // Copied into a string before setenv below, which may invalidate the pointer getenv returned.
    // A variable that is set but empty counts as unset.
    std::string dir = env && *env ? env : RIMRUSH_CONTENT_DIR;
    ::setenv("RIMRUSH_CONTENT", dir.c_str(), 1);
    return dir;
}

// Gives -1 for an unknown name. Read errors are dropped here, so a broken build list shows up only
// through the caller's check that the index is above 0.
int buildIndexOf(const std::string& name) {
    std::vector<rim::SceneFileError> errors;
    rim::BuildList list = rim::BuildList::read(rim::ContentRoot(contentDir()), errors);
    for (int i = 0; i < list.count(); ++i)
        if (list.name(i) == name) return i;
    return -1;
}

// The returned box means something only when `found` is true; a missing or disabled renderer, or a
// missing mesh, yields a default box that must not be merged or tested.
rim::Bounds meshBox(const rim::SceneObject& o, bool& found) {
    found = false;
    const auto* mr = o.getComponent<rim::MeshRenderer>();
    const auto* mf = o.getComponent<rim::MeshFilter>();
    if (!mr || !mr->enabled() || !mf || !mf->sharedMesh()) return {};
    found = true;
    return rim::worldBounds(mf->sharedMesh()->bounds(), o.transform().localToWorldMatrix());
}

// Level 12 played by the built-in driver, a look every 10 frames from the start of the run
// to the level complete panel: the car's box projects onto the screen in front of the
// camera, and nothing drawn unfaded stands on the sight line from the camera to it.
TEST(CarInViewTest, TheCarStaysInSightThroughLevel12) {
    int level = buildIndexOf("level12");
    ASSERT_GT(level, 0);
    rim::LogCapture quiet;
    rim::Runtime rt;
    app::EngineConfig config;
    config.memoryPrefs = true;
    config.seed = 1;
    ASSERT_TRUE(app::installEngine(rt, config));
    app::injectorOf(rt).setScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    rim::Gui::setScreenSize(rt, {kWidth, kHeight});
    rt.loadScene(0);
    rt.step(kFrame);
    rt.step(kFrame);
    rt.loadScene(level);
    rt.step(kFrame);

    app::Autoplay driver(1);
    int looks = 0, faded = 0;
    bool completed = false;
    // At most 2400 frames, 40 seconds of game time, so a stuck driver ends in the `completed`
    // check below instead of hanging.
    for (int frame = 0; frame < 60 * 40 && !completed; ++frame) {
        driver.beforeFrame(rt);
        rt.step(kFrame);
        auto* gm = game::GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        // Read on every frame, ahead of the sampling skip, so completion between two looks still
        // ends the loop.
        completed = gm->currentGameState == game::GameManager::GameState::level_complete;
        if (frame % 10 != 0 || gm->currentGameState == game::GameManager::GameState::game_idle)
            continue;
        game::PlayerController* car = game::PlayerController::Instance.get();
        rim::Camera* cam = rim::Camera::main(rt);
        ASSERT_NE(car, nullptr);
        ASSERT_NE(cam, nullptr);
        cam->setAspect(kWidth / kHeight);

        rim::Bounds carBox;
        bool any = false;
        rt.forEachObject([&](rim::SceneObject& o) {
            bool has = false;
            if (!o.activeInHierarchy() || !o.transform().isChildOf(car->transform())) return;
            rim::Bounds b = meshBox(o, has);
            if (!has) return;
            // The first mesh seeds the box; encapsulating into the default one would stretch it by
            // a box that belongs to no part of the car.
            if (!any) carBox = b;
            carBox.encapsulate(b);
            any = true;
        });
        ASSERT_TRUE(any) << "frame " << frame << ": the car draws nothing";
        ++looks;

        rim::Vec3 centre = cam->worldToScreenPoint(carBox.center);
        EXPECT_GT(centre.z, cam->nearClipPlane()) << "frame " << frame << ": car behind the camera";
        EXPECT_TRUE(centre.x >= 0 && centre.x <= kWidth && centre.y >= 0 && centre.y <= kHeight)
            << "frame " << frame << ": the car's middle is off screen at " << centre.x << ", "
            << centre.y;

        const rim::Vec3 eye = cam->transform().position();
        rim::ViewClearance clearance{eye, carBox};
        rt.forEachObject([&](rim::SceneObject& o) {
            bool has = false;
            if (!o.activeInHierarchy() || o.transform().isChildOf(car->transform())) return;
            rim::Bounds b = meshBox(o, has);
            if (!has || !rim::segmentHitsBox(eye, carBox.center, b)) return;
            // Both conditions are needed: an object on a clear layer that the clearance does not
            // count as blocking stays opaque, and so hides the car.
            bool fades = (kClearLayers & rim::lineageLayers(o)) && clearance.blocks(b);
            if (fades) {
                ++faded;
                return;
            }
            ADD_FAILURE() << "frame " << frame << ": '" << o.name() << "' (layer " << o.layer()
                          << ") hides the car";
        });
    }
    EXPECT_TRUE(completed) << "the driver did not finish level 12";
    // The camera circles the car behind the level complete panel with the horizon level: its
    // right axis stays horizontal.
    rim::Scene* played = rt.activeScene();
    // Up to 10 seconds, ending early once another scene becomes active. A right axis with y within
    // 0.02 allows about 1.1 degrees of roll.
    for (int frame = 0; frame < 600 && rt.activeScene() == played; ++frame) {
        driver.beforeFrame(rt);
        rt.step(kFrame);
        rim::Camera* cam = rim::Camera::main(rt);
        ASSERT_NE(cam, nullptr);
        EXPECT_NEAR(cam->transform().right().y, 0.0f, 0.02f)
            << "frame " << frame << " after the finish";
    }
    // More than 100 looks at one per 10 frames needs over 16 seconds of play outside the idle
    // state, so a run that barely started cannot pass.
    EXPECT_GT(looks, 100);
    // The wall breaks send bricks across the view: they were there, and faded.
    EXPECT_GT(faded, 0);
}

}  // namespace
