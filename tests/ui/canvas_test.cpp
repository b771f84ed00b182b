/*
 * Checks how a canvas gathers its graphics, finds its root and turns screen points into hits.
 * Screen-space widgets are tested straight in screen pixels, with a null camera, while a
 * world-space canvas is hit by a ray from the main camera. Raycasts put both kinds in one list,
 * with the screen-space hits first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_utility.h"
#include "platform/ui/text.h"
#include "ui_world.h"

namespace rim {
namespace {

using testing::UiWorld;

TEST(Canvas, GraphicsDrawInHierarchyOrder) {
    UiWorld w;
    Image& a = w.image("a", {0, 0}, {10, 10});
    w.image("a child", {0, 0}, {10, 10}, &a.sceneObject());
    Image& b = w.image("b", {0, 0}, {10, 10});
    SceneObject& hidden = w.create("hidden", {}, w.canvasObject);
    w.add<Text>(hidden);
    hidden.setActive(false);
    std::vector<Graphic*> out;
    // A child comes directly after its parent and before the parent's next sibling, and the
    // inactive object is left out.
    w.canvas->collectGraphics(out);
    std::vector<std::string> names;
    for (Graphic* g : out) names.push_back(g->sceneObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a child", "b"}));
    (void)b;
}

TEST(Canvas, NestedCanvasesBelongToTheirRoot) {
    UiWorld w;
    SceneObject& inner = w.create("inner", {}, w.canvasObject);
    auto& nested = w.add<Canvas>(inner);
    EXPECT_FALSE(nested.isRootCanvas());
    // The inner canvas reports the outer one as its root, so the list of roots below holds a
    // single entry.
    EXPECT_EQ(nested.rootCanvas(), w.canvas);
    std::vector<Canvas*> roots;
    Canvas::rootCanvases(w.runtime(), roots);
    EXPECT_EQ(roots, (std::vector<Canvas*>{w.canvas}));
}

TEST(Canvas, LocalPointsFromTheScreenForAWidget) {
    UiWorld w;
    Image& pad = w.image("pad", {0, 0}, {200, 100});
    Vec2 local;
    // The pad's centre is at (540, 960) on the screen, so the point is 50 to the right of it and
    // 20 below.
    ASSERT_TRUE(RectUtility::screenPointToLocalPointInRectangle(pad.rectTransform(), {590, 940},
                                                                nullptr, local));
    EXPECT_TRUE(approximately(local, {50, -20}));
    // The pad reaches 100 sideways and 50 up from its centre. (640, 1010) is exactly its corner,
    // which counts as inside; one pixel further right does not.
    EXPECT_TRUE(RectUtility::rectangleContainsScreenPoint(pad.rectTransform(), {640, 1010}));
    EXPECT_FALSE(RectUtility::rectangleContainsScreenPoint(pad.rectTransform(), {641, 1010}));
}

TEST(Canvas, WorldSpaceCanvasesAreHitThroughTheMainCamera) {
    UiWorld w;
    w.input.setScreenSize(1000, 500);
    auto& cam = w.make<Camera>("Main Camera");
    // The tag is how the raycast finds its camera, as none is passed to it.
    cam.sceneObject().setTag("MainCamera");
    SceneObject& board = w.create("board");
    board.setActive(false);  // set up as a scene file would, before it wakes
    auto& canvas = w.add<Canvas>(board);
    canvas.setRenderMode(RenderMode::WorldSpace);
    board.setActive(true);
    board.transform().setPosition({0, 0, 10});
    canvas.rectTransform().setSizeDelta({100, 100});
    board.transform().setLocalScale({0.01f, 0.01f, 0.01f});  // one world unit across
    w.image("label", {0, 0}, {100, 100}, &board);
    w.step();
    // The middle of a 1000 by 500 screen looks straight ahead and meets the board 10 units away.
    // The board is one unit wide, so the ray at x = 900 passes beside it.
    RaycastResult hit = w.events.raycast({500, 250});
    ASSERT_TRUE(hit.isValid());
    EXPECT_EQ(hit.gameObject->name(), "label");
    EXPECT_FALSE(hit.screenSpace);
    EXPECT_TRUE(approximately(hit.worldPosition, {0, 0, 10}));
    EXPECT_FALSE(w.events.raycast({900, 250}).isValid());

    // A screen-space canvas covers world-space ones.
    w.image("overlay", {0, 0}, {200, 200});
    EXPECT_EQ(w.events.raycast({500, 250}).gameObject->name(), "overlay");

    cam.transform().setEulerAngles({0, 180, 0});  // the board is behind the camera now
    // The label is no longer hit, which leaves the overlay, for which the camera's direction
    // doesn't matter.
    EXPECT_EQ(w.events.raycastAll({500, 250}).size(), 1u);
}

}  // namespace
}  // namespace rim
