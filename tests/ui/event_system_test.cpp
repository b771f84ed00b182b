/*
 * Drives the event system with made-up pointer input and checks which object gets which event. A
 * raycast picks the topmost widget, and the event then climbs from it to the first object with a
 * handler of that kind. Press, drag and click can therefore end up on different objects. Journal
 * components write what they receive into a shared list, so the tests compare whole event orders,
 * and the button tests count what a click sets off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "ui_world.h"

namespace rim {

// Writes every pointer event it gets into a shared journal, as "name:event".
class PointerJournal : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
    RIM_OBJECT(PointerJournal)
public:
    // Not owned. Several journals may point at one list, which shows the order of events between
    // widgets; while it is null, nothing is written.
    std::vector<std::string>* out = nullptr;
    // The movement passed with the latest drag event, kept because the journal text has no room
    // for it.
    Vec2 lastDelta;
    void note(const char* e) {
        if (out) out->push_back(sceneObject().name() + ":" + e);
    }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("begin"); }
    void onDrag(PointerEventData& e) override {
        lastDelta = e.delta;
        note("drag");
    }
    void onEndDrag(PointerEventData&) override { note("end"); }
};
RIM_REGISTER(PointerJournal, Component, "Tests.PointerJournal") {}

// Takes presses and clicks only.
class TapJournal : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
    RIM_OBJECT(TapJournal)
public:
    // Must be set before the first event, since the handlers write through it directly.
    std::vector<std::string>* out = nullptr;
    void onPointerDown(PointerEventData&) override { out->push_back("tap:down"); }
    void onPointerUp(PointerEventData&) override { out->push_back("tap:up"); }
    void onPointerClick(PointerEventData&) override { out->push_back("tap:click"); }
};
RIM_REGISTER(TapJournal, Component, "Tests.TapJournal") {}

class ClickCounter : public Component {
    RIM_OBJECT(ClickCounter)
public:
    int fired = 0;
    void Fire() { ++fired; }
};
RIM_REGISTER(ClickCounter, Component, "Tests.ClickCounter") {
    // Registered by name, so that a button's action list can find the method from the string
    // "Fire".
    t.op("Fire", &ClickCounter::Fire);
}

namespace {

using testing::UiWorld;

// Returns the name of the widget a pointer at this place would hit, or an empty string when there
// is none.
std::string topmost(UiWorld& w, Vec2 p) {
    RaycastResult hit = w.events.raycast(p);
    return hit.isValid() ? hit.gameObject->name() : "";
}

TEST(WidgetHits, TheTopmostWidgetUnderThePointerWins) {
    UiWorld w;
    // Along x, measured from the centre, back covers -200 to 200, front -100 to 300 and child -175
    // to -125. The points below are picked from where these overlap.
    Image& back = w.image("back", {0, 0}, {400, 400});
    Image& front = w.image("front", {100, 0}, {400, 400});  // later sibling: drawn over back
    Image& child = w.image("child", {-150, 0}, {50, 50}, &back.sceneObject());
    Vec2 centre(540, 960);
    EXPECT_EQ(topmost(w, centre), "front");
    EXPECT_EQ(topmost(w, centre + Vec2(-180, 0)), "back");   // only back reaches there
    EXPECT_EQ(topmost(w, centre + Vec2(-150, 0)), "child");  // children draw over parents
    EXPECT_EQ(topmost(w, centre + Vec2(290, 0)), "front");
    EXPECT_EQ(topmost(w, centre + Vec2(400, 0)), "");

    const auto& all = w.events.raycastAll(centre + Vec2(-150, 0));
    // Hits are ordered from the top down: the child first, then its parent. Front starts at -100
    // and is not among them.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject->name(), "back");

    front.transform().setAsFirstSibling();  // now drawn first, under back
    EXPECT_EQ(topmost(w, centre), "back");
    (void)child;
}

// Each row makes the front widget let the pointer through in its own way, after which the one
// behind must be hit.
TEST(WidgetHits, WhatPassesThePointerThrough) {
    struct Case {
        const char* what;
        void (*change)(UiWorld&, Image& front);
    } cases[] = {
        {"not a raycast target", [](UiWorld&, Image& f) { f.setRaycastTarget(false); }},
        {"inactive", [](UiWorld&, Image& f) { f.sceneObject().setActive(false); }},
        {"disabled", [](UiWorld&, Image& f) { f.setEnabled(false); }},
        {"collapsed to zero width",
         [](UiWorld&, Image& f) {
             f.transform().setLocalScale({0, 1, 1});
         }},
        {"group not blocking",
         [](UiWorld& w, Image& f) {
             w.add<CanvasGroup>(f.sceneObject()).setBlocksRaycasts(false);
         }},
    };
    for (const Case& c : cases) {
        // A new world for each row, so that one change can't affect the next.
        UiWorld w;
        w.image("back", {0, 0}, {400, 400});
        Image& front = w.image("front", {0, 0}, {400, 400});
        // Shows that the front widget was hit before the change, so the result after it is due to
        // the change alone.
        ASSERT_EQ(topmost(w, {540, 960}), "front");
        c.change(w, front);
        EXPECT_EQ(topmost(w, {540, 960}), "back") << c.what;
    }
}

TEST(WidgetHits, AnInvisibleWidgetStillTakesThePointer) {
    UiWorld w;
    w.image("back", {0, 0}, {400, 400});
    // Zero alpha hides the widget but does not take it out of the hit test, unlike turning its
    // raycast target off.
    w.image("touch area", {0, 0}, {400, 400}).setAlpha(0);
    EXPECT_EQ(topmost(w, {540, 960}), "touch area");
}

TEST(WidgetHits, HigherSortingOrderCanvasesAreOnTop) {
    UiWorld w;
    w.canvas->setSortingOrder(5);
    w.image("on five", {0, 0}, {100, 100});
    SceneObject& second = w.create("Canvas 2");
    w.add<Canvas>(second).setSortingOrder(1);
    w.image("on one", {0, 0}, {100, 100}, &second);
    // The second canvas was made later, yet the sorting order decides. Lowering the first canvas
    // from 5 to 0 puts it under the one at 1.
    EXPECT_EQ(topmost(w, {540, 960}), "on five");
    w.canvas->setSortingOrder(0);
    EXPECT_EQ(topmost(w, {540, 960}), "on one");
}

TEST(WidgetHits, RotatedWidgetsAreHitInTheirOwnFrame) {
    UiWorld w;
    Image& bar = w.image("bar", {0, 0}, {400, 20});
    bar.transform().setLocalEulerAngles({0, 0, 90});  // now tall and thin
    // After the turn the bar is 20 wide and 400 high: 150 above the centre is within its 200, and
    // 150 to the side is beyond its 10.
    EXPECT_EQ(topmost(w, {540, 960 + 150}), "bar");
    EXPECT_EQ(topmost(w, {540 + 150, 960}), "");
}

// A world and one list for all journals in a test. Widgets without a journal write nothing.
struct Journal : ::testing::Test {
    UiWorld w;
    std::vector<std::string> log;
    PointerJournal& journalOn(Component& widget) {
        auto& j = w.add<PointerJournal>(widget.sceneObject());
        j.out = &log;
        return j;
    }
};

TEST_F(Journal, PressAndReleaseOnTheSameWidgetIsAClick) {
    Image& a = w.image("a", {0, 0}, {200, 200});
    journalOn(a);
    w.tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
}

TEST_F(Journal, ReleasingElsewhereIsNoClick) {
    Image& a = w.image("a", {0, 0}, {200, 200});
    journalOn(a);
    w.press({540, 960});
    // The release event goes to the widget that was pressed, not to what lies under the pointer at
    // that time. The long jump happens in the release itself, so no drag is begun.
    w.release({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"}));
}

TEST_F(Journal, EventsBubbleUpToTheFirstObjectWithAHandler) {
    Image& panel = w.image("panel", {0, 0}, {400, 400});
    w.image("icon", {0, 0}, {50, 50}, &panel.sceneObject());
    journalOn(panel);
    w.tap({540, 960});
    // The icon is hit but has no handlers, so all three events climb to its parent.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:down", "panel:up", "panel:click"}));
}

TEST_F(Journal, DragsBeginPastTheThresholdAndEndWithTheRelease) {
    Image& a = w.image("a", {0, 0}, {200, 200});
    auto& j = journalOn(a);
    w.press({540, 960});
    w.moveTo({545, 960});  // 5 px: below the threshold
    EXPECT_EQ(log, (std::vector<std::string>{"a:down"}));
    // 20 px from the press is past the threshold, so begin and the first drag come in the same
    // frame.
    w.moveTo({560, 960});
    w.step();  // no movement: no drag call
    w.moveTo({600, 970});
    w.release({600, 970});
    // Up, click and end follow in this order on release. The click survives the drag because the
    // same object took both the press and the drag.
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:begin", "a:drag", "a:drag", "a:up",
                                             "a:click", "a:end"}));
    // The movement since the last drag event, from (560, 960) to (600, 970), and not since the
    // press.
    EXPECT_EQ(j.lastDelta, Vec2(40, 10));
}

TEST_F(Journal, ADragBeginsOnTheObjectAboveAPlainImage) {
    Image& scroll = w.image("scroll", {0, 0}, {400, 400});
    Image& item = w.image("item", {0, 0}, {100, 100}, &scroll.sceneObject());
    journalOn(scroll);
    (void)item;  // a plain image: its events bubble up to the scroll area
    w.press({540, 960});
    w.moveTo({600, 960});
    w.release({600, 960});
    // The press and the drag both climb to the scroll area, so it keeps the press and gets a click
    // as well.
    EXPECT_EQ(log, (std::vector<std::string>{"scroll:down", "scroll:begin", "scroll:drag",
                                             "scroll:up", "scroll:click", "scroll:end"}));
}

TEST_F(Journal, ADragTakenByAnotherObjectEndsThePressWithoutAClick) {
    Image& scroll = w.image("scroll", {0, 0}, {400, 400});
    Image& item = w.image("item", {0, 0}, {100, 100}, &scroll.sceneObject());
    journalOn(scroll);
    // Handles the press but no drags, so the press stays on the item while the drag climbs on to
    // the scroll area.
    w.add<TapJournal>(item.sceneObject()).out = &log;
    w.press({540, 960});
    w.moveTo({600, 960});
    w.release({540, 960});  // back over the item, but the drag took the press away
    // When another object takes the drag, the pressed one gets its up event at once, between begin
    // and the first drag. That closes the press, so the release brings only the end of the drag.
    EXPECT_EQ(log, (std::vector<std::string>{"tap:down", "scroll:begin", "tap:up", "scroll:drag",
                                             "scroll:end"}));
}

TEST_F(Journal, EachFingerIsItsOwnPointer) {
    Image& left = w.image("left", {-300, 0}, {200, 200});
    Image& right = w.image("right", {300, 0}, {200, 200});
    journalOn(left);
    journalOn(right);
    // Injected touches take effect on the next step, so both fingers go down in one frame.
    w.input.injector().touchBegin(1, {240, 960});
    w.input.injector().touchBegin(2, {840, 960});
    w.step();
    w.input.injector().touchEnd(2, {840, 960});
    w.step();
    w.input.injector().touchEnd(1, {240, 960});
    w.step();
    // The second finger lifts first and clicks its own widget, while the press of the first is
    // kept until its own release.
    EXPECT_EQ(log, (std::vector<std::string>{"left:down", "right:down", "right:up", "right:click",
                                             "left:up", "left:click"}));
}

TEST_F(Journal, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    struct Throwing : Component, PointerDownHandler {
        // Borrows the base type's information, so this local type needs no registration.
        const TypeInfo& typeInfo() const override { return Component::staticType(); }
        void onPointerDown(PointerEventData&) override { throw MissingReferenceError("gone"); }
    };
    Image& a = w.image("a", {0, 0}, {200, 200});
    // Attached before the journal on the same object. If the exception stopped the remaining
    // handlers, "a:down" would be missing from the list.
    a.sceneObject().attach(std::make_unique<Throwing>());
    journalOn(a);
    w.tap({540, 960});
    EXPECT_TRUE(w.log().contains("MissingReferenceException"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
}

// A button bound to a counter through its ActionList and to a code listener.
struct ButtonScene {
    UiWorld w;
    Image* img;
    Button* button;
    ClickCounter* counter;
    int listened = 0;
    // The counter sits on an object of its own and is reached by method name, while the listener
    // is plain code. The listener captures this, so the scene must stay where it was built.
    ButtonScene() {
        img = &w.image("play", {0, 0}, {300, 120});
        button = &w.add<Button>(img->sceneObject());
        counter = &w.make<ClickCounter>("counter");
        button->onClick.add(counter, "Fire");
        button->addListener([this] { ++listened; });
    }
};
// Wraps the scene as a fixture; the scene itself stays free of the test framework, so a table test
// can build one for each row.
struct ButtonFixture : ::testing::Test, ButtonScene {};

TEST_F(ButtonFixture, AClickRunsTheActionListThenTheListeners) {
    w.tap({540, 960});
    EXPECT_EQ(counter->fired, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(button->image(), img);
}

TEST_F(ButtonFixture, ALabelOnTheButtonStillClicksIt) {
    SceneObject& label = w.create("label", {}, &img->sceneObject());
    // Text has no click handler, so a tap that hits the label climbs to the button on its parent.
    w.add<Text>(label).setText("PLAY");
    w.tap({540, 960});
    EXPECT_EQ(counter->fired, 1);
}

TEST(Button, NothingHappensWhileNotInteractable) {
    struct Case {
        const char* what;
        void (*change)(ButtonScene&);
    } cases[] = {
        {"button off", [](ButtonScene& f) { f.button->setInteractable(false); }},
        {"group off",
         [](ButtonScene& f) { f.w.add<CanvasGroup>(*f.w.canvasObject).setInteractable(false); }},
        {"component disabled", [](ButtonScene& f) { f.button->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        ButtonScene f;
        c.change(f);
        f.w.tap({540, 960});
        // Clicking from code must be refused as well, not just a pointer that hits the widget.
        f.button->click();
        EXPECT_EQ(f.counter->fired, 0) << c.what;
        EXPECT_EQ(f.listened, 0) << c.what;
    }
}

TEST_F(ButtonFixture, PressTintsTheTargetGraphic) {
    w.press({540, 960});
    // Tints are read right after each change, with no further frames stepped, so they must be
    // applied at once and not faded in.
    EXPECT_EQ(img->tint(), button->colors.pressedColor);
    w.release({540, 960});
    EXPECT_EQ(img->tint(), button->colors.normalColor);
    button->setInteractable(false);
    EXPECT_EQ(img->tint(), button->colors.disabledColor);
}

TEST_F(ButtonFixture, ARemovedListenerIsNotCalled) {
    int other = 0;
    int id = button->addListener([&] { ++other; });
    // The id removes this listener alone; the one added when the scene was built must still be
    // called.
    button->removeListener(id);
    w.tap({540, 960});
    EXPECT_EQ(other, 0);
    EXPECT_EQ(listened, 1);
}

}  // namespace
}  // namespace rim
