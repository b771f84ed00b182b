// The level-blocks mini game (content/level_blocks_build.json) played headless: start,
// level A, level B, and round again, with the stored keys checked after every scene.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/content_scene_source.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quorvel {
namespace {

class MiniGame {
public:
    MiniGame() {
        rt.services().set<rim::PrefsStore>(store);
        auto root = rim::ContentRoot::find();
        if (!root) throw std::runtime_error("no content folder");
        rim::AssetDatabase::install(rt, *root);
        std::vector<rim::SceneFileError> errors;
        source = std::make_unique<rim::ContentSceneSource>(
            rim::AssetDatabase::of(rt), rim::BuildList::read(*root, errors, "level_blocks_build"));
        for (const auto& e : errors) buildErrors += std::string(e.what()) + "\n";
        rt.setSceneSource(source.get());
        rt.loadScene(0);
        seconds(0.1f);
    }
    int scene() const { return rt.activeScene() ? rt.activeScene()->buildIndex() : -1; }
    void press(const char* button) {
        rim::SceneObject* o = rt.find(button);
        ASSERT_NE(o, nullptr) << button << " in scene " << scene();
        o->getComponent<rim::Button>()->Press();
        seconds(0.7f);  // the loaders wait 0.1 s and 0.5 s
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += 1.0f / 60) rt.step(1.0f / 60);
    }
    int stored(const char* key) const { return store->getInt(key, -1); }
    std::string text(const char* object) {
        rim::SceneObject* o = rt.find(object);
        return o ? std::string(o->getComponent<rim::Text>()->text())
                 : "(no " + std::string(object) + ")";
    }

    rim::LogCapture log;
    std::shared_ptr<rim::MemoryPrefsStore> store = std::make_shared<rim::MemoryPrefsStore>();
    rim::Runtime rt;
    std::unique_ptr<rim::ContentSceneSource> source;
    std::string buildErrors;
};

TEST(LevelBlocksMiniGame, PlaysTwiceRoundAndRemembersWhereItWas) {
    MiniGame g;
    ASSERT_TRUE(g.buildErrors.empty()) << g.buildErrors;
    ASSERT_EQ(g.source->sceneCount(), 3);
    ASSERT_EQ(g.scene(), 0);

    g.press("Play button");  // nothing stored: level A, display 1
    ASSERT_EQ(g.scene(), 1) << g.log.joined();
    EXPECT_EQ(g.text("Level number"), "Level 1 ");  // the display writes "pre value post"
    EXPECT_EQ(g.stored("LevelBlocks.Scene"), 1);
    EXPECT_EQ(g.stored("LevelBlocks.Display"), 1);

    struct Step {
        int scene, storedScene, display, recycle, completions;
    };
    // Complete, scene by scene: what the scene that comes up finds in the store.
    const Step steps[] = {
        {2, 2, 2, 0, -1},  // A -> B: an ordinary load
        {1, 1, 3, 1, 1},   // B is the last: back to A, one completion
        {2, 2, 4, 0, 1},   // second round
        {1, 1, 5, 1, 2},
    };
    for (const Step& s : steps) {
        int from = g.scene();
        g.press("Complete button");
        SCOPED_TRACE("complete in scene " + std::to_string(from));
        ASSERT_EQ(g.scene(), s.scene) << g.log.joined();
        EXPECT_EQ(g.stored("LevelBlocks.Scene"), s.storedScene);
        EXPECT_EQ(g.stored("LevelBlocks.Display"), s.display);
        EXPECT_EQ(g.stored("GameStartedRecycle"), s.recycle);
        EXPECT_EQ(g.stored("gameCompletionCount"), s.completions);
        EXPECT_EQ(g.text("Level number"), "Level " + std::to_string(s.display) + " ");
    }
    EXPECT_EQ(g.stored("I_CurrentLevel-Index"), 1);

    // Reset from a level: everything forgotten, back at the start; Play starts at A again.
    g.press("Complete button");
    ASSERT_EQ(g.scene(), 2);
    g.press("Restart button");
    EXPECT_EQ(g.scene(), 0);
    EXPECT_TRUE(g.store->keys().empty());
    g.press("Play button");
    EXPECT_EQ(g.scene(), 1);
    EXPECT_EQ(g.stored("LevelBlocks.Display"), 1);
    EXPECT_EQ(g.log.errorCount(), 0u) << g.log.joined();
}

TEST(LevelBlocksMiniGame, PlayResumesTheStoredLevel) {
    MiniGame g;
    g.store->setInt("LevelBlocks.Scene", 2);
    g.store->setInt("LevelBlocks.Display", 7);
    g.press("Play button");
    EXPECT_EQ(g.scene(), 2);
    EXPECT_EQ(g.stored("LevelBlocks.Display"), 7);
    g.press("Complete button");
    EXPECT_EQ(g.scene(), 1);
    EXPECT_EQ(g.stored("LevelBlocks.Display"), 8);
    EXPECT_EQ(g.stored("gameCompletionCount"), 1);
}

}  // namespace
}  // namespace quorvel
