#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/script_player.h"
#include "app/trace_writer.h"
#include "game/flow/game_manager.h"
#include "level_world.h"
#include "platform/core/log.h"
#include "platform/core/prefs/prefs_store.h"

namespace shapes {
namespace {

namespace fs = std::filesystem;

// The player's part: start, then a few swipes either way. Swipes move the finger by the
// same pixels on any screen, so the run does not depend on the screen the script meets.
constexpr const char* kScript = R"(wait 0.8
tap HandPanel
wait 1
swipe 160 0.4
wait 1.5
swipe -300 0.6
wait 2
swipe 140 0.3
wait 1
swipe -60 0.2
)";

struct PlayedLevel {
    std::string trace;
    std::vector<rim::Vec3> path;  // the car, every frame
    std::vector<rim::PrefsEntry> stored;
    bool over = false;
};

// Plays level 1 to its end (and a little beyond, to bank the cash), resizing the screen at
// the given frames.
PlayedLevel play(const std::map<int, Size>& resizes) {
    static int n = 0;
    fs::path trace = fs::temp_directory_path() / ("rimrush-resize-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(n++) + ".jsonl");
    PlayedLevel run;
    {
        rim::LogCapture quiet;
        LevelWorld w({540, 960});
        auto writer = std::make_shared<app::TraceWriter>(trace.string());
        w.rt().addModule(writer);
        writer->attach(w.rt());
        app::ScriptPlayer script(app::parseInputScript(kScript, "resize.script"));
        int after = -1;
        for (int frame = 0; frame < 60 * 60 && after != 0; ++frame) {
            if (auto it = resizes.find(frame); it != resizes.end()) w.resize(it->second);
            script.beforeFrame(w.rt(), kFrame);
            w.step();
            run.path.push_back(w.carPosition());
            if (after > 0) --after;
            if (after < 0 && w.levelOver()) after = 150;
        }
        run.over = after == 0;
        run.stored = w.rt().service<rim::PrefsStore>()->keys();
        writer->detach();
    }
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    run.trace = text.str();
    fs::remove(trace);
    return run;
}

TEST(ResizeMidLevel, EndsExactlyAsWithoutTheResize) {
    PlayedLevel plain = play({});
    PlayedLevel resized =
        play({{200, {960, 540}}, {420, {768, 1024}}, {650, {1920, 1080}}, {800, {1080, 2400}}});
    ASSERT_TRUE(plain.over) << "the scripted run did not finish level 1";
    ASSERT_TRUE(resized.over);
    ASSERT_EQ(plain.path.size(), resized.path.size());
    float widest = 0;
    for (const rim::Vec3& p : plain.path) widest = std::max(widest, std::fabs(p.x));
    EXPECT_GT(widest, 0.5f) << "the swipes steered the car";
    EXPECT_GT(plain.path.back().z, 50.0f) << "the car drove down the track";
    for (size_t i = 0; i < plain.path.size(); ++i) {
        ASSERT_EQ(plain.path[i].x, resized.path[i].x) << "frame " << i;
        ASSERT_EQ(plain.path[i].z, resized.path[i].z) << "frame " << i;
    }
    EXPECT_EQ(plain.stored, resized.stored) << "the level's result as stored";
    EXPECT_FALSE(plain.trace.empty());
    EXPECT_EQ(plain.trace, resized.trace);
}

}  // namespace
}  // namespace shapes
