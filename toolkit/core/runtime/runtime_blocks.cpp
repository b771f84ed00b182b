/*
 * Registers and implements small components that act on engine-wide state: frame rate, time scale,
 * log, GUI and clock. The slow-motion trigger drops the time scale once, and update then raises it
 * a little each frame, so the two communicate only through the engine's own time scale. The
 * frame-rate display splits its work in the same way: awake fixes the text position, update
 * smooths the frame time and onGUI draws the result.
 */
#include "toolkit/core/runtime/runtime_blocks.h"

#include <cmath>
#include <string>

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetTargetFPS::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));
RIM_ENUM_NAMES(G_AddSetDrawFPS::alignmentType, "alignmentType",
               ({{"Nothing", 0},
                 {"UpperLeft", 1},
                 {"UpperCenter", 2},
                 {"UpperRight", 3},
                 {"MiddleLeft", 4},
                 {"MiddleCenter", 5},
                 {"MiddleRight", 6},
                 {"LowerLeft", 7},
                 {"LowerCenter", 8},
                 {"LowerRight", 9}}));
RIM_REGISTER(G_AddSetTargetFPS, rim::Component, "Quorvel.GetSet.G_AddSetTargetFPS") {
    t.field("selectTriggerEvent", &G_AddSetTargetFPS::selectTriggerEvent);
    t.field("targetFPS", &G_AddSetTargetFPS::targetFPS);
    t.op("OnTriggerSetTargetFPS", &G_AddSetTargetFPS::OnTriggerSetTargetFPS);
    t.op("TriggerSetTargetFPS", &G_AddSetTargetFPS::TriggerSetTargetFPS);
}
RIM_REGISTER(G_AddSetSlowMotion, rim::Component, "Quorvel.GetSet.G_AddSetSlowMotion") {
    t.field("startScale", &G_AddSetSlowMotion::startScale);
    t.field("slowdownSmooth", &G_AddSetSlowMotion::slowdownSmooth);
    t.field("slowdownLength", &G_AddSetSlowMotion::slowdownLength);
    t.field("minTimeScale", &G_AddSetSlowMotion::minTimeScale);
    t.field("maxTimeScale", &G_AddSetSlowMotion::maxTimeScale);
    t.op("OnTrigerEnableSlowMotion", &G_AddSetSlowMotion::OnTrigerEnableSlowMotion);
}
RIM_REGISTER(G_AddSetDebugLog, rim::Component, "Quorvel.GetSet.G_AddSetDebugLog") {
    t.field("message", &G_AddSetDebugLog::message);
    t.op("OnTriggerPrintLogMessage", &G_AddSetDebugLog::OnTriggerPrintLogMessage);
}
RIM_REGISTER(G_AddSetDrawFPS, rim::Component, "Quorvel.GetSet.G_AddSetDrawFPS") {
    t.field("selectAlignment", &G_AddSetDrawFPS::selectAlignment);
    t.field("textColor", &G_AddSetDrawFPS::textColor);
    t.field("fontSize", &G_AddSetDrawFPS::fontSize);
    // Both are worked out at run time, textAnchor from selectAlignment and deltaTime from the
    // frame times.
    t.hidden("textAnchor", &G_AddSetDrawFPS::textAnchor);
    t.hidden("deltaTime", &G_AddSetDrawFPS::deltaTime);
}
RIM_REGISTER(G_AddGetRealTime, rim::Component, "G_AddGetRealTime") {
    t.field("ReatTime", &G_AddGetRealTime::ReatTime);
}
RIM_REGISTER(G_AddGetSystemTime, rim::Component, "G_AddGetSystemTime") {}

// ---- G_AddSetTargetFPS ----

void G_AddSetTargetFPS::onEnable() {
    if (selectTriggerEvent == TimerEvent::OnEnable) TriggerSetTargetFPS();
}

void G_AddSetTargetFPS::OnTriggerSetTargetFPS() {
    if (selectTriggerEvent == TimerEvent::OnTrigger) TriggerSetTargetFPS();
}

