#include "app/level_reporter.h"

#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "game/flow/single_instance.h"
#include "game/run/run_roles.h"
#if __has_include("game/screens/screen_report.h")
#include "game/screens/screen_report.h"
#define RIM_HAVE_SCREEN_REPORT 1
#endif
#include "platform/core/format.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace app {

void LevelReporter::afterFrame(rim::Runtime& rt) {
    game::GameManager* gm = game::GameManager::Instance.get();
    if (!gm) return;
    auto* prefs = rt.services().get<rim::PrefsStore>();
    using S = game::GameManager::GameState;
    // A new level scene: another manager, or (should the new one sit where the old one
    // was) a finished level's manager that is playing again.
    bool again = reported_ && gm->currentGameState != S::level_complete &&
                 gm->currentGameState != S::level_failed;
    if (gm != manager_ || again) {
        manager_ = gm;
        reported_ = false;
        running_ = false;
        display_ = game::LoadSceneController::_currentDisplayIndex;
        scene_ = rt.activeScene() ? rt.activeScene()->buildIndex() : -1;
        startTime_ = rt.time().timeAsDouble();
        moneyBefore_ = prefs ? prefs->getFloat("Money") : 0.0f;
    }
    if (reported_) return;
    S state = gm->currentGameState;
    if (state != S::level_complete && state != S::level_failed) {
        // Upgrades bought before the run are spending, not banking: what the finish banks
        // is measured from the start of the run (read once, not every frame).
        if (state == S::level_started && !running_)
            moneyBefore_ = prefs ? prefs->getFloat("Money") : 0.0f;
        running_ = state == S::level_started;
        return;
    }
    running_ = false;
    reported_ = true;
    ++finished_;
    bool complete = gm->currentGameState == S::level_complete;
    int wheels = 0, cash = 0;
    if (auto* screen = game::Published<game::RunScreenRole>::get()) {
        wheels = screen->TireCollectedInThisLevel;
        cash = screen->CashCollectedInThisLevel;
    }
#ifdef RIM_HAVE_SCREEN_REPORT
    float multiplier = game::bestCashMultiplier();
#else
    float multiplier = 1.0f;
#endif
    float money = prefs ? prefs->getFloat("Money") : 0.0f;
    std::fprintf(out_,
                 "level display=%d scene=%d result=%s wheels=%d cash=%d multiplier=%s banked=%s "
                 "money=%s seconds=%s\n",
                 display_, scene_, complete ? "complete" : "failed", wheels, cash,
                 rim::formatF1(multiplier).c_str(), rim::formatF0(money - moneyBefore_).c_str(),
                 rim::formatF0(money).c_str(),
                 rim::formatF1(static_cast<float>(rt.time().timeAsDouble() - startTime_)).c_str());
    std::fflush(out_);
}

}  // namespace app
