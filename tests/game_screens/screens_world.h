#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/level_roles.h"
#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/services/analytics_recorder.h"
#include "platform/services/haptics_recorder.h"
#include "platform/testing/test_world.h"

namespace rim {
class Tweens;
class Input;
class ParticleSystem;
class Text;
class Image;
class RectTransform;
}  // namespace rim

namespace game {
class GameManager;
class LoadSceneController;
class PlayerController;
class FinishBoardController;
class UiController;
class CarUpdateManager;
class UpgradeButtonPanelControl;
class LevelCompletePanelControl;
class VehicleStatusPanelControl;
}  // namespace game

namespace game::testing {

// Stands in for the swipe detector.
class FakeSteering : public rim::Component, public SteeringRole {
    RIM_OBJECT(FakeSteering)
public:
    bool on = false;
    void awake() override;
    bool IsEnableSwipeControl() const override { return on; }
    void IsEnableSwipeControl(bool enabled) override { on = enabled; }
};

// Stands in for the chase camera.
class FakeChaseCamera : public rim::Component, public ChaseCameraRole {
    RIM_OBJECT(FakeChaseCamera)
public:
    int finishes = 0;
    void awake() override;
    void OnTrigger_FinishCamAngle() override { ++finishes; }
};

// A build of empty scenes whose loads are recorded, for the next and retry controls.
class EmptyBuild : public rim::SceneSource {
public:
    int sceneCount() const override { return 30; }
    std::string sceneName(int i) const override { return "level" + std::to_string(i); }
    bool build(rim::Runtime&, rim::Scene&, int index) override {
        loads.push_back(index);
        return true;
    }
    std::vector<int> loads;
};

// A level for the screens: the engine services (recorded haptics and analytics, an
// in-memory preferences store, tweens), the level sequencer, the game state manager, a
// player car (tagged "Player") without physics, an end line 100 units ahead, the finish
// row with small templates, doubles of the steering and the chase camera, and then the
// level canvas prefab read from content/ the way a scene places it.
class ScreensWorld {
public:
    ScreensWorld();
    ~ScreensWorld();

    rim::testing::TestWorld w;
    rim::Runtime& rt;
    rim::MemoryPrefsStore& prefs;
    rim::HapticsRecorder& haptics;
    rim::AnalyticsRecorder& analytics;
    rim::Tweens& tweens;
    rim::Input& input;  // a 1080 x 1920 portrait screen
    EmptyBuild build;

    LoadSceneController* sequencer = nullptr;
    GameManager* gm = nullptr;
    FakeSteering* steering = nullptr;
    FakeChaseCamera* chase = nullptr;
    PlayerController* player = nullptr;
    rim::ParticleSystem* smashParticle = nullptr;
    rim::ParticleSystem* wallParticle = nullptr;
    FinishBoardController* finish = nullptr;
    rim::Transform* endLine = nullptr;

    // Wakes the level, then places the canvas prefab and runs its first frame. Set the
    // preferences and the sequencer's fields before.
    void load();
    bool loaded = false;
    std::string loadErrors;  // faults of the content loader, one a line
    rim::SceneObject* root = nullptr;

    // Objects and components of the placed prefab, by child path from its root.
    rim::SceneObject& at(std::string_view path) const;
    bool shown(std::string_view path) const;  // active in the hierarchy
    const std::string& textAt(std::string_view path) const;
    template <class T>
    T& get(std::string_view path) const {
        T* c = at(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + std::string(path));
        return *c;
    }

    UiController& ui() const;
    CarUpdateManager& wallet() const;
    UpgradeButtonPanelControl& upgrades() const;
    LevelCompletePanelControl& completePanel() const;
    VehicleStatusPanelControl& status() const;

