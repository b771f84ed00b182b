#include "toolkit/input/virtual_joyped.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/ui/rect_utility.h"

namespace quorvel {

RIM_REGISTER(UI_AddVirtualJoyPed, rim::Component, "Quorvel.Inputs.UI_AddVirtualJoyPed") {
    using J = UI_AddVirtualJoyPed;
    t.field("main_canvas", &J::main_canvas);
    t.field("target_joyped_box", &J::target_joyped_box);
    t.field("target_joyped", &J::target_joyped);
    t.field("joypedCondition", &J::joypedCondition);
    t.field("canvasScaler", &J::canvasScaler);
    t.field("touch_detector", &J::touch_detector);
    t.field("controller_BG", &J::controller_BG);
    t.field("controllerImage", &J::controllerImage);
    t.field("xOverflow", &J::xOverflow);
    t.field("yOverflow", &J::yOverflow);
    t.field("isMouseDown", &J::isMouseDown);
    t.field("horizontal", &J::horizontal);
    t.field("vertical", &J::vertical);
    t.field("look_angle", &J::look_angle);
    t.field("min_magnitude", &J::min_magnitude);
    t.field("magnitude", &J::magnitude);
    t.field("JoypedDragEvents", &J::JoypedDragEvents);
    t.field("PointerDownEvents", &J::PointerDownEvents);
    t.field("PointerUpEvents", &J::PointerUpEvents);
    t.field("fakeTarget", &J::fakeTarget);
    t.hidden("target_image", &J::target_image);
    t.hidden("inputVector", &J::inputVector);
    t.hidden("last_input_vector", &J::last_input_vector);
    t.hidden("screenPoint", &J::screenPoint);
    t.hidden("initialPosition", &J::initialPosition);
    t.hidden("offset", &J::offset);
    t.field("speed", &J::speed);
    t.hidden("start_position", &J::start_position);
    t.op("OnTrigger_reset_joyped", &J::OnTrigger_reset_joyped);
    t.op("OnTrigger_joyped_active_deactive", &J::OnTrigger_joyped_active_deactive);
}

void UI_AddVirtualJoyPed::onEnable() {
    target_joyped->sceneObject().setActive(false);
    look_angle.SetValue({});
    target_image = touch_detector;
    isMouseDown.SetValue(false);
}

void UI_AddVirtualJoyPed::update() {
    const rim::Input& input = rim::Input::of(runtime());
    const rim::Vec2 pointer = input.mousePosition();
    if (input.getMouseButtonDown(0)) {
        look_angle.SetValue({});
        start_position = {pointer.x, pointer.y, 0};
    }
    if (!input.getMouseButton(0)) return;
    const rim::Vec2 d = pointer - start_position.xy();
    if (d.sqrLength() < 0.1f || !sceneObject().activeInHierarchy()) return;
    // 0 is straight up the screen, 90 to the right, 180 down, 270 to the left.
    float a = std::atan2(d.x, d.y) * 57.29578f;
    if (a < 0) a += 360.0f;
    look_angle.SetValue({0, a, 0});
}

void UI_AddVirtualJoyPed::onPointerDown(rim::PointerEventData& e) {
    magnitude.SetValue(0);
    last_input_vector = {};
    target_joyped_box->transform().setPosition({e.position.x, e.position.y, 0});
    target_joyped->sceneObject().setActive(true);
    target_image = controller_BG;
    isMouseDown.SetValue(true);
    dragStep(e);
    PointerDownEvents.invoke();
}

void UI_AddVirtualJoyPed::onDrag(rim::PointerEventData& e) {
    dragStep(e);
}

void UI_AddVirtualJoyPed::dragStep(const rim::PointerEventData& e) {
    if (!sceneObject().activeInHierarchy()) return;
    rim::RectTransform& area = target_image->rectTransform();
    rim::Vec2 local;
    if (!rim::RectUtility::screenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera,
                                                              local))
        return;
    const rim::Rect r = area.rect();
    const rim::Vec2 n{local.x / r.width, local.y / r.height};
    inputVector = {2 * n.x, 0, 2 * n.y};
    if (inputVector.length() > 1.0f) inputVector = inputVector.normalized();
    horizontal.SetValue(inputVector.x);
    vertical.SetValue(inputVector.z);
    controllerImage->rectTransform().setAnchoredPosition(
        {inputVector.x * r.width / xOverflow.Value(),
         inputVector.z * r.height / yOverflow.Value()});
    const rim::Vec3 here{n.x, n.y, 0};
    magnitude.SetValue(
        std::clamp((here - last_input_vector).length() * kMagnitudeGain, min_magnitude, 1.0f));
    // Measured from the first point of the press that is not the exact centre.
    if (last_input_vector.sqrLength() < 1e-10f) last_input_vector = here;
    JoypedDragEvents.invoke();
}

void UI_AddVirtualJoyPed::onPointerUp(rim::PointerEventData&) {
    magnitude.SetValue(0);
    target_image = touch_detector;
    isMouseDown.SetValue(false);
    horizontal.SetValue(0);
    vertical.SetValue(0);
    inputVector = {};
    controllerImage->rectTransform().setAnchoredPosition({});
    PointerUpEvents.invoke();
    OnTrigger_reset_joyped(true);
}

void UI_AddVirtualJoyPed::OnTrigger_reset_joyped(bool is_activate) {
    const rim::Input& input = rim::Input::of(runtime());
    const int halfWidth = input.screenWidth() / 2;  // rounded down to a whole pixel
    const float x = static_cast<float>(halfWidth);
    const float y = input.screenSize().y / 5.0f;
    target_joyped_box->transform().setPosition({x, y, 0});
    horizontal.SetValue(0);
    vertical.SetValue(0);
    inputVector = {};
    controllerImage->rectTransform().setAnchoredPosition({});
    OnTrigger_joyped_active_deactive(is_activate);
}

void UI_AddVirtualJoyPed::OnTrigger_joyped_active_deactive(bool isActive) {
    sceneObject().setActive(isActive);
}

float UI_AddVirtualJoyPed::HorizontalAxis() const {
    if (inputVector.x != 0) return inputVector.x;
    return rim::Input::of(runtime()).getAxis("Horizontal");
}

float UI_AddVirtualJoyPed::VerticalAxis() const {
    if (inputVector.z != 0) return inputVector.z;
    return rim::Input::of(runtime()).getAxis("Vertical");
}

}  // namespace quorvel
