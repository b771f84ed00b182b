/*
 * Runs one set of behaviour tests against both the in-memory and the SQLite store, so that either
 * can stand in for the other. The fixture builds a store from the test parameter in a new temp
 * folder, the test body uses it through the `PrefsStore` interface, and the teardown closes it and
 * demands an empty log. A new kind of store joins by adding a row to the table of factories.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "temp_folder.h"

namespace rim {
namespace {

using ::testing::ElementsAre;

// A named factory. It takes the fixture's folder so that a store with a file can put it there; the
// memory store ignores it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const TempFolder&)> make;
};

const StoreKind kStores[] = {
    {"Memory", [](const TempFolder&) { return std::make_unique<MemoryPrefsStore>(); }},
    {"Sqlite",
     [](const TempFolder& dir) { return std::make_unique<SqlitePrefsStore>(dir / "prefs.db"); }},
};

void PrintTo(const StoreKind& kind, std::ostream* os) {
    *os << kind.name;
}

// Every behaviour here holds for both stores alike.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir); }
    // Destroys the store before looking at the log, so that messages written while closing are
    // caught too. This makes silence a condition of each test here.
    void TearDown() override {
        store.reset();
        EXPECT_EQ(log.lines().size(), 0u) << log.joined();
    }

    // Members are destroyed in reverse order, so the store goes before the folder holding its
    // file, and the log outlives both.
    LogCapture log;
    TempFolder dir;
    std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsStoreTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_EQ(store->getInt("Money"), 0);
    EXPECT_EQ(store->getInt("Money", -5), -5);
    EXPECT_EQ(store->getFloat("Money"), 0.0f);
    EXPECT_EQ(store->getFloat("Money", 2.5f), 2.5f);
    EXPECT_EQ(store->getString("Money"), "");
    EXPECT_EQ(store->getString("Money", "none"), "none");
    EXPECT_FALSE(store->hasKey("Money"));
}

// Stores one value of each type, then reads each one through the two getters of the other types.
TEST_P(PrefsStoreTest, ReadsBackEachTypeAndOnlyAsThatType) {
    ASSERT_TRUE(store->setInt("SmashPower", 7));
    ASSERT_TRUE(store->setFloat("Money", 1234.5f));
    ASSERT_TRUE(store->setString("parametername", "Level 3"));

    EXPECT_EQ(store->getInt("SmashPower"), 7);
    EXPECT_EQ(store->getFloat("Money"), 1234.5f);
    EXPECT_EQ(store->getString("parametername"), "Level 3");

    // Another type's getter sees the caller's default, not a conversion.
    EXPECT_EQ(store->getFloat("SmashPower", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("SmashPower", "d"), "d");
    EXPECT_EQ(store->getInt("Money", -1), -1);
    EXPECT_EQ(store->getString("Money"), "");
    EXPECT_EQ(store->getInt("parametername", 9), 9);
    EXPECT_EQ(store->getFloat("parametername", 9.0f), 9.0f);
}

TEST_P(PrefsStoreTest, WritingAnotherTypeReplacesTheValue) {
    ASSERT_TRUE(store->setInt("k", 3));
    ASSERT_TRUE(store->setString("k", "three"));
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "three");
    ASSERT_TRUE(store->setFloat("k", 3.5f));
    EXPECT_EQ(store->getString("k", "gone"), "gone");
    EXPECT_EQ(store->getFloat("k"), 3.5f);
    // A single entry shows that the three writes replaced each other instead of leaving one row
    // per type.
    EXPECT_THAT(store->keys(), ElementsAre(PrefsEntry{"k", PrefsType::Float, "3.5"}));
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    store->setInt("a", 1);
    store->setInt("b", 2);
    ASSERT_TRUE(store->deleteKey("a"));
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("a", -1), -1);
    EXPECT_EQ(store->getInt("b"), 2);
    // Deleting an absent key succeeds: the result tells whether the store is in the wanted state,
    // not whether something was removed.
    EXPECT_TRUE(store->deleteKey("never-set"));
}

TEST_P(PrefsStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    store->setInt("a", 1);
    store->setFloat("b", 2.0f);
    store->setString("c", "3");
    ASSERT_TRUE(store->deleteAll());
    EXPECT_TRUE(store->keys().empty());
    EXPECT_FALSE(store->hasKey("c"));
    // Reuses a key that was just wiped, to show that the store accepts writes after being emptied.
    store->setInt("a", 4);
    EXPECT_EQ(store->getInt("a"), 4);
}

TEST_P(PrefsStoreTest, IntsKeepTheirFullRange) {
    for (int32_t value :
         {std::numeric_limits<int32_t>::min(), -1, 0, 1, std::numeric_limits<int32_t>::max()}) {
        store->setInt("i", value);
        // The default 12345 is not among the tested values, so a lost write cannot pass as a
        // correct read.
        EXPECT_EQ(store->getInt("i", 12345), value);
    }
}

TEST_P(PrefsStoreTest, FloatsKeepTheirExactBits) {
    // The last literal, 2^24 + 1, has no float of its own and is already rounded to 16777216
    // before the store sees it.
    const float values[] = {0.1f,
                            -0.0f,
                            1e-45f,  // smallest subnormal
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            std::bit_cast<float>(0xFFC12345u),  // NaN with a payload
                            16777217.0f};
    for (float value : values) {
        store->setFloat("f", value);
        // Compares bits because `==` would fail for NaN, which never equals itself, and would
        // accept 0.0 for -0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloat("f", 7.0f)),
                  std::bit_cast<uint32_t>(value))
            << value;
    }
}

TEST_P(PrefsStoreTest, KeysAndTextsAreStoredByteForByte) {
    // Each string serves as both key and value. The one with a NUL passes its length, 3 + 1 + 6 =
    // 10, because the constructor without a length would stop at "nul".
    const std::string keys[] = {
        "",
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "%_*?",
        std::string("nul\0inside", 10),
        "\xff\xfe not utf-8",
        "Ünïcödé ключ 鍵",
        std::string(5000, 'k'),
    };
    for (size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(store->setString(keys[i], keys[i]));
    // Reads start after all the writes are done, so a key that overwrote another one would be
    // noticed.
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_TRUE(store->hasKey(keys[i])) << i;
        EXPECT_EQ(store->getString(keys[i]), keys[i]) << i;
    }
    EXPECT_EQ(store->keys().size(), std::size(keys));
    // A key that is a prefix of another, or a pattern matching it, is a different key.
    EXPECT_FALSE(store->hasKey("nul"));
    // "%" would match any text if keys were compared as patterns.
    EXPECT_FALSE(store->hasKey("%"));
    // Removes one entry and leaves the other eight, so the quote in the key neither ends the text
    // early nor reaches the table as a command.
    ASSERT_TRUE(store->deleteKey("x'); DROP TABLE prefs; --"));
    EXPECT_EQ(store->keys().size(), std::size(keys) - 1);
}

TEST_P(PrefsStoreTest, KeysListsEveryKeyInByteOrderWithTypeAndText) {
    store->setString("b", "hello");
    store->setInt("a", -42);
    store->setFloat("c", 0.1f);
    // The first byte, 0xC3, is 195 when unsigned. Compared as a signed char it would be negative
    // and sort before "a".
    store->setFloat("\xc3\xa9", 1.0f);  // sorts after every ASCII key
    store->setFloat("d", -std::numeric_limits<float>::infinity());
    // The keys were written out of order, so the order comes from the store. Floats are listed in
    // short form: 0.1f gives "0.1" and 1.0f gives "1".
    EXPECT_THAT(store->keys(), ElementsAre(PrefsEntry{"a", PrefsType::Int, "-42"},
                                           PrefsEntry{"b", PrefsType::Text, "hello"},
                                           PrefsEntry{"c", PrefsType::Float, "0.1"},
                                           PrefsEntry{"d", PrefsType::Float, "-inf"},
                                           PrefsEntry{"\xc3\xa9", PrefsType::Float, "1"}));
}

// Turns each call into one line of text. It copies the views into strings during the call, so the
// record does not depend on the caller's memory afterwards.
class RecordingObserver : public PrefsObserver {
public:
    void onSet(std::string_view key, PrefsType type, std::string_view valueText) override {
        events.push_back("set " + std::string(key) + " " + std::string(prefsTypeName(type)) + " " +
                         std::string(valueText));
    }
    void onDelete(std::string_view key) override { events.push_back("delete " + std::string(key)); }
    void onDeleteAll() override { events.push_back("delete all"); }

    std::vector<std::string> events;
};

TEST_P(PrefsStoreTest, ObserverSeesEveryChangeInOrderUntilRemoved) {
    RecordingObserver observer;
    store->setObserver(&observer);
    store->setInt("Money", 5);
    store->setFloat("Money", 2.25f);
    store->setString("name", "a b");
    // This read and the `hasKey` below must leave no event, since only changes are reported.
    store->getInt("Money");
    store->hasKey("name");
    store->deleteKey("name");
    // Gives a single "delete all" and no separate delete for "Money", which is still stored at
    // this point.
    store->deleteAll();
    // The observer dies with this test body while the store lives until teardown, so the pointer
    // must be withdrawn first.
    store->setObserver(nullptr);
    store->setInt("after", 1);
    EXPECT_THAT(observer.events, ElementsAre("set Money int 5", "set Money float 2.25",
                                             "set name text a b", "delete name", "delete all"));
}

// The last part of each test name comes from the table, as in
// "Stores/PrefsStoreTest.IntsKeepTheirFullRange/Sqlite".
INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rim
