// One suite for every preference-store backend, plus the Prefs facade.
#include "engine/core/log.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "prefs_test_dir.h"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using eng::PrefStore;
using prefs_test::TempDir;

// Each backend gives a store and a way to reopen it; values must survive the reopen
// for a persistent backend (that is where type and byte faults in storage show).
struct MemoryBackend {
    std::unique_ptr<PrefStore> store = std::make_unique<eng::MemoryPrefStore>();
    // Nothing to close or load again, so for this backend BothWays runs its check twice on the
    // same object.
    void Reopen() {}
};

// The folder is declared before the store because members are built in order and destroyed in
// reverse: dir.Path() is valid when the store opens, and the store is gone before the folder is
// removed.
struct SqliteBackend {
    TempDir dir;
    std::unique_ptr<PrefStore> store = std::make_unique<eng::SqlitePrefStore>(dir.Path());
    void Reopen() {
        // The old store has to be destroyed before the new one is built. Assigning the new store
        // directly would construct it while the old one still had the same folder open, and the
        // check would not see a real close and open.
        store.reset();
        store = std::make_unique<eng::SqlitePrefStore>(dir.Path());
    }
};

template <class Backend>
class PrefStoreSuite : public ::testing::Test {
protected:
    // Fetch the store again after each BothWays. Reopen destroys the SQLite store, so a reference
    // taken earlier dangles from then on.
    PrefStore& Store() { return *mBackend.store; }
    // Runs CHECK on the live store, then again after a reopen.
    template <class Check>
    void BothWays(Check check) {
        {
            SCOPED_TRACE("live store");
            check(Store());
        }
        mBackend.Reopen();
        SCOPED_TRACE("after reopen");
        check(Store());
    }

    prefs_test::QuietLog mQuiet; // before the backend, so its start and close are quiet too
    Backend mBackend;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Instantiates each TYPED_TEST below once per backend, so a new backend only needs a struct with
// store and Reopen, added to the list.
TYPED_TEST_SUITE(PrefStoreSuite, Backends);

// Floats are compared as bit patterns because == calls 0.0f and -0.0f equal, which would hide a
// lost sign.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TYPED_TEST(PrefStoreSuite, EachTypeReadsBackAndOtherTypesGiveTheFallback) {
    PrefStore& s = this->Store();
    s.SetInt("i", -42);
    s.SetFloat("f", 2.5f);
    s.SetString("s", "raft");
    this->BothWays([](PrefStore& store) {
        EXPECT_EQ(store.GetInt("i", 7), -42);
        EXPECT_EQ(store.GetFloat("f", 7.0f), 2.5f);
        EXPECT_EQ(store.GetString("s", "x"), "raft");
        EXPECT_EQ(store.TypeOf("i"), PrefStore::type::integer);
        EXPECT_EQ(store.TypeOf("f"), PrefStore::type::real);
        EXPECT_EQ(store.TypeOf("s"), PrefStore::type::text);
        EXPECT_EQ(store.TypeOf("missing"), PrefStore::type::none);
        // Wrong type or missing key: the fallback, never a conversion.
        EXPECT_EQ(store.GetInt("f", 7), 7);
        EXPECT_EQ(store.GetInt("s", 7), 7);
        EXPECT_EQ(store.GetFloat("i", 0.5f), 0.5f);
        EXPECT_EQ(store.GetFloat("s", 0.5f), 0.5f);
        EXPECT_EQ(store.GetString("i", "fb"), "fb");
        EXPECT_EQ(store.GetString("f", "fb"), "fb");
        EXPECT_EQ(store.GetInt("missing", 9), 9);
        EXPECT_EQ(store.GetFloat("missing", 9.0f), 9.0f);
        EXPECT_EQ(store.GetString("missing", "fb"), "fb");
        // Without a second argument the fallback is 0 for an int and the empty string for text.
        EXPECT_EQ(store.GetInt("missing"), 0);
        EXPECT_EQ(store.GetString("missing"), "");
    });
}

TYPED_TEST(PrefStoreSuite, ASetReplacesValueAndType) {
    PrefStore& s = this->Store();
    s.SetInt("k", 1);
    s.SetInt("k", 2);
    s.SetString("t", "first");
    // The key changes from text to real here. The old text must be gone afterwards, so GetString
    // on it gives its fallback.
    s.SetFloat("t", 1.25f);
    this->BothWays([](PrefStore& store) {
        EXPECT_EQ(store.GetInt("k"), 2);
        EXPECT_EQ(store.TypeOf("t"), PrefStore::type::real);
        EXPECT_EQ(store.GetFloat("t"), 1.25f);
        EXPECT_EQ(store.GetString("t", "gone"), "gone");
    });
}

TYPED_TEST(PrefStoreSuite, IntExtremes) {
    const int values[] = {0, -1, 1, INT_MIN, INT_MAX};
    for (int v : values) this->Store().SetInt("i" + std::to_string(v), v);
    this->BothWays([&](PrefStore& store) {
        // 12345 is not among the values, so a lost key cannot pass for a stored one.
        for (int v : values) EXPECT_EQ(store.GetInt("i" + std::to_string(v), 12345), v) << v;
    });
}

