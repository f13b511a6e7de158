// The save wrapper: typed reads with fallbacks, rounding, lists, positions, structure
// records, the death reset and the new-game wipe.
#include "tests/game/core/state/spine_fixture.h"

#include "engine/core/world.h"
#include "game/core/save/save_and_load.h"
#include "game/core/ids/stct_identity.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace {

// Adds nothing to SpineTest and only gives these tests their own suite name. They write through
// SaveAndLoad and look in mStore, or the other way round, so the stored form is checked apart from
// the wrapper's own reads.
class SaveAndLoadTest : public SpineTest {};

// The type is checked as well as the value, because a whole number stored as a float would later
// be refused by GetInt, which then returns its fallback.
TEST_F(SaveAndLoadTest, SetIntRoundsHalvesToEven) {
    const std::vector<std::pair<double, int>> cases = {{98.5, 98}, {99.5, 100}, {0.5, 0}, {-1.5, -2}, {49.75, 50}};
    for (const auto& [v, stored] : cases) {
        SaveAndLoad::SetInt("vp", v);
        EXPECT_EQ(mStore.GetInt("vp"), stored) << v;
        EXPECT_EQ(mStore.TypeOf("vp"), eng::PrefStore::type::integer);
    }
    SaveAndLoad::SetInt("vp", 98.5f); // a float argument takes the rounding path too
    EXPECT_EQ(mStore.GetInt("vp"), 98);
    // 1073741823 is 2^30 - 1 and needs 30 bits. A float holds 24, so a detour through float would
    // store 1073741824.
    SaveAndLoad::SetInt("lastGetPowerTime", 1073741823); // ints are stored exactly
    EXPECT_EQ(mStore.GetInt("lastGetPowerTime"), 1073741823);
}

