/*
 * Drives the game state manager through start, completion, failure and scene changes, and checks
 * what it does to its collaborators and in which order. A component in each level publishes itself
 * for four roles and appends the calls it gets to a vector owned by the fixture, so a test can
 * compare a whole sequence at once. boot() builds the runtime and has to run before gm(), input()
 * or w are used.
 */
#include <gtest/gtest.h>

#include "game/flow/game_manager.h"
#include "game/flow/level_roles.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/vehicle/vehicle_input_controller.h"
#include "tests/game_flow/flow_fixture.h"

namespace game {

// Stands in for the level's screen controller, chase camera, swipe detector and finish
// effects: records the calls the game state manager makes, in order.
class RoleProbe : public rim::Component,
                  public ScreenControllerRole,
                  public ChaseCameraRole,
                  public SteeringRole,
                  public FinishEffectsRole {
    RIM_OBJECT(RoleProbe)
public:
    // Static because the probe is made inside the scene build, where a test holds no pointer to
    // it. The fixture aims it at its own vector in SetUp and resets it in TearDown, before that
    // vector is destroyed.
    static inline std::vector<std::string>* calls = nullptr;
    bool withVfx = true;
    bool steering = true;

    void awake() override {
        Published<ScreenControllerRole>::publishLast(*this, *this);
        Published<ChaseCameraRole>::publishLast(*this, *this);
        Published<SteeringRole>::publishLast(*this, *this);
        // Published roles are held per type, not per probe, so the role is cleared here rather
        // than just left unpublished; an entry from an earlier probe could otherwise remain.
        if (withVfx)
            Published<FinishEffectsRole>::publishLast(*this, *this);
        else
            Published<FinishEffectsRole>::clear();
    }
    void OnTrigger_LevelComplete() override { note("LevelComplete"); }
    void UpdateCashAmount() override { note("UpdateCashAmount"); }
    void OnTrigger_LevelFailed() override { note("LevelFailed"); }
    void OnTrigger_FinishCamAngle() override { note("FinishCamAngle"); }
    void OnTrigger_EnableVFX() override { note("EnableVFX"); }
    bool IsEnableSwipeControl() const override { return steering; }
    void IsEnableSwipeControl(bool on) override {
        steering = on;
        note(on ? "SteeringOn" : "SteeringOff");
    }
    void note(const char* s) {
        if (calls) calls->push_back(s);
    }
};

RIM_REGISTER(RoleProbe, rim::Component, "Tests.RoleProbe") {}

namespace {

using testing::FlowWorld;

struct Manager : ::testing::Test {
    std::vector<std::string> calls;
    bool withVfx = true;
    std::unique_ptr<FlowWorld> w;

    void SetUp() override { RoleProbe::calls = &calls; }
    void TearDown() override { RoleProbe::calls = nullptr; }

