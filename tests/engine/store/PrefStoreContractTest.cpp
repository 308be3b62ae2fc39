// Behaviour that every PrefStore shares, run over the memory store and the SQLite store. For the
// SQLite store every check is repeated after a reopen of the file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/PrefStore.h"
#include "engine/store/SqlitePrefStore.h"
#include "tests/engine/store/TempDir.h"

namespace {

// One store implementation under test: how to open it at a path, and whether its values outlive
// the object.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<rb::PrefStore>(const std::string& path)> open;
    bool persistent;
};

// gtest finds this overload by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Gives each test an open store in a folder of its own. Each test body runs once per StoreKind.
class PrefStoreContractTest : public testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { store = GetParam().open(Path()); }

    std::string Path() const { return dir.File("prefs.db"); }

    /** Runs check now and, for a store on disk, again after closing and reopening the file. */
    void CheckNowAndAfterReopen(const std::function<void(const rb::PrefStore&)>& check) {
        {
            SCOPED_TRACE("before reopen");
            check(*store);
        }
        if (!GetParam().persistent) return;
        // The old store has to close before the next open. Assigning directly would open the
        // second one while the first still holds the file, and a file in use is served without
        // saving.
        store.reset();
        store = GetParam().open(Path());
        SCOPED_TRACE("after reopen");
        check(*store);
    }

    TempDir dir;
    // Declared after dir, so it is destroyed first: the store closes its file before the folder is
    // deleted.
    std::unique_ptr<rb::PrefStore> store;
};

TEST_P(PrefStoreContractTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_FALSE(store->HasKey("levelAt"));
    EXPECT_EQ(store->GetInt("levelAt"), 0);
    EXPECT_EQ(store->GetInt("levelAt", 3), 3);
    EXPECT_EQ(store->GetFloat("HEALTH"), 0.0f);
    EXPECT_EQ(store->GetFloat("HEALTH", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("CONTROL"), "");
    EXPECT_EQ(store->GetString("CONTROL", "Right"), "Right");
}

// Types are not converted on reading: 7 saved as an int is not 7.0f to GetFloat. Each default here
// differs from the stored value, so a conversion would show up as a failure.
TEST_P(PrefStoreContractTest, ValueOfAnotherTypeReadsAsTheDefault) {
    store->SetInt("anInt", 7);
    store->SetFloat("aFloat", 7.0f);
    store->SetString("aString", "7");
    CheckNowAndAfterReopen([](const rb::PrefStore& s) {
        EXPECT_EQ(s.GetFloat("anInt", -1.0f), -1.0f);
        EXPECT_EQ(s.GetString("anInt", "def"), "def");
        EXPECT_EQ(s.GetInt("aFloat", -1), -1);
        EXPECT_EQ(s.GetString("aFloat", "def"), "def");
        EXPECT_EQ(s.GetInt("aString", -1), -1);
        EXPECT_EQ(s.GetFloat("aString", -1.0f), -1.0f);
        // A mismatched read leaves the key in place; HasKey ignores the type.
        for (const char* key : {"anInt", "aFloat", "aString"}) EXPECT_TRUE(s.HasKey(key)) << key;
    });
}

TEST_P(PrefStoreContractTest, SetReplacesValueAndType) {
    store->SetInt("COINS", 10);
    store->SetInt("COINS", 25);
    store->SetInt("switch", 1);
    store->SetString("switch", "now a string");
    store->SetString("back", "x");
    store->SetFloat("back", 0.5f);
    CheckNowAndAfterReopen([](const rb::PrefStore& s) {
        EXPECT_EQ(s.GetInt("COINS"), 25);
        // The int 1 must be gone once the string is set under the same key, so GetInt falls back
        // to -1.
        EXPECT_EQ(s.GetInt("switch", -1), -1);
        EXPECT_EQ(s.GetString("switch"), "now a string");
        EXPECT_EQ(s.GetString("back", "def"), "def");
        EXPECT_EQ(s.GetFloat("back"), 0.5f);
    });
}

TEST_P(PrefStoreContractTest, ValuesRoundTripExactly) {
    const std::vector<int32_t> ints = {0, -1, 123, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // The values sit at the edges of the format: 0.1f has no exact binary form, denorm_min is lost
    // if subnormals are flushed to zero, and infinity has no ordinary decimal spelling.
    const std::vector<float> floats = {0.1f,
                                       -3.75f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    // The last entry passes its length, 10, because construction from a plain char pointer would
    // stop at the NUL and keep only "nul".
    const std::vector<std::string> strings = {"",
                                              "Right",
                                              "  blanks  inside and around ",
                                              "Grüße, 日本語, 🎱",
                                              "two\nlines",
                                              std::string("nul\0inside", 10)};
    for (size_t i = 0; i < ints.size(); ++i) store->SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
        store->SetString("s" + std::to_string(i), strings[i]);
    // NaN is kept out of the floats list because it compares unequal even to itself, so EXPECT_EQ
    // could not check it.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    CheckNowAndAfterReopen([&](const rb::PrefStore& s) {
        // The defaults 5 and "def" occur in none of the lists, so a missing key cannot pass for a
        // stored value. This matters for 0 and the empty string, which are the usual defaults.
        for (size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(s.GetInt("int" + std::to_string(i), 5), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(s.GetFloat("f" + std::to_string(i), 5), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(s.GetString("s" + std::to_string(i), "def"), strings[i]);
        EXPECT_TRUE(std::isnan(s.GetFloat("nan", 5.0f)));
    });
}

TEST_P(PrefStoreContractTest, KeysMatchExactlyWithCaseAndBlanks) {
    store->SetInt("Game Initialized", 123);
    store->SetInt("levelAt", 5);
    // The empty string is a key like others and must hold a value.
    store->SetInt("", 9);
    store->SetString("ключ ✓", "utf-8 key");
    CheckNowAndAfterReopen([](const rb::PrefStore& s) {
        EXPECT_TRUE(s.HasKey("Game Initialized"));
        EXPECT_EQ(s.GetInt("Game Initialized"), 123);
        // Each variant differs from the stored key only in case or blanks, so trimming, collapsing
        // blanks or folding case would make one of them match.
        for (const char* other : {"game initialized", "GameInitialized", "Game Initialized ",
                                  "Game  Initialized", "GAME INITIALIZED"}) {
            EXPECT_FALSE(s.HasKey(other)) << other;
        }
        EXPECT_EQ(s.GetInt("LevelAt", 3), 3);
        EXPECT_EQ(s.GetInt("levelAt", 3), 5);
        EXPECT_EQ(s.GetInt("", 0), 9);
        EXPECT_EQ(s.GetString("ключ ✓"), "utf-8 key");
    });
}

// The last argument supplies the suffix of the test names, as in
// Stores/PrefStoreContractTest.ValuesRoundTripExactly/Sqlite. gtest requires these suffixes to be
// unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContractTest,
    testing::Values(StoreKind{"Memory",
                              [](const std::string&) { return rb::MakeMemoryPrefStore(); }, false},
                    StoreKind{"Sqlite", rb::OpenSqlitePrefStore, true}),
    [](const testing::TestParamInfo<StoreKind>& kind) { return std::string(kind.param.name); });

}  // namespace