// NaN cannot be rounded, so the write is skipped with one warning that names the key, and the
// earlier 70 stays.
TEST_F(SaveAndLoadTest, SetIntOfNaNKeepsTheOldValue) {
    SaveAndLoad::SetInt("hp", 70);
    SaveAndLoad::SetInt("hp", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(mStore.GetInt("hp"), 70);
    EXPECT_EQ(mWarnings.Count({"hp"}), 1);
}

// The fallback counts only while the key is missing. Once a number is stored, 2 and -1 read as
// false even with a fallback of true.
TEST_F(SaveAndLoadTest, FlagsAreTrueOnlyForOne) {
    EXPECT_TRUE(SaveAndLoad::GetBool("isNovice", true));
    EXPECT_FALSE(SaveAndLoad::GetBool("isNovice", false));
    for (const auto& [stored, flag] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        mStore.SetInt("isNovice", stored);
        EXPECT_EQ(SaveAndLoad::GetBool("isNovice", true), flag) << stored;
    }
    SaveAndLoad::SetBool("isFirst", true);
    EXPECT_EQ(mStore.GetInt("isFirst"), 1);
    SaveAndLoad::SetBool("isFirst", false);
    EXPECT_EQ(mStore.GetInt("isFirst"), 0);
    SaveAndLoad::AddKey("RedPoint");
    EXPECT_EQ(mStore.GetInt("RedPoint"), 1);
}

// A missing list and an empty one are ordinary states, so both give no list without a warning.
// Callers cannot tell the two apart.
TEST_F(SaveAndLoadTest, ListsOfEmptyOrMissingTextAreNull) {
    EXPECT_FALSE(SaveAndLoad::GetString("noviceStep").has_value());
    SaveAndLoad::SetString("noviceStep", "");
    EXPECT_FALSE(SaveAndLoad::GetString("noviceStep").has_value());
    SaveAndLoad::SetString("noviceStep", "5");
    EXPECT_EQ(SaveAndLoad::GetString("noviceStep"), (std::vector<std::string>{"5"}));
    SaveAndLoad::SetString("noviceStep", "1,,2");
    EXPECT_EQ(SaveAndLoad::GetString("noviceStep"), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(mWarnings.Size(), 0u);
}

// Each wrong-typed or unreadable value falls back, says which key, and leaves every key alone.
TEST_F(SaveAndLoadTest, WrongTypesAndUnreadableValuesFallBackAndTouchNothing) {
    // Six keys are bad in type or in text: a float and a string read as ints, an int read as a
    // list, a list with a word in it, a position with two numbers, and a word read as a flag.
    // hasAttack and time are good values that must still read normally.
    mStore.SetFloat("vp", 55.0f);
    mStore.SetString("stage", "2");
    mStore.SetInt("noviceStep", 3);
    mStore.SetString("raft", "5001,five");
    mStore.SetString("playerPos", "1,2");
    mStore.SetInt("hasAttack", 1);
    mStore.SetString("UserCoins", "lots");
    mStore.SetInt("time", 777);
    const auto before = mStore.Snapshot();

    EXPECT_EQ(SaveAndLoad::GetInt("vp", 100), 100);
    EXPECT_EQ(SaveAndLoad::GetInt("stage", 1), 1);
    EXPECT_FALSE(SaveAndLoad::GetString("noviceStep").has_value());
    EXPECT_FALSE(SaveAndLoad::GetInts("raft").has_value());
    // GetPos takes no fallback from the caller, so an unreadable position gives the origin, the
    // same result as a stored 0,0,0.
    EXPECT_EQ(SaveAndLoad::GetPos("playerPos"), glm::vec3(0.0f));
    EXPECT_FALSE(SaveAndLoad::GetBool("UserCoins", false));
    EXPECT_TRUE(SaveAndLoad::GetBool("hasAttack", false));
    EXPECT_EQ(SaveAndLoad::GetInt("time", 0), 777);

    for (const char* key : {"vp", "stage", "noviceStep", "raft", "playerPos", "UserCoins"})
        EXPECT_EQ(mWarnings.Count({std::string("\"") + key + "\""}), 1) << key;
    // Six in total, one for each bad key, shows that the two good reads gave no warning.
    EXPECT_EQ(mWarnings.Size(), 6u);
    // Reads never write the fallback back, so the unreadable value is still in the store
    // afterwards.
    EXPECT_EQ(mStore.Snapshot(), before);
}

// Each key falls back on its own: vp becomes 100 and time becomes 0, while the valid tp of 40 is
// still loaded. The text under vp is left as it was.
TEST_F(SaveAndLoadTest, ProgressReloadSurvivesAWrongTypedKey) {
    mStore.SetString("vp", "full");
    mStore.SetInt("tp", 40);
    mStore.SetFloat("time", 12.5f);
    GameStore::Reload();
    EXPECT_EQ(GameStore::VP(), 100.0f);
    EXPECT_EQ(GameStore::TP(), 40.0f);
    EXPECT_EQ(GameStore::PresentTime(), 0);
    EXPECT_EQ(mStore.GetString("vp"), "full");
}

// A missing position gives the origin silently, but a stored text that cannot be read gives a
// warning. Empty text counts as unreadable here, unlike in lists, where it is quiet.
TEST_F(SaveAndLoadTest, PositionsRoundTripAsFloatText) {
    SaveAndLoad::SetPos("playerPos", -2.5f, 0.3f, 1e-5f);
    EXPECT_EQ(mStore.GetString("playerPos"), "-2.5,0.3,1E-05");
    EXPECT_EQ(SaveAndLoad::GetPos("playerPos"), glm::vec3(-2.5f, 0.3f, 1e-5f));
    EXPECT_EQ(SaveAndLoad::GetPos("nothing"), glm::vec3(0.0f));
    EXPECT_EQ(mWarnings.Size(), 0u);
    for (const char* bad : {"", "a,b,c", "1,2,3,4", "NaN,1,1"}) {
        mStore.SetString("playerPos", bad);
        // Cleared in each round so that the count of one belongs to this text alone.
        mWarnings.Clear();
        EXPECT_EQ(SaveAndLoad::GetPos("playerPos"), glm::vec3(0.0f)) << bad;
        EXPECT_EQ(mWarnings.Count({"playerPos"}), 1) << bad;
    }
}

// The presence of the key decides, not its value, so a game with 0 experience still counts as a
// save. Anything meant to end a save has to remove xp, not set it to 0.
TEST_F(SaveAndLoadTest, HasFileMeansExperienceIsStored) {
    EXPECT_FALSE(SaveAndLoad::HasFile());
    mStore.SetInt("xp", 0);
    EXPECT_TRUE(SaveAndLoad::HasFile());
}

// The counter is raised first and then handed out, so maxNo holds the last number used: after 5
// and 6 it is 6, not 7.
TEST_F(SaveAndLoadTest, StructureNumbersGrowAndAreStored) {
    SaveAndLoad::SetMaxNo(4);
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 5);
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 6);
    EXPECT_EQ(mStore.GetInt("maxNo"), 6);
}

// ---- Structure records -------------------------------------------------------------