    // Start scene plus one level holding the manager, the vehicle input and the role probe.
    void boot() {
        // Copied to a local so the lambda holds its own value; changing withVfx after boot() has
        // no effect.
        bool vfx = withVfx;
        w = std::make_unique<FlowWorld>(3, [vfx](rim::Scene& s, int i) {
            if (i == 0) {
                s.createObject("Loader", true).addComponent<LoadSceneController>();
                return;
            }
            s.createObject("Input", true).addComponent<rim::VehicleInputController>();
            auto* probe = s.createObject("Roles", true).addComponent<RoleProbe>();
            probe->withVfx = vfx;
            s.createObject("Manager", true).addComponent<GameManager>();
        });
        w->rt->loadScene(0);
        // The first level's manager sets Instance, so both frames are needed. The assertion below
        // leaves only boot(), not the calling test.
        w->step(2);
        ASSERT_TRUE(GameManager::Instance);
    }
    GameManager& gm() { return *GameManager::Instance; }
    rim::VehicleInputController& input() { return *gm().vehicleInputController; }
};

TEST_F(Manager, PlayPressedTwiceReportsOneStart) {
    boot();
    EXPECT_EQ(gm().currentGameState, GameManager::GameState::game_idle);
    gm().Execute_LevelStartEvents();
    gm().Execute_LevelStartEvents();
    EXPECT_EQ(gm().currentGameState, GameManager::GameState::level_started);
    ASSERT_EQ(w->analytics->events().size(), 1u);
    EXPECT_EQ(w->analytics->events()[0].kind, rim::AnalyticsRecorder::Kind::LevelStarted);
}

// The swipe value is divided by 200: 100 / 200 = 0.5 and -250 / 200 = -1.25. The axis setters
// write through to the vehicle input, so input() is read as well.
TEST_F(Manager, PropertyArithmetic) {
    boot();
    gm().userSwipeValue(100.0f);
    EXPECT_FLOAT_EQ(gm().userSwipeValue(), 0.5f);
    gm().userSwipeValue(-250.0f);
    EXPECT_FLOAT_EQ(gm().userSwipeValue(), -1.25f);  // not clamped
    gm()._HorizontalInput(-0.3f);
    gm()._VerticalInput(0.7f);
    EXPECT_FLOAT_EQ(gm()._HorizontalInput(), -0.3f);
    EXPECT_FLOAT_EQ(input().steeringInput, -0.3f);
    EXPECT_FLOAT_EQ(input().throttleInput, 0.7f);
    gm().MinimumCarSpeed(0.6f);
    EXPECT_FLOAT_EQ(gm().minimumCarSpeed, 0.6f);
}

// The lists must match in full, so an extra or swapped call fails too. The saved level index goes
// from 1 to 2 during completion itself, before any load is requested.
TEST_F(Manager, CompletionRunsItsStepsInOrder) {
    boot();
    gm().Execute_LevelStartEvents();
    gm().Execute_LevelCompleteActions();
    EXPECT_EQ(gm().currentGameState, GameManager::GameState::level_complete);
    std::vector<std::string> want{"FinishCamAngle", "EnableVFX", "LevelComplete",
                                  "UpdateCashAmount", "SteeringOff"};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(w->analytics->events().back().success, true);
    EXPECT_EQ(w->prefs->getInt("_currentLeveIndex"), 2);
}

// Completes straight from idle. Without the effects role the sequence only lacks EnableVFX, and
// its absence is not logged as an error.
TEST_F(Manager, CompletionWithoutFinishEffects) {
    withVfx = false;
    boot();
    gm().Execute_LevelCompleteActions();
    std::vector<std::string> want{"FinishCamAngle", "LevelComplete", "UpdateCashAmount",
                                  "SteeringOff"};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(w->log.errorCount(), 0u) << w->log.joined();
}

// Both inputs start non-zero so that the zeros prove a reset. The saved index stays at 1.
TEST_F(Manager, FailureZeroesBothInputsAndReports) {
    boot();
    gm()._VerticalInput(0.7f);
    gm()._HorizontalInput(0.4f);
    gm().Execute_LevelStartEvents();
    gm().Execute_LevelFailedActions();
    EXPECT_EQ(gm().currentGameState, GameManager::GameState::level_failed);
    EXPECT_EQ(input().throttleInput, 0.0f);
    EXPECT_EQ(input().steeringInput, 0.0f);
    std::vector<std::string> want{"LevelFailed", "SteeringOff"};
    EXPECT_EQ(calls, want);
    EXPECT_FALSE(w->analytics->events().back().success);
    EXPECT_EQ(w->prefs->getInt("_currentLeveIndex"), 1);
}

TEST_F(Manager, CurrentLevelWrittenOnlyWithoutALoadScene) {
    boot();
    EXPECT_EQ(w->prefs->getInt("CurrentLevel"), 1);  // no LoadScene in the build
}

TEST_F(Manager, TheNextScenesManagerTakesOverWhenEnabled) {
    boot();
    // Kept only to compare addresses; it must not be dereferenced after the load.
    GameManager* first = GameManager::Instance.get();
    LoadSceneController::Instance->LoadLevel();
    w->step();
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_NE(GameManager::Instance.get(), first);
}

// No frame is stepped after the second manager is added: adding it to the active scene replaces
// Instance at once.
TEST_F(Manager, TwoManagersTheLastEnabledWins) {
    boot();
    rim::Scene* s = w->rt->activeScene();
    auto& second = s->createObject("Manager2");
    auto* gm2 = second.addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance.get(), gm2);
}

}  // namespace
}  // namespace game
