#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/engine_setup.h"
#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "game/flow/load_scene_controller.h"
#include "platform/core/gui.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/build_list.h"
#include "platform/core/scenes/content_root.h"
#include "platform/input/input.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayFrames = 60 * 10;

struct BuildScene {
    int index;
    std::string name;
};

// The folder the engine will find: $RIMRUSH_CONTENT when set (as under ctest), else the
// source tree's. The engine is pointed at the same one, so the table and the runs agree.
std::string contentDir() {
    const char* env = std::getenv("RIMRUSH_CONTENT");
    std::string dir = env && *env ? env : RIMRUSH_CONTENT_DIR;
    ::setenv("RIMRUSH_CONTENT", dir.c_str(), 1);
    return dir;
}

std::vector<BuildScene> buildScenes() {
    std::vector<rim::SceneFileError> errors;
    rim::BuildList list = rim::BuildList::read(rim::ContentRoot(contentDir()), errors);
    std::vector<BuildScene> scenes;
    for (int i = 0; i < list.count(); ++i) scenes.push_back({i, list.name(i)});
    return scenes;
}

// Every warning and error logged while it lives, with the frame it came in.
class Complaints : public rim::LogObserver {
public:
    explicit Complaints(const rim::Runtime& rt) : rt_(rt) { rim::Log::addObserver(this); }
    ~Complaints() override { rim::Log::removeObserver(this); }
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;

    void onLog(rim::LogLevel level, std::string_view text) override {
        if (level == rim::LogLevel::Info) return;
        if (level == rim::LogLevel::Error) ++errors_;
        lines_ += "frame " + std::to_string(rt_.time().frameCount()) +
                  (level == rim::LogLevel::Error ? " error: " : " warning: ") + std::string(text) +
                  "\n";
    }
    int errors() const { return errors_; }
    const std::string& lines() const { return lines_; }

private:
    const rim::Runtime& rt_;
    int errors_ = 0;
    std::string lines_;
};

void PrintTo(const BuildScene& s, std::ostream* os) {
    *os << s.index << " (" << s.name << ")";
}

TEST(BuildListTest, ReadsWithoutFaults) {
    std::vector<rim::SceneFileError> errors;
    rim::BuildList list = rim::BuildList::read(rim::ContentRoot(contentDir()), errors);
    for (const auto& e : errors) ADD_FAILURE() << e.what();
    EXPECT_GT(list.count(), 1);
}

class EverySceneTest : public testing::TestWithParam<BuildScene> {};

// The scene loads the way the game reaches it (the start scene first, whose sequencer
// survives), then the built-in driver plays it for a while: nothing may log an error.
TEST_P(EverySceneTest, PlaysForTenSecondsWithoutAnError) {
    const BuildScene& scene = GetParam();
    rim::LogCapture quiet;  // the game's chatter stays out of the test output
    rim::Runtime rt;
    Complaints complaints(rt);
    app::EngineConfig config;
    config.memoryPrefs = true;
    config.seed = 3;
    ASSERT_TRUE(app::installEngine(rt, config)) << complaints.lines();
    app::injectorOf(rt).setScreenSize(540, 960);
    rim::Gui::setScreenSize(rt, {540.0f, 960.0f});

    rt.loadScene(0);
    rt.step(kFrame);
    rt.step(kFrame);
    if (scene.index != 0) {
        rt.loadScene(scene.index);
        rt.step(kFrame);
        ASSERT_NE(rt.activeScene(), nullptr);
        ASSERT_EQ(rt.activeScene()->buildIndex(), scene.index) << complaints.lines();
    }
    // A level scene (the start scene has loaded the first level by now) is marked bonus
    // exactly when the sequencer plays it as one.
    game::LoadSceneController* sequencer = game::LoadSceneController::Instance.get();
    ASSERT_NE(sequencer, nullptr) << "the start scene did not leave its level sequencer";
    game::GameManager* manager = game::GameManager::Instance.get();
    ASSERT_NE(manager, nullptr) << "no game state manager in " << rt.activeScene()->name();
    int played = rt.activeScene()->buildIndex();
    EXPECT_EQ(manager->bonusLevel, played >= sequencer->_bonusLevelStartIndex)
        << rt.activeScene()->name() << " at build index " << played;

    // A short level may end and be reloaded in this time: the manager is looked up anew.
    app::Autoplay driver(3);
    bool started = false;
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        driver.beforeFrame(rt);
        rt.step(kFrame);
        manager = game::GameManager::Instance.get();
        started = started ||
                  (manager && manager->currentGameState != game::GameManager::GameState::game_idle);
    }
    EXPECT_TRUE(started) << "the driver never started the level";
    EXPECT_EQ(complaints.errors(), 0) << complaints.lines();
}

INSTANTIATE_TEST_SUITE_P(Build, EverySceneTest, testing::ValuesIn(buildScenes()),
                         [](const testing::TestParamInfo<BuildScene>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return std::to_string(info.param.index) + "_" + name;
                         });

}  // namespace
