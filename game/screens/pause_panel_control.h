#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class AudioSource;
class Text;
}  // namespace rim

namespace game {

// The pause control of a level and the small panel it opens: resume, restart the level,
// sound on or off and vibration on or off. Escape (the back key on Android) opens and
// closes it; losing the focus or being hidden opens it too. While paused, game time
// stands still, playing sounds are held and the car takes no steering.
class PausePanelControl : public rim::Component {
    RIM_OBJECT(PausePanelControl)
public:
    rim::Ref<rim::SceneObject> pauseButton;  // the control on the level's screen
    rim::Ref<rim::SceneObject> pausePanel;
    rim::Ref<rim::Text> soundLabel;      // optional
    rim::Ref<rim::Text> vibrationLabel;  // optional

    bool isPaused = false;
    float timeScaleBefore = 1;
    bool steeringBefore = false;
    uint64_t seenInterruptions = 0;
    std::vector<rim::Ref<rim::AudioSource>> heldSounds;

    static inline rim::Ref<PausePanelControl> Instance;

    void OnTrigger_PauseGame();
    void OnTrigger_ResumeGame();
    void OnTrigger_RestartLevel();
    void OnTrigger_SwitchSound();
    void OnTrigger_SwitchVibration();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    bool canPause() const;
    void release();  // time, steering and sounds back as they were
    void showSettings();
};

}  // namespace game
