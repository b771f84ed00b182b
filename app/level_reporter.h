#pragma once

#include <cstdio>
#include <string>

namespace rim {
class Runtime;
}

namespace app {

// Watches the level's game state and prints one line per finished level:
// "level display=D scene=S result=complete|failed wheels=W cash=C multiplier=M banked=B
//  money=TOTAL seconds=GAME_SECONDS".
class LevelReporter {
public:
    explicit LevelReporter(std::FILE* out) : out_(out) {}
    // After each frame.
    void afterFrame(rim::Runtime& rt);
    int finishedLevels() const { return finished_; }

private:
    std::FILE* out_;
    const void* manager_ = nullptr;  // the level's game state manager being watched
    int display_ = 0;
    int scene_ = -1;
    double startTime_ = 0;
    float moneyBefore_ = 0;
    bool reported_ = false;
    bool running_ = false;  // the level's run has started and not yet finished
    int finished_ = 0;
};

}  // namespace app
