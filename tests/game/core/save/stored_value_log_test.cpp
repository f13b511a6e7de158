// What a damaged save puts in the log: values echoed in part, and a flood of like
// warnings summed up, whichever reader meets them.
#include "tests/game/core/state/spine_fixture.h"

#include "engine/core/assets.h"
#include "game/core/state/game_store.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/save/save_and_load.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"

#include <functional>
#include <string>

namespace {

// A list of N fields that no reader accepts.
std::string BadFields(int n) {
    // The comma goes before each field but the first, so BadFields(3) gives "x0,x1,x2". The number
    // makes the fields differ, so a flood cannot be summed up merely by matching equal text.
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ",x" : "x") + std::to_string(i);
    return s;
}

class StoredValueLogTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The asset root is global, so the old one is kept for TearDown, and the test root is set
        // before InitAll fills the tables.
        mSavedRoot = eng::Assets::Root();
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        TableStores::ResetAllForTests();
        TableStores::InitAll();
        // Records are read before any template is asked for; no structure gets built.
        StructureLoader::Hooks hooks;
        hooks.spawn = [](int) -> eng::GameObject* { return nullptr; };
        StructureLoader::SetHooks(hooks);
    }
    // The store is emptied before the guide and the inventory are read again, so these static
    // stores do not carry damaged values into the next test. This happens before the base fixture
    // is torn down.
    void TearDown() override {
        TableStores::ResetAllForTests();
        eng::Assets::SetRoot(mSavedRoot);
        mStore.DeleteAll();
        NoviceGuide::Init();
        NewInvStore::Reload();
        SpineTest::TearDown();
    }
    std::string mSavedRoot;
};

TEST_F(StoredValueLogTest, LongValuesAreCutAndFloodsOfLikeWarningsSummedUp) {
    // Far longer than the 300 characters allowed per log line below, so a reader that echoed the
    // value whole would fail.
    const std::string huge(200000, 'q');
    struct Case {
        const char* name;
        std::function<void(CountingPrefStore&)> store;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"a huge part list", [&](CountingPrefStore& s) { s.SetString("raft", huge); }, [] { GameStore::Reload(); }},
        {"a huge position", [&](CountingPrefStore& s) { s.SetString("playerPos", huge); },
         [] { SaveAndLoad::GetPos("playerPos"); }},
        {"a huge structure record", [&](CountingPrefStore& s) {
             // With maxNo at 1 the loader has a single record to look at, the one under "1stct".
             s.SetInt("maxNo", 1);
             s.SetString("1stct", "14," + huge);
         },
         [] { SaveAndLoad::Load(); }},
        {"4,000 bad overflow fields", [](CountingPrefStore& s) { s.SetString("storeBag", BadFields(4000)); },
         [] { NewInvStore::Reload(); }},
        {"4,000 bad durability fields", [](CountingPrefStore& s) { s.SetString("tool", BadFields(4000)); },
         [] { NewInvStore::Reload(); }},
        {"4,000 bad bag fields", [](CountingPrefStore& s) { s.SetString("bag", BadFields(4000)); },
         [] { NewInvStore::Reload(); }},
        {"4,000 bad guide steps", [](CountingPrefStore& s) { s.SetString("noviceStep", BadFields(4000)); },
         [] { NoviceGuide::Init(); }},
        {"4,000 bad structure records", [](CountingPrefStore& s) {
             // Here the flood is spread over 4000 keys, "1stct" to "4000stct", with one bad record
             // in each, so the summing has to work across records and not just within one list.
             s.SetInt("maxNo", 4000);
             for (int no = 1; no <= 4000; ++no) s.SetString(std::to_string(no) + "stct", "x" + std::to_string(no));
         },
         [] { SaveAndLoad::Load(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mStore.DeleteAll();
        // The damage is stored before the listener is added, so the lines counted come from the
        // read.
        c.store(mStore);
        WarningRecorder log;
        std::vector<std::string> lines;
        // The listener holds a reference to lines, which lives for one case, so it must be removed
        // before the loop body ends. Info lines are left out of the count.
        const int id = eng::Log::AddListener([&](eng::Log::level l, const std::string& line) {
            if (l != eng::Log::level::info) lines.push_back(line);
        });
        c.read();
        eng::Log::RemoveListener(id);
        // Both bounds matter: silence would hide the damage, and 4000 bad fields must still end in
        // eight lines or fewer.
        EXPECT_GE(lines.size(), 1u) << "the damage is not logged at all";
        EXPECT_LE(lines.size(), 8u) << lines.size() << " lines, the last: " << (lines.empty() ? "" : lines.back());
        for (const std::string& line : lines) EXPECT_LE(line.size(), 300u) << line.substr(0, 300);
    }
}

} // namespace
