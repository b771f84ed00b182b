/*
 * Tests the blocks that save, load and delete values under a key, using an in-memory store in
 * place of a real one. The fixture registers the store as a world service, where the blocks find
 * it, and keeps a pointer to it so that tests can look behind the blocks. Operations take effect
 * within the call, so no test steps the world.
 */
#include <gtest/gtest.h>

#include "platform/core/prefs/memory_prefs_store.h"
#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/db/db_blocks.h"

namespace quorvel {
namespace {

class DBTest : public ::testing::Test {
protected:
    rim::testing::TestWorld w;
    std::shared_ptr<rim::MemoryPrefsStore> store = std::make_shared<rim::MemoryPrefsStore>();

    // Runs before a test creates its blocks, so the service is there at their first operation.
    void SetUp() override { w.runtime().services().set<rim::PrefsStore>(store); }

    template <class T>
    T& block(const std::string& key) {
        T& b = w.make<T>("db");
        b.targetKey.setConstant(key);
        return b;
    }
};

TEST_F(DBTest, IntegerRoundTripAndClear) {
    Var_Integer source, other;
    source.Value = 7;
    auto& writer = block<G_AddDBInteger>("score");
    writer.targetVariable.useVariable(&source);
    writer.OnTriggerSetValue();
    EXPECT_EQ(store->getInt("score"), 7);

    // A second block with a second variable: the two share only the key, so the 7 must have
    // travelled through the store.
    auto& reader = block<G_AddDBInteger>("score");
    reader.targetVariable.useVariable(&other);
    reader.OnTriggerGetValue();
    EXPECT_EQ(other.Value, 7);

    // An unrelated key, to show that clearing empties the whole store and not just "score".
    store->setString("name", "kept?");
    reader.OnTriggerClearDB();
    EXPECT_FALSE(store->hasKey("name"));
    // Reading an absent key still writes: the 7 in the variable is replaced by the default 0.
    reader.OnTriggerGetValue();
    EXPECT_EQ(other.Value, 0);
}

TEST_F(DBTest, FloatAndStringRoundTripWithDefaults) {
    auto& f = block<G_AddDBFloat>("speed");
    f.targetVariable.setConstant(2.5f);
    f.OnTriggerSetValue();
    // Overwrites the saved 2.5 in the block, so that finding it again can only come from the
    // store.
    f.targetVariable.setConstant(0);
    f.OnTriggerGetValue();  // a constant reference fills the block's own constant
    EXPECT_EQ(f.targetVariable.constantValue, 2.5f);

    auto& s = block<G_AddDBString>("name");
    s.targetVariable.setConstant("Ada");
    s.OnTriggerSetValue();
    s.targetVariable.setConstant("");
    s.OnTriggerGetValue();
    EXPECT_EQ(s.targetVariable.Value(), "Ada");

    // Absent keys, or keys of another type, read as the type's default.
    Var_Float fv;
    fv.Value = 9;
    auto& missing = block<G_AddDBFloat>("absent");
    missing.targetVariable.useVariable(&fv);
    missing.OnTriggerGetValue();
    EXPECT_EQ(fv.Value, 0.0f);
    // The float block saved "speed" above. The string read does not convert that number but puts
    // the default in place of "x".
    auto& wrongType = block<G_AddDBString>("speed");
    wrongType.targetVariable.setConstant("x");
    wrongType.OnTriggerGetValue();
    EXPECT_EQ(wrongType.targetVariable.Value(), "");
}

// One block writes under two keys because its key variable changes between the calls. A key
// remembered from the first call would put the 2 under "a".
TEST_F(DBTest, KeyIsReadAtTheCall) {
    Var_String key;
    auto& b = w.make<G_AddDBInteger>("db");
    b.targetKey.useVariable(&key);
    b.targetVariable.setConstant(1);
    key.Value = "a";
    b.OnTriggerSetValue();
    key.Value = "b";
    b.targetVariable.setConstant(2);
    b.OnTriggerSetValue();
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->getInt("b"), 2);
}

TEST_F(DBTest, DeleteByMode) {
    using DT = G_AddDBDeleteValue::deleteType;
    const struct {
        DT mode;
        bool aLeft, bLeft;
    } cases[] = {
        {DT::Nothing, true, true}, {DT::DeleteKey, false, true}, {DT::DeketeAll, false, false}};
    for (const auto& c : cases) {
        // Both keys are written again in each pass, since the pass before may have deleted them.
        store->setInt("a", 1);
        store->setInt("b", 2);
        auto& d = block<G_AddDBDeleteValue>("a");
        d.selectDeleteType = c.mode;
        d.OnTriggerDeleteValue();
        EXPECT_EQ(store->hasKey("a"), c.aLeft) << static_cast<int>(c.mode);
        EXPECT_EQ(store->hasKey("b"), c.bLeft) << static_cast<int>(c.mode);
    }
}

// Uses no fixture, so the world has no store registered. The operation fails before it touches its
// target: the 5 stays and is not replaced by a default.
TEST(DBBlocks, WithoutAStoreTheOperationFailsAsAMissingReference) {
    rim::testing::TestWorld w;
    auto& b = w.make<G_AddDBInteger>("db");
    b.targetVariable.setConstant(5);
    rim::invokeOperation(b, "OnTriggerGetValue", {});
    EXPECT_EQ(b.targetVariable.Value(), 5);  // left as it was
    EXPECT_EQ(w.log().errorCount(), 1u);
    EXPECT_TRUE(w.log().contains("PrefsStore"));
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log()));
}

}  // namespace
}  // namespace quorvel