class StctRecordTest : public SpineTest {
protected:
    // Makes a bare object with only a place and a turn about the vertical axis. It carries no
    // structure identity, and mWorld creates it. Yaw 0 faces +z and 90 faces +x.
    eng::GameObject* Placed(const glm::vec3& pos, float yawDegrees) {
        eng::GameObject* g = mWorld.CreateObject("stct");
        g->transform().SetPosition(pos);
        g->transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        return g;
    }
    eng::World mWorld;
};

// The key is the structure number followed by "stct", and the value is the sid, the three
// coordinates and the face. Number 3 with sid 14 at yaw 270 therefore gives "14,-2.5,0.3,1.5,3".
TEST_F(StctRecordTest, ChestFacingMinusXIsWrittenAsFaceThree) {
    SaveAndLoad::AddStct(3, 14, Placed({-2.5f, 0.3f, 1.5f}, 270.0f)->transform());
    EXPECT_EQ(mStore.GetString("3stct"), "14,-2.5,0.3,1.5,3");
}

// Faces 0 to 3 stand for +z, +x, -z and -x. A direction off these axes, such as a diagonal or
// straight up, gives 0. Small leftovers are tolerated: a z of 2e-6 beside x = 1 still gives 1, but
// 2e-5 gives 0.
TEST_F(StctRecordTest, FaceFollowsTheForwardDirection) {
    const std::vector<std::pair<glm::vec3, int>> cases = {
        {{0, 0, 1}, 0},  {{1, 0, 0}, 1},  {{0, 0, -1}, 2}, {{-1, 0, 0}, 3},
        {{0.7071f, 0, 0.7071f}, 0},       {{1, 0, 2e-6f}, 1}, {{1, 0, 2e-5f}, 0}, {{0, 1, 0}, 0},
    };
    for (const auto& [dir, face] : cases) EXPECT_EQ(SaveAndLoad::FaceOf(dir), face) << dir.x << "," << dir.z;
    // A quarter turn made with float quaternions leaves tiny remainders on the other axis, which
    // is why FaceOf needs its tolerance. The expected face wraps both ways: -90 gives -1 and then
    // 3, and 450 gives 5 and then 1.
    for (int yaw : {0, 90, 180, 270, -90, 450})
        EXPECT_EQ(SaveAndLoad::FaceOf(Placed({}, static_cast<float>(yaw))->transform().forward()), ((yaw / 90) % 4 + 4) % 4)
            << yaw;
}

// Number 0 means the structure has not been numbered. Writing it would create the key "0stct",
// which IsStctRecordKey does not accept as a record.
TEST_F(StctRecordTest, UnnumberedStructureIsNotWritten) {
    SaveAndLoad::AddStct(0, 6, Placed({}, 0)->transform());
    EXPECT_TRUE(mStore.Keys().empty());
    EXPECT_EQ(mWarnings.Size(), 1u);
}

// The sid picks the side records: 14 takes the chest, 24 and 54 the queue with its time key, 94
// and 104 the plantation with its time key, and 6 nothing more. The tool record stays in every
// case. Structure 8 holds the same keys to show that a neighbour is untouched.
TEST_F(StctRecordTest, DeletingAStructureTakesItsOwnSideRecordOnly) {
    struct Case {
        int sid;
        std::vector<std::string> gone;
    };
    const Case cases[] = {
        {14, {"stct", "chest"}},  {24, {"stct", "queue", "queueAt"}},      {54, {"stct", "queue", "queueAt"}},
        {94, {"stct", "plantation", "plantationAt"}}, {104, {"stct", "plantation", "plantationAt"}}, {6, {"stct"}},
    };
    const std::vector<std::string> all = {"stct", "chest", "tool", "queue", "queueAt", "plantation", "plantationAt"};
    for (const Case& c : cases) {
        // Each case starts from a full set of keys, since the one before removed some of them.
        mStore.DeleteAll();
        for (const std::string& s : all) {
            mStore.SetString("7" + s, "x");
            mStore.SetString("8" + s, "y");
        }
        SaveAndLoad::DeleteStct(7, c.sid);
        for (const std::string& s : all) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), s) != c.gone.end();
            EXPECT_EQ(mStore.HasKey("7" + s), !gone) << c.sid << " " << s;
            EXPECT_TRUE(mStore.HasKey("8" + s));
        }
    }
    // The temporary form removes the structure record but keeps the chest contents under the same
    // number.
    SaveAndLoad::DeleteStctTemp(8);
    EXPECT_FALSE(mStore.HasKey("8stct"));
    EXPECT_TRUE(mStore.HasKey("8chest"));
}