void G_AddSetTargetFPS::TriggerSetTargetFPS() {
    if (targetFPS.Value() != 0) runtime().time().setTargetFrameRate(60);
}

// ---- G_AddSetSlowMotion ----

void G_AddSetSlowMotion::update() {
    rim::Time& t = runtime().time();
    // The scale rises by 1 / slowdownLength per real second: with a length of 2, a frame of 0.02 s
    // adds 0.01, and the climb from 0.05 to 1 takes 1.9 s. Unscaled time matters, because scaled
    // time would slow the recovery down along with the game. A length of 0 gives an infinite step,
    // which the clamp below turns into maxTimeScale.
    float scale = t.timeScale() + (1.0f / slowdownLength) * t.unscaledDeltaTime();
    // An infinite recovery step over a zero frame time is no step at all.
    if (std::isnan(scale)) scale = t.timeScale();
    // NaN compares false with both limits and would pass straight through to setTimeScale, so the
    // check above has to come first.
    if (scale < minTimeScale)
        scale = minTimeScale;
    else if (scale > maxTimeScale)
        scale = maxTimeScale;
    t.setTimeScale(scale);
}

void G_AddSetSlowMotion::OnTrigerEnableSlowMotion() {
    rim::Time& t = runtime().time();
    // The comparison is strict: with startScale 1, a scale of exactly 1 starts the effect and 0.99
    // does not, so a second trigger is ignored until recovery is complete. If maxTimeScale lies
    // below startScale, update keeps the scale too low for any trigger to pass.
    if (t.timeScale() < startScale) return;  // already under way
    t.setTimeScale(slowdownSmooth);
    t.setFixedDeltaTime(t.timeScale() * 0.02f);
}

// ---- G_AddSetDebugLog ----

void G_AddSetDebugLog::OnTriggerPrintLogMessage() {
    rim::Log::info(sceneObject().name() + " : " + message.Value());
}

// ---- G_AddSetDrawFPS ----

void G_AddSetDrawFPS::awake() {
    const int a = static_cast<int>(selectAlignment);
    // Nothing occupies 0 in alignmentType, so the anchors sit one lower: MiddleCenter is 5 here
    // and becomes 4. Nothing leaves textAnchor at its default. The conversion happens only in
    // awake, so a later change to another alignment does not move the text.
    if (a >= 1 && a <= 9) textAnchor = static_cast<rim::TextAnchor>(a - 1);
}

void G_AddSetDrawFPS::update() {
    // Each frame closes a tenth of the gap to the newest frame time, which damps single spikes.
    // Starting from 0 with steady 20 ms frames, the value goes 2, 3.8, 5.42 ms and so on, so the
    // first readings show too short a time.
    deltaTime += (time().deltaTime() - deltaTime) * 0.1f;
}

std::string G_AddSetDrawFPS::readout() const {
    const float ms = deltaTime * 1000.0f;
    // Taken from the smoothed time rather than smoothed separately, so both figures describe the
    // same value.
    const float fps = 1.0f / deltaTime;
    return rim::formatFixed(ms, 1) + " ms (" + rim::formatFixed(fps, 0) + " FPS)";
}

void G_AddSetDrawFPS::onGUI() {
    if (selectAlignment == alignmentType::Nothing) return;
    const rim::Vec2 screen = rim::Gui::screenSize();
    rim::GuiStyle style;
    style.alignment = textAnchor;
    style.fontSize = fontSize;
    style.textColor = textColor;
    // The label spans the whole screen, which lets the anchor alone decide the corner, edge or
    // centre where the text lands.
    rim::Gui::label({0, 0, screen.x, screen.y}, readout(), style);
}

// ---- G_AddGetRealTime ----

void G_AddGetRealTime::start() {
    // Sampled once, so ReatTime does not follow the clock afterwards.
    ReatTime = runtime().clock().now().hour;
    rim::Log::info("ReatTime: " + std::to_string(ReatTime));
}

}  // namespace quorvel
