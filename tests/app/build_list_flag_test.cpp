// --build plays another build list of the content folder: the level-blocks mini game.
#include <gtest/gtest.h>

#include "app_test_support.h"

namespace {

// Plays the round in one process and reads the stored keys in a second one, so the values must
// have reached the data directory by the time the game quits.
TEST(BuildListFlag, PlaysTheMiniGameRoundAndStoresItsKeys) {
    apptest::TempDir tmp;
    // Each Complete ends one level, and the wait after it gives the next level time to load before
    // the following tap. The closing quit ends the run.
    apptest::writeFile(
        tmp / "s.txt",
        "wait 0.3\ntap Play\nwait 1\ntap Complete\nwait 1\ntap Complete\nwait 1\nquit\n");
    const std::string data = apptest::quoted((tmp / "data").string());
    apptest::Result r = apptest::run(
        apptest::rimrush("run --headless --build level_blocks_build --script " +
                         apptest::quoted((tmp / "s.txt").string()) + " --data-dir " + data),
        tmp);
    ASSERT_EQ(r.code, 0) << r.err;
    // Prints one key per line as name, type and value with tabs between, the form the strings
    // below match. After two completions Display has counted on to 3 while Scene has wrapped to 1.
    apptest::Result list =
        apptest::run(apptest::rimrush("prefs --data-dir " + data + " list"), tmp);
    ASSERT_EQ(list.code, 0) << list.err;
    // Level A, level B, and past the last scene back to A with one completion counted.
    for (const char* line :
         {"LevelBlocks.Scene\tint\t1", "LevelBlocks.Display\tint\t3", "gameCompletionCount\tint\t1",
          "GameStartedRecycle\tint\t1", "I_CurrentLevel-Index\tint\t1"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line << "\n" << list.out;
}

TEST(BuildListFlag, ABuildListThatIsNotThereIsRefused) {
    apptest::TempDir tmp;
    // An unknown name, a path that climbs out of the folder, and a path into scenes: each must end
    // with code 2 and an error naming the flag.
    for (const char* bad : {"nope", "../content/build", "scenes/level01_missing"}) {
        apptest::Result r = apptest::run(
            apptest::rimrush(std::string("run --headless --build ") + bad + " --data-dir " +
                             apptest::quoted((tmp / "data").string())),
            tmp);
        EXPECT_EQ(r.code, 2) << bad << ": " << r.err;
        EXPECT_NE(r.err.find("--build"), std::string::npos) << r.err;
    }
}

}  // namespace