// The forms that take an object ask the installed reader for its number and sid. The reader
// answers 12 and 14 for the chest, so the key is "12stct" and the text starts with 14. An object
// the reader does not know, or a null pointer, writes nothing.
TEST_F(StctRecordTest, ObjectFormsUseTheStructureIdentity) {
    eng::GameObject* chest = Placed({1.5f, 0.0f, -0.5f}, 90.0f);
    eng::GameObject* other = Placed({}, 0);
    SaveAndLoad::AddStct(chest); // no reader installed yet
    EXPECT_TRUE(mStore.Keys().empty());

    StctIdentity::SetReader([chest](const eng::GameObject& g) -> std::optional<StctIdentity::Id> {
        if (&g == chest) return StctIdentity::Id{12, 14};
        return std::nullopt;
    });
    SaveAndLoad::AddStct(chest);
    SaveAndLoad::AddStct(other);
    SaveAndLoad::AddStct(nullptr);
    EXPECT_EQ(mStore.Keys(), (std::vector<std::string>{"12stct"}));
    EXPECT_EQ(mStore.GetString("12stct"), "14,1.5,0,-0.5,1");
    // Sid 14 has a chest side record, so deleting by object must remove this key along with
    // "12stct".
    mStore.SetString("12chest", "1001,5");
    SaveAndLoad::DeleteStct(chest);
    EXPECT_TRUE(mStore.Keys().empty());
    // The reader is set statically and captures a pointer to this test's chest, so it has to be
    // removed before the world that holds the chest is gone.
    StctIdentity::SetReader({});
}

// ---- Death and new game -------------------------------------------------------------

// A save in the middle of a game: progress, structures 1..3 with side records, and the
// keys that belong to the guide, offers, analytics, coins and settings.
class SaveWipeTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        for (const auto& [k, v] : std::vector<std::pair<std::string, int>>{
                 {"time", 5000}, {"vp", 20}, {"tp", 30}, {"hp", 0}, {"xp", 400}, {"stage", 3}, {"raft_Level", 1},
                 {"hasAttack", 1}, {"power", 60}, {"lastGetPowerTime", 123}, {"lastHomeTime", 4990}, {"maxNo", 3}})
            mStore.SetInt(k, v);
        // Structure 1 has no side record, 2 has a chest and a tool record, and 3 has a queue and a
        // plantation. "tool" and "2tool" are different keys: the first is reset by death, the
        // second belongs to structure 2.
        for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{
                 {"raft", "5001"}, {"playerPos", "1,2,3"}, {"bag", "3000,1,1001,4"}, {"tool", "0,50"},
                 {"storeBag", "1001,2"}, {"1stct", "6,0,0,0,0"}, {"2stct", "14,1,0,0,1"}, {"2chest", "1001,5"},
                 {"2tool", "0,10"}, {"3stct", "24,0,0,1,0"}, {"3queue", "2001,0,0,0,0,5"}, {"3plantation", "7000,3"}})
            mStore.SetString(k, v);
        mKept = {{"isNovice", 0}, {"isFirst", 0}, {"firstOpenTime", 99}, {"special_01", 1}, {"special_02", 1},
                 {"play", 4}, {"RedPoint", 1}, {"IsFirstBox", 1}, {"HasDisplay02", 1}, {"HasShow01", 1},
                 {"HasShow02", 1}, {"evaluateTime", 1}, {"Gold500", 2}, {"BonusCount", 3}, {"KaiPingNumber", 1},
                 {"CheckFirstInGame", 1}, {"UserCoins", 250}, {"IsMusicOn", 0}, {"IsSoundOn", 1}, {"firstOpen", 0},
                 {"OnSaleBuyCount", 0}, {"MusicOnOrOff", 0}, {"SoundOnOrOff", 0}, {"ShakeOnOrOff", 0},
                 {"guide_start", 1}, {"water_get", 1}, {"mission_04", 1}};
        for (const auto& [k, v] : mKept) mStore.SetInt(k, v);
        mStore.SetString("noviceStep", "1,2,3");
        mStore.SetString("DiamonEndTime", "2024-05-01 10:00:00");
        mStore.SetString("BonusTime", "0");
        mStore.SetString("timeOnSale", "2024-05-03 10:00:00");
        // Brings the numbering in memory level with the three structures above, so that a new game
        // has a counter to reset.
        SaveAndLoad::SetMaxNo(3);
    }
    // The int keys a new game must keep, with their values. The kept text keys are not in here, so
    // the wipe test adds them to its expected list itself.
    std::vector<std::pair<std::string, int>> mKept;
};