TYPED_TEST(PrefStoreSuite, FloatsRoundTripBitForBit) {
    // These cover both zeros, the smallest denormal, the largest finite values and both
    // infinities. 16777217 is 2^24 + 1, which a float cannot hold, so the value really stored is
    // 16777216.
    const float values[] = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, -2.75f, std::nextafter(1.0f, 2.0f),
                            std::numeric_limits<float>::denorm_min(), FLT_MIN, FLT_MAX, -FLT_MAX,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            16777217.0f, 1e-30f};
    int n = 0;
    for (float v : values) this->Store().SetFloat("f" + std::to_string(n++), v);
    // NaN is kept out of the array because only its being NaN is checked, not its exact bits.
    this->Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    this->BothWays([&](PrefStore& store) {
        int i = 0;
        for (float v : values) {
            // Counts in the same order as the writing loop, so value number i is found again under
            // keys f0 to f13.
            std::string key = "f" + std::to_string(i++);
            EXPECT_EQ(Bits(store.GetFloat(key, 99.0f)), Bits(v)) << key << " = " << v;
        }
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
        EXPECT_EQ(store.TypeOf("nan"), PrefStore::type::real);
    });
}

TYPED_TEST(PrefStoreSuite, StringsKeepEveryByte) {
    const std::string all = prefs_test::AllBytes();
    std::string big(20 * 1024, '\0');
    // 131 is odd, so i * 131 modulo 256 runs through all 256 byte values before it repeats: 0,
    // 131, 6, 137 and so on. The 20480 bytes hold 80 such runs.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131) % 256);
    PrefStore& s = this->Store();
    s.SetString("all", all);
    s.SetString("twice", all + all);
    s.SetString("empty", "");
    s.SetString("big", big);
    s.SetString("中文键", "浮木");
    // The length 7 is needed: built from the literal alone, the string would end at the NUL and
    // the key would be just "nul".
    s.SetString(std::string("nul\0key", 7), "v");
    this->BothWays([&](PrefStore& store) {
        EXPECT_EQ(store.GetString("all"), all);
        EXPECT_EQ(store.GetString("twice"), all + all);
        EXPECT_TRUE(store.HasKey("empty"));
        EXPECT_EQ(store.TypeOf("empty"), PrefStore::type::text);
        EXPECT_EQ(store.GetString("empty", "fb"), "");
        EXPECT_EQ(store.GetString("big"), big);
        EXPECT_EQ(store.GetString("中文键"), "浮木");
        EXPECT_EQ(store.GetString(std::string("nul\0key", 7)), "v");
        // A store that cut keys at the first NUL would have filed the value under "nul".
        EXPECT_FALSE(store.HasKey("nul"));
    });
}

TYPED_TEST(PrefStoreSuite, HasDeleteAndDeleteAll) {
    PrefStore& s = this->Store();
    s.SetInt("a", 1);
    s.SetFloat("b", 2.0f);
    s.SetString("c", "3");
    s.DeleteKey("b");
    // Deleting a key that was never set must leave the others alone.
    s.DeleteKey("never-set");
    this->BothWays([](PrefStore& store) {
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
    });
    // Goes through Store() again because s may refer to the store that the reopen destroyed.
    this->Store().DeleteAll();
    this->Store().SetInt("after", 5);
    this->BothWays([](PrefStore& store) {
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"after"});
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("after"), 5);
    });
}

TYPED_TEST(PrefStoreSuite, KeysComeSorted) {
    for (const char* key : {"stct", "10stct", "bag", "Bag", "1stct", "power", "9stct"}) this->Store().SetInt(key, 1);
    this->BothWays([](PrefStore& store) {
        // The order is by byte, not by number or alphabet: "10stct" precedes "1stct" because '0'
        // is less than 's', and "Bag" precedes "bag" because capitals have lower codes.
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"10stct", "1stct", "9stct", "Bag", "bag", "power", "stct"}));
    });
}

TEST(PrefsFacade, FallsBackToMemoryAndRoutesToTheInstalledStore) {
    eng::Prefs::Install(nullptr);
    eng::Prefs::SetInt("facade-test", 3);
    EXPECT_EQ(eng::Prefs::GetInt("facade-test"), 3);

    eng::MemoryPrefStore mine;
    eng::Prefs::Install(&mine);
    EXPECT_EQ(&eng::Prefs::Get(), &mine);
    // The key went into the fallback store, and installing another store does not carry values
    // over.
    EXPECT_FALSE(eng::Prefs::HasKey("facade-test"));
    eng::Prefs::SetString("s", "x");
    eng::Prefs::SetFloat("f", 0.5f);
    EXPECT_EQ(mine.GetString("s"), "x");
    EXPECT_EQ(eng::Prefs::GetFloat("f"), 0.5f);
    eng::Prefs::DeleteKey("s");
    EXPECT_FALSE(mine.HasKey("s"));
    eng::Prefs::DeleteAll();
    EXPECT_TRUE(mine.Keys().empty());

    // Uninstalls mine before it goes out of scope, so the facade is not left pointing at a dead
    // local.
    eng::Prefs::Install(nullptr);
    EXPECT_NE(&eng::Prefs::Get(), &mine);
    EXPECT_EQ(eng::Prefs::GetInt("facade-test"), 3); // the fallback store kept its value
    // The fallback store outlives an Install, so the key is removed to keep it from later tests in
    // this process.
    eng::Prefs::DeleteKey("facade-test");
}

} // namespace
