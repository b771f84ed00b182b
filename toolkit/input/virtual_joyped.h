#pragma once

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// An on-screen stick: it shows where the press lands on its touch area, the knob follows
// the finger inside the background, and the stick is published as shared values. On
// release the knob recentres and the stick rests at the bottom centre of the screen.
class UI_AddVirtualJoyPed : public rim::Component,
                            public rim::PointerDownHandler,
                            public rim::DragHandler,
                            public rim::PointerUpHandler {
    RIM_OBJECT(UI_AddVirtualJoyPed)
public:
    rim::Ref<rim::Canvas> main_canvas;
    rim::Ref<rim::RectTransform> target_joyped_box;
    rim::Ref<rim::RectTransform> target_joyped;
    Reference_Boolean joypedCondition;
    rim::Ref<rim::CanvasScaler> canvasScaler;
    rim::Ref<rim::Image> touch_detector;
    rim::Ref<rim::Image> controller_BG;
    rim::Ref<rim::Image> controllerImage;
    Reference_Float xOverflow;
    Reference_Float yOverflow;
    Reference_Boolean isMouseDown;
    Reference_Float horizontal;
    Reference_Float vertical;
    Reference_Vector3 look_angle;
    float min_magnitude = 0;
    Reference_Float magnitude;
    rim::ActionList JoypedDragEvents;
    rim::ActionList PointerDownEvents;
    rim::ActionList PointerUpEvents;
    rim::Ref<rim::Transform> fakeTarget;

    rim::Ref<rim::Image> target_image;
    rim::Vec3 inputVector;
    rim::Vec3 last_input_vector;
    rim::Vec3 screenPoint;
    rim::Vec3 initialPosition;
    rim::Vec3 offset;
    float speed = 20;
    rim::Vec3 start_position;

    // The magnitude grows seven times as fast as the knob's travel from the first point.
    static constexpr float kMagnitudeGain = 7.0f;

    void onEnable() override;
    void update() override;

    void onPointerDown(rim::PointerEventData& e) override;
    void onDrag(rim::PointerEventData& e) override;
    void onPointerUp(rim::PointerEventData& e) override;

    void OnTrigger_reset_joyped(bool is_activate);
    void OnTrigger_joyped_active_deactive(bool isActive);
    // The stick, or the engine's named axis while the stick is at rest.
    float HorizontalAxis() const;
    float VerticalAxis() const;

private:
    void dragStep(const rim::PointerEventData& e);
};

}  // namespace quorvel