    void frames(int count, float dt = 1.0f / 60.0f) { w.step(count, dt); }
    // Whole frames until `s` seconds of frame time have passed.
    void seconds(float s, float dt = 1.0f / 60.0f) { w.stepSeconds(s, dt); }
    // Errors and exceptions logged so far, for failure messages.
    std::string loggedErrors();

private:
    rim::SceneObject& object(std::string name, rim::Vec3 position = {},
                             rim::SceneObject* parent = nullptr);
    rim::SceneObject& templateObject(std::string name, rim::SceneObject* parent = nullptr);
    void makeCar();
    void makeFinishRow();
    std::vector<rim::SceneObject*> assembling_;
};

// Paths inside the prefab.
namespace paths {
inline constexpr const char* kGamePlay = "Canvas/GamePlay_UI";
inline constexpr const char* kUpgradePanel = "Canvas/GamePlay_UI/UpgradePanel";
inline constexpr const char* kSmashButton = "Canvas/GamePlay_UI/UpgradePanel/SmashPowerButton";
inline constexpr const char* kWallButton = "Canvas/GamePlay_UI/UpgradePanel/MaxWallButton";
inline constexpr const char* kSmashHand =
    "Canvas/GamePlay_UI/UpgradePanel/SmashPowerButton/HandIndicator";
inline constexpr const char* kWallHand =
    "Canvas/GamePlay_UI/UpgradePanel/MaxWallButton/HandIndicator";
inline constexpr const char* kSmashLevel =
    "Canvas/GamePlay_UI/UpgradePanel/SmashPowerButton/SmashLevel";
inline constexpr const char* kSmashPrice = "Canvas/GamePlay_UI/UpgradePanel/SmashPowerButton/Price";
inline constexpr const char* kWallAmount =
    "Canvas/GamePlay_UI/UpgradePanel/MaxWallButton/WallAmount";
inline constexpr const char* kWallPrice = "Canvas/GamePlay_UI/UpgradePanel/MaxWallButton/Price";
inline constexpr const char* kHandPanel = "Canvas/GamePlay_UI/HandPanel";
inline constexpr const char* kTopPanel = "Canvas/GamePlay_UI/TopPanel";
inline constexpr const char* kLevelText = "Canvas/GamePlay_UI/TopPanel/LevelText";
inline constexpr const char* kProgressFill = "Canvas/GamePlay_UI/TopPanel/ProgressBar/Fill";
inline constexpr const char* kMoney = "Canvas/GamePlay_UI/TopPanel/MoneyDisplay";
inline constexpr const char* kMoneyText = "Canvas/GamePlay_UI/TopPanel/MoneyDisplay/MoneyText";
inline constexpr const char* kCollectables = "Canvas/GamePlay_UI/CollectablePanel";
inline constexpr const char* kWheelCount = "Canvas/GamePlay_UI/CollectablePanel/WheelCountText";
inline constexpr const char* kCashCount = "Canvas/GamePlay_UI/CollectablePanel/MoneyCollectText";
inline constexpr const char* kBonusBadge = "Canvas/GamePlay_UI/BonusBadge";
inline constexpr const char* kMaxWallBadge = "Canvas/GamePlay_UI/MaxWallBadge";
inline constexpr const char* kComplete = "Canvas/LevelCompletePanel";
inline constexpr const char* kCompleteBody = "Canvas/LevelCompletePanel/Body";
inline constexpr const char* kCompleteWheels = "Canvas/LevelCompletePanel/Body/WheelsRow/Value";
inline constexpr const char* kCompleteCash = "Canvas/LevelCompletePanel/Body/CashRow/Value";
inline constexpr const char* kCompleteMultiplier =
    "Canvas/LevelCompletePanel/Body/MultiplierRow/Value";
inline constexpr const char* kCompleteExtend = "Canvas/LevelCompletePanel/Extend";
inline constexpr const char* kCompleteTotal = "Canvas/LevelCompletePanel/Extend/TotalText";
inline constexpr const char* kCompleteTotalIcon = "Canvas/LevelCompletePanel/Extend/TotalCashIcon";
inline constexpr const char* kClaimButton = "Canvas/LevelCompletePanel/ClaimButton";
inline constexpr const char* kFailed = "Canvas/LevelFailed_UI";
inline constexpr const char* kRetryButton = "Canvas/LevelFailed_UI/RetryButton";
inline constexpr const char* kStatus = "VehicleStatusCanvas";
inline constexpr const char* kEmojiPanel = "VehicleStatusCanvas/EmojiPanel";
inline constexpr const char* kEmoji = "VehicleStatusCanvas/EmojiPanel/Emoji";
inline constexpr const char* kStatusPanel = "VehicleStatusCanvas/StatusPanel";
inline constexpr const char* kStatusText = "VehicleStatusCanvas/StatusPanel/StatusText";
inline constexpr const char* kStatusFill = "VehicleStatusCanvas/StatusPanel/Bar/Fill";
}  // namespace paths

}  // namespace game::testing
