#pragma once

#include <string>
#include <vector>

#include "game/flow/level_roles.h"
#include "game/run/run_roles.h"
#include "platform/core/component.h"

namespace game::testing {

// Stands in for the screen controller: records what the run asks of it.
class FakeScreen : public rim::Component, public ScreenControllerRole, public RunScreenRole {
    RIM_OBJECT(FakeScreen)
public:
    float cashMultiplier = 0;
    int maxWallImages = 0;
    int textUpdates = 0;
    int levelCompletes = 0;
    int cashBanked = 0;
    int levelFails = 0;

    void awake() override;
    void OnTrigger_LevelComplete() override { ++levelCompletes; }
    void UpdateCashAmount() override { ++cashBanked; }
    void OnTrigger_LevelFailed() override { ++levelFails; }
    void UpdateCashMultiplier(float m) override {
        if (m > cashMultiplier) cashMultiplier = m;
    }
    void EnableUpdateMaxWallImage() override { ++maxWallImages; }
    void UpdateCollectableTexts() override { ++textUpdates; }
};

// Stands in for the vehicle status panel: the moods it was shown, in order.
class FakeStatus : public rim::Component, public VehicleStatusRole {
    RIM_OBJECT(FakeStatus)
public:
    std::vector<bool> moods;

    void awake() override;
    void EmojiStatus(bool scaleUp) override { moods.push_back(scaleUp); }
};

}  // namespace game::testing
