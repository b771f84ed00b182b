#pragma once

#include "platform/core/engine.h"
#include "platform/core/gui.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Switches the engine's target frame rate to 60 when targetFPS is not 0; the value itself
// only switches the operation on.
class G_AddSetTargetFPS : public rim::Component {
    RIM_OBJECT(G_AddSetTargetFPS)
public:
    enum class TimerEvent { Nothing = 0, OnEnable = 1, OnTrigger = 2 };

    TimerEvent selectTriggerEvent = TimerEvent::Nothing;
    Reference_Float targetFPS;

    void onEnable() override;
    void OnTriggerSetTargetFPS();
    void TriggerSetTargetFPS();
};

// Drops the global time scale on trigger and lets it climb back in real time; while
// enabled it also holds the time scale inside [minTimeScale, maxTimeScale].
class G_AddSetSlowMotion : public rim::Component {
    RIM_OBJECT(G_AddSetSlowMotion)
public:
    float startScale = 1;
    float slowdownSmooth = 0.05f;
    float slowdownLength = 2;
    float minTimeScale = 0;
    float maxTimeScale = 1;

    void update() override;
    void OnTrigerEnableSlowMotion();
};

// Writes "<object> : <message>" to the log.
class G_AddSetDebugLog : public rim::Component {
    RIM_OBJECT(G_AddSetDebugLog)
public:
    Reference_String message;

    void OnTriggerPrintLogMessage();
};

// A smoothed frame-time and frames-per-second read-out drawn in the GUI pass.
class G_AddSetDrawFPS : public rim::Component {
    RIM_OBJECT(G_AddSetDrawFPS)
public:
    enum class alignmentType {
        Nothing = 0,
        UpperLeft = 1,
        UpperCenter = 2,
        UpperRight = 3,
        MiddleLeft = 4,
        MiddleCenter = 5,
        MiddleRight = 6,
        LowerLeft = 7,
        LowerCenter = 8,
        LowerRight = 9,
    };

    alignmentType selectAlignment = alignmentType::Nothing;
    rim::Color textColor{0, 1, 1, 1};
    int fontSize = 10;
    rim::TextAnchor textAnchor = rim::TextAnchor::UpperLeft;
    float deltaTime = 0;

    void awake() override;
    void update() override;
    void onGUI() override;
    // "16.7 ms (60 FPS)" for a smoothed frame time of 16.7 ms.
    std::string readout() const;
};

// Reads the hour of the device's local clock at start.
class G_AddGetRealTime : public rim::Component {
    RIM_OBJECT(G_AddGetRealTime)
public:
    int ReatTime = 0;

    void start() override;
};

// No fields and no behaviour.
class G_AddGetSystemTime : public rim::Component {
    RIM_OBJECT(G_AddGetSystemTime)
};

}  // namespace quorvel