// The expected state is a copy of the whole store with only the reset keys changed, so a change to
// any other key fails the test. Snapshot text carries the type, so "i:100" also requires vp to be
// an int.
TEST_F(SaveWipeTest, DeathResetsBagAndVitalsAndKeepsEverythingElse) {
    // Set to something other than 0 so that the reset of the held tool can be seen.
    GameStore::CurrentTool = 3002;
    auto expected = mStore.Snapshot();
    expected.erase("bag");
    expected.erase("tool");
    expected["vp"] = "i:100";
    expected["tp"] = "i:100";
    expected["hp"] = "i:50";

    SaveAndLoad::Dead();
    EXPECT_EQ(mStore.Snapshot(), expected);
    EXPECT_EQ(GameStore::CurrentTool, 0);
    EXPECT_TRUE(SaveAndLoad::HasFile());

    GameStore::Reload();
    EXPECT_EQ(GameStore::VP(), 100.0f);
    EXPECT_EQ(GameStore::HP(), 50.0f);
    EXPECT_EQ(GameStore::Level(), 7); // 400 experience stays

    // Reading the flag clears it, so a caller that needs the answer twice must keep it. The flag
    // is not in the store, as the snapshot comparison above shows no extra key.
    EXPECT_TRUE(SaveAndLoad::IsDead()); // the hint once
    EXPECT_FALSE(SaveAndLoad::IsDead());
}

TEST_F(SaveWipeTest, NewGameKeepsExactlyTheGuideOfferAnalyticsCoinAndSettingKeys) {
    // Numbers 9 and 12 lie above the counter of 3, so a wipe that only walked 1 to 3 would leave
    // them behind. Records have to be found by the form of their keys.
    mStore.SetString("9stct", "6,4,0,4,0"); // beyond the numbering in memory
    mStore.SetString("12chest", "1001,1");
    SaveAndLoad::DeleteAll();

    std::vector<std::string> expected;
    for (const auto& [k, v] : mKept) expected.push_back(k);
    for (const char* k : {"noviceStep", "DiamonEndTime", "BonusTime", "timeOnSale"}) expected.push_back(k);
    // The list is sorted because Keys is compared with it in order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mStore.Keys(), expected);
    for (const auto& [k, v] : mKept) EXPECT_EQ(mStore.GetInt(k), v) << k;
    EXPECT_EQ(mStore.GetString("noviceStep"), "1,2,3");
    EXPECT_FALSE(SaveAndLoad::HasFile());

    // The new game numbers from 1 again, and its first chest finds no old contents.
    EXPECT_EQ(SaveAndLoad::NextStctNo(), 1);
    EXPECT_FALSE(mStore.HasKey("2chest"));
}

// With the progress keys gone, Reload gives its fallbacks. Health comes back as 100 here, while
// death stores 50.
TEST_F(SaveWipeTest, NewGameReloadGivesAFreshGame) {
    SaveAndLoad::DeleteAll();
    GameStore::Reload();
    EXPECT_EQ(GameStore::VP(), 100.0f);
    EXPECT_EQ(GameStore::HP(), 100.0f);
    EXPECT_EQ(GameStore::Level(), 1);
    EXPECT_EQ(GameStore::Stage(), 1);
    EXPECT_EQ(GameStore::RaftLevel(), 0);
    EXPECT_EQ(GameStore::PresentTime(), 0);
    EXPECT_TRUE(GameStore::Parts().empty());
}

// A record key is a positive number without a leading zero, followed by exactly one of the known
// endings. "tool" has no number and is the player's own key, so it must not pass as a record, and
// neither must "1stctx" or "1bag".
TEST(SaveAndLoadKeys, NumberedRecordKeys) {
    for (const char* k : {"1stct", "17chest", "3tool", "40queue", "40queueAt", "5plantation", "5plantationAt", "123456stct"})
        EXPECT_TRUE(SaveAndLoad::IsStctRecordKey(k)) << k;
    for (const char* k : {"stct", "tool", "0stct", "07stct", "1stctx", "x1stct", "1bag", "1", "-1stct", "1 stct"})
        EXPECT_FALSE(SaveAndLoad::IsStctRecordKey(k)) << k;
}

} // namespace
