// Real levels played in-process by the built-in driver with the upgrades a long-playing
// player reaches: however strong the car, every level ends, and the car never gets past
// the stop wall, so the level's multiplier never exceeds "MaximumWall".

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "game/run/player_controller.h"
#include "game/screens/ui_controller.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 150;  // a level that has not ended by then never will

// Upgrades as purchases leave them: "SmashPower" is 8 plus 4 per smash level bought after
// the first, "MaximumWall" 5 plus 0.8 per wall step.
struct Upgrades {
    int smashUpLevel;
    int wallSteps;
    int smashPower() const { return 8 + 4 * (smashUpLevel - 1); }
    float maximumWall() const {
        float w = 5.0f;
        for (int i = 0; i < wallSteps; ++i) w += 0.8f;
        return w;
    }
};

struct Outcome {
    bool ended = false;
    bool complete = false;
    float multiplier = 0;
    float carZ = 0, carVy = 0;
    float wheels = 0;  // the car's wheel size when the level ended
    std::string warnings;
};

class Warnings : public rim::LogObserver {
public:
    Warnings() { rim::Log::addObserver(this); }
    ~Warnings() override { rim::Log::removeObserver(this); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    void onLog(rim::LogLevel level, std::string_view text) override {
        if (level != rim::LogLevel::Info) lines += std::string(text) + "\n";
    }
    std::string lines;
};

std::string contentDir() {
    const char* env = std::getenv("RIMRUSH_CONTENT");
    std::string dir = env && *env ? env : RIMRUSH_CONTENT_DIR;
    ::setenv("RIMRUSH_CONTENT", dir.c_str(), 1);
    return dir;
}

// Plays build scene `index` once from its start screen with no cash (so the driver buys
// nothing and the upgrades stay as stored) until the level completes or fails.
Outcome playOnce(int index, const Upgrades& u) {
    contentDir();
    rim::LogCapture quiet;
    Warnings warnings;
    rim::Runtime rt;
    app::EngineConfig config;
    config.memoryPrefs = true;
    config.seed = 5;
    Outcome out;
    if (!app::installEngine(rt, config)) return out;
    rim::PrefsStore& prefs = *rt.services().get<rim::PrefsStore>();
    prefs.setInt("SmashUpLevel", u.smashUpLevel);
    prefs.setInt("SmashPower", u.smashPower());
    prefs.setFloat("MaximumWall", u.maximumWall());
    prefs.setFloat("Money", 0);
    app::injectorOf(rt).setScreenSize(540, 960);
    rim::Gui::setScreenSize(rt, {540.0f, 960.0f});
    rt.loadScene(0);
    rt.step(kFrame);
    rt.step(kFrame);
    rt.loadScene(index);
    rt.step(kFrame);

    app::Autoplay driver(5);
    using S = game::GameManager::GameState;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        driver.beforeFrame(rt);
        rt.step(kFrame);
        game::GameManager* gm = game::GameManager::Instance.get();
        if (!gm) continue;
        if (game::PlayerController* car = game::PlayerController::Instance.get()) {
            out.carZ = car->transform().position().z;
            out.wheels = car->wheelCurrentScale;
            if (car->rigidbody) out.carVy = car->rigidbody->velocity().y;
        }
        if (gm->currentGameState == S::level_complete || gm->currentGameState == S::level_failed) {
            out.ended = true;
            out.complete = gm->currentGameState == S::level_complete;
            if (game::UiController* ui = game::UiController::Instance.get())
                out.multiplier = ui->cashMultiplier;
            break;
        }
    }
    out.warnings = warnings.lines;
    return out;
}

struct Case {
    const char* scene;
    int index;
};

// A few regular levels from the start, middle and end of the order, and two bonus levels.
const Case kLevels[] = {
    {"level01", 1}, {"level10", 10}, {"level20", 20}, {"bonus01", 21}, {"bonus05", 25}};

// From a fresh install to far past the largest starting wheels (level 36): the run-out's
// forced speed grows with "SmashPower" without bound, and with few wall steps the stop
// wall is near.
const Upgrades kUpgrades[] = {{1, 0}, {10, 0}, {20, 4}, {36, 10}, {36, 0}, {60, 2}, {120, 25}};

TEST(StrongCarTest, EveryLevelEndsAndTheMultiplierStaysWithinTheMaximumWall) {
    int strongCompletes = 0;
    for (const Upgrades& u : kUpgrades) {
        for (const Case& c : kLevels) {
            std::string what = std::string(c.scene) + " with SmashUpLevel " +
                               std::to_string(u.smashUpLevel) + ", SmashPower " +
                               std::to_string(u.smashPower()) + ", MaximumWall " +
                               std::to_string(u.maximumWall());
            Outcome o = playOnce(c.index, u);
            ASSERT_TRUE(o.ended) << what << ": the level never ended; the car is at z " << o.carZ
                                 << ", vertical speed " << o.carVy << "\n"
                                 << o.warnings;
            EXPECT_LE(o.multiplier, u.maximumWall() + 1e-3f)
                << what << ": the car got past the stop wall\n"
                << o.warnings;
            // A car with the largest starting wheels and a high smash power ploughs through
            // the parked cars up to the wall and stops there, on the "MaximumWall" board,
            // unless its wheels ran down to the size at which a parked car stops it.
            if (o.complete && u.smashUpLevel >= 36) {
                ++strongCompletes;
                if (o.wheels > 0.8f + 0.45f) {
                    EXPECT_NEAR(o.multiplier, u.maximumWall(), 1e-3f)
                        << what << ": stopped short of the wall with wheels of " << o.wheels;
                }
            }
        }
    }
    EXPECT_GT(strongCompletes, 0) << "no strong car completed a level: the wall went untested";
}

}  // namespace
