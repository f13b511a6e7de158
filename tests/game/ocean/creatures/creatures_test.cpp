// The shark and the octopus in the raft scene as the game builds it: the bite that takes
// the outermost tile after the attack time, walls smashed on the way, strikes that count
// only while it bites, the meat and the full hit points of the next attack, a bitten tile
// moved away meanwhile; the octopus' blows once per idle cycle within 6 units, the
// keep-away time adding up over separate stretches, each held tile torn away once; the
// side arrow; the tick's day change in stage 1.
#include "engine/core/console.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/key.h"
#include "game/ocean/creatures/attack_schedule.h"
#include "game/ocean/creatures/octopus_ctrl.h"
#include "game/ocean/creatures/shark_ctrl.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/xp_event.h"
#include "game/core/player/player_move.h"
#include "game/core/save/save_and_load.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/stct_ctrl.h"
#include "tests/game/ocean/raft_play_fixture.h"

#include <string>

namespace {

class CreatureTest : public RaftPlayTest {
protected:
    void SetUp() override {
        RaftPlayTest::SetUp();
        ASSERT_NE(gm->shark(), nullptr);
        ASSERT_NE(gm->octopus(), nullptr);
        shark = gm->shark()->GetComponent<SharkCtrl>();
        octopus = gm->octopus()->GetComponent<OctopusCtrl>();
        ASSERT_NE(shark, nullptr);
        ASSERT_NE(octopus, nullptr);
        ClearWater();
        StillWater();
        Run("give 1001 60");
        Run("give 1010 60");
        Run("give 1002 20");
    }
    static void Run(const std::string& line) {
        const eng::ConsoleResult r = eng::Console::Execute(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.output;
    }
    // A row of floor tiles along +x at z = 0.5, numbered in the order built.
    std::vector<int> Row(float fromX, int n) {
        std::vector<int> nos;
        for (int i = 0; i < n; ++i) {
            Run("build 6 " + std::to_string(fromX + 2.0f * i) + " 0.5");
            nos.push_back(NewestNo());
        }
        return nos;
    }
    // The save number of the structure built last.
    int NewestNo() const {
        int no = 0;
        for (const eng::Transform* t : gm->AssetsTrans->transform().children())
            if (const StctCtrl* c = t->gameObject().GetComponent<StctCtrl>()) no = std::max(no, c->No());
        return no;
    }
    static bool Saved(int no) { return eng::Prefs::HasKey(std::to_string(no) + "stct"); }
    BuildMode* Build() const { return BuildMode::Instance(); }
    // The shark sent from (x, z) at the castaway standing at `at`.
    void SendShark(float x, float z, const glm::vec3& at) {
        player->GetComponent<PlayerMove>()->Teleport(at);
        Frame();
        gm->shark()->transform().SetPosition({x, SharkCtrl::SharkHt, z});
        gm->SharkAttack();
    }
    bool SharkIn(SharkCtrl::state s, float seconds) {
        return FramesUntil([&] { return shark->State() == s; }, seconds);
    }

    SharkCtrl* shark = nullptr;
    OctopusCtrl* octopus = nullptr;
};

TEST_F(CreatureTest, TheSharkBitesTheOutermostTileAndDestroysItAfterItsAttackTime) {
    const std::vector<int> nos = Row(4.5f, 4); // 4.5 .. 10.5
    SendShark(20.0f, 0.5f, {4.5f, 0.3f, 0.5f});
    ASSERT_TRUE(SharkIn(SharkCtrl::state::attack, 10.0f));
    ASSERT_NE(shark->Target(), nullptr);
    EXPECT_EQ(shark->Target()->GetComponent<StctCtrl>()->No(), nos.back()) << "the outermost tile on its line";
    const double contact = eng::Time::time();
    ASSERT_TRUE(SharkIn(SharkCtrl::state::bite, 3.0f));
    EXPECT_EQ(hub.warning(), SharkCtrl::WARNING);
    EXPECT_FLOAT_EQ(shark->ATKTime, 10.0f); // time 10 x 30 / atk 30
    // Still there just before the attack time is up, gone just after.
    Frames(static_cast<float>(contact + 9.8 - eng::Time::time()));
    EXPECT_TRUE(Saved(nos.back()));
    ASSERT_TRUE(SharkIn(SharkCtrl::state::goback, 0.5f));
    EXPECT_NEAR(eng::Time::time() - contact, 10.0, 0.1);
    EXPECT_FALSE(Saved(nos.back())) << "the bitten tile's record goes with it";
    for (std::size_t i = 0; i + 1 < nos.size(); ++i) EXPECT_TRUE(Saved(nos[i]));
    EXPECT_TRUE(hub.warning().empty());
    EXPECT_TRUE(shark->IsIdle());
    // It dives, then takes up its patrol again.
    ASSERT_TRUE(SharkIn(SharkCtrl::state::swim, 3.0f));
    Frames(1.0f);
    EXPECT_NEAR(std::abs(shark->DesPos().x), SharkCtrl::CORNER, 1e-4f);
}

TEST_F(CreatureTest, WallsInTheSharksWayAreSmashedWithoutStoppingIt) {
    const std::vector<int> nos = Row(4.5f, 3); // 4.5 .. 8.5, the right edge at x = 9.5
    Run("build 36 9.5 0.5 1");
    const int wall = NewestNo();
    ASSERT_TRUE(Saved(wall));
    SendShark(20.0f, 0.5f, {4.5f, 0.3f, 0.5f});
    ASSERT_TRUE(SharkIn(SharkCtrl::state::attack, 10.0f));
    EXPECT_FALSE(Saved(wall)) << "smashed on the way";
    EXPECT_EQ(shark->Target()->GetComponent<StctCtrl>()->No(), nos.back());
}

TEST_F(CreatureTest, StrikesCountOnlyWhileItBitesAndADefeatLeavesTheTileAndGivesMeat) {
    const std::vector<int> nos = Row(4.5f, 2);
    SendShark(20.0f, 0.5f, {4.5f, 0.3f, 0.5f});
    ASSERT_TRUE(SharkIn(SharkCtrl::state::attack, 10.0f));
    shark->UnderAttack(20);
    EXPECT_EQ(shark->HP(), shark->MaxHP) << "rearing, it cannot be struck";
    ASSERT_TRUE(SharkIn(SharkCtrl::state::bite, 3.0f));
    const float xp = Experience();
    const int meat = NewInvStore::GetItemNum(Iid::MEAT);
    // Through the spear, as the castaway strikes: aimed from the tile's edge.
    Run("give 3002 1");
    Run("tool 3002");
    Run("teleport 6.9 0.3 0.9");
    Frames(0.6f);
    for (int i = 0; i < 3 && shark->HP() > 0; ++i) {
        Run("aim shark");
        Run("swing");
        Frames(1.2f);
    }
    EXPECT_LE(shark->HP(), 0);
    EXPECT_EQ(gm->strikes(), 3) << "the spear's 20 three times against 60";
    EXPECT_EQ(shark->State(), SharkCtrl::state::goback);
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::MEAT), meat + 1);
    Frames(2.1f);
    EXPECT_GE(Experience() - xp, Xp(XPEvent::DEFEAT) + 3 * Xp(XPEvent::ATTACK) - 0.01f);
    // Well past the attack time: the tile is still there.
    Frames(10.0f);
    EXPECT_TRUE(Saved(nos.back()));
    EXPECT_FALSE(hub.lifeBars().at(0)->shown);
    // Strikes after the defeat do nothing; the next attack comes with full hit points.
    shark->UnderAttack(20);
    EXPECT_LE(shark->HP(), 0);
    gm->SharkAttack();
    EXPECT_EQ(shark->HP(), shark->MaxHP);
}

TEST_F(CreatureTest, ABittenTileMovedOrRemovedMeanwhileIsLeftAlone) {
    const std::vector<int> nos = Row(4.5f, 3);
    SendShark(20.0f, 0.5f, {4.5f, 0.3f, 0.5f});
    ASSERT_TRUE(SharkIn(SharkCtrl::state::bite, 12.0f));
    ASSERT_EQ(shark->Target()->GetComponent<StctCtrl>()->No(), nos.back());
    // The builder moves the bitten tile to the other side (as a paused build mode would).
    Run("move " + std::to_string(nos.back()) + " 4.5 2.5");
    const glm::vec3 moved = Build()->FindStct(nos.back())->transform().position();
    ASSERT_TRUE(SharkIn(SharkCtrl::state::goback, 11.0f));
    ASSERT_NE(Build()->FindStct(nos.back()), nullptr) << "the moved tile was not destroyed";
    EXPECT_EQ(Build()->FindStct(nos.back())->transform().position(), moved);
    EXPECT_TRUE(Saved(nos.back()));
    EXPECT_TRUE(Saved(nos[0]) && Saved(nos[1]));
}

class OctopusTest : public CreatureTest {
protected:
    void Surface(const glm::vec3& at) {
        player->GetComponent<PlayerMove>()->Teleport(at);
        Frame();
        gm->OctopusAttack();
        ASSERT_TRUE(FramesUntil([&] { return octopus->State() == OctopusCtrl::state::attack; }, 12.0f));
    }
};

TEST_F(OctopusTest, ACastawayWithinSixUnitsIsStruckOncePerIdleCycleAndTheKillGivesAFoot) {
    Row(4.5f, 3);
    Run("vitals 100 100 100");
    Surface({8.5f, 0.3f, 0.5f});
    EXPECT_EQ(octopus->transform().position().x, 10.5f) << "in the empty cell next to the castaway";
    EXPECT_EQ(octopus->StartForward(), glm::vec3(-1, 0, 0)) << "facing the raft";
    EXPECT_EQ(hub.warning(), OctopusCtrl::WARNING);
    EXPECT_TRUE(hub.lifeBars().at(1)->shown);
    const int before = octopus->Strikes();
    Frames(10.0f);
    // An idle cycle of 2.4 s and a blow of 0.9 s: three blows in ten seconds.
    EXPECT_EQ(octopus->Strikes() - before, 3);
    EXPECT_NEAR(GameStore::HP(), 100.0f - 3 * octopus->ATK, 1.0f);
    EXPECT_EQ(octopus->Duration(), 0.0f) << "the castaway never kept away";
    const int feet = NewInvStore::GetItemNum(Iid::SQUID);
    for (int i = 0; i < 4; ++i) octopus->UnderAttack(20);
    EXPECT_EQ(octopus->State(), OctopusCtrl::state::dead);
    EXPECT_EQ(NewInvStore::GetItemNum(Iid::SQUID), feet + 1);
    EXPECT_FALSE(hub.lifeBars().at(1)->shown);
    Frames(4.0f);
    EXPECT_NEAR(octopus->transform().position().y, OctopusCtrl::DEPTH, 1e-3f) << "back under the water";
}

TEST_F(OctopusTest, KeepAwayTimeAddsUpOverStretchesAndEachHeldTileGoesOnce) {
    const std::vector<int> nos = Row(4.5f, 3);
    Surface({8.5f, 0.3f, 0.5f});
    EXPECT_EQ(octopus->Held(), 1u) << "the one tile next to it, once however often it touches";
    // 20 s away on the far side, back within reach, then 11 s away again.
    player->GetComponent<PlayerMove>()->Teleport({-8.0f, 0.3f, 0.5f});
    Frames(20.0f);
    EXPECT_NEAR(octopus->Duration(), 20.0f, 0.1f);
    player->GetComponent<PlayerMove>()->Teleport({8.5f, 0.3f, 0.5f});
    Frames(3.0f);
    EXPECT_NEAR(octopus->Duration(), 20.0f, 0.1f);
    EXPECT_TRUE(octopus->IsAttacking());
    player->GetComponent<PlayerMove>()->Teleport({-8.0f, 0.3f, 0.5f});
    ASSERT_TRUE(FramesUntil([&] { return octopus->State() == OctopusCtrl::state::dead; }, 11.5f));
    EXPECT_FALSE(Saved(nos.back())) << "the tile it held is torn away";
    EXPECT_TRUE(Saved(nos[0]) && Saved(nos[1]));
    EXPECT_TRUE(hub.warning().empty());
    // A second attack starts afresh.
    gm->OctopusAttack();
    EXPECT_EQ(octopus->Duration(), 0.0f);
    EXPECT_EQ(octopus->HP(), octopus->MaxHP);
    EXPECT_EQ(octopus->Held(), 0u);
}

TEST_F(CreatureTest, TheArrowPointsToAnAttackingCreatureOutOfView) {
    Row(4.5f, 3);
    SendShark(20.0f, 0.5f, {4.5f, 0.3f, 0.5f});
    ASSERT_TRUE(SharkIn(SharkCtrl::state::attack, 10.0f));
    // The shark lies at +x: looking along +z it is to the right, along -z to the left,
    // along +x in view.
    const std::pair<float, std::string> cases[] = {{0.0f, "right"}, {180.0f, "left"}, {90.0f, ""}};
    for (const auto& [yaw, side] : cases) {
        Look(yaw, 10.0f);
        gm->MonsterDetector();
        EXPECT_EQ(hub.monster(), side) << "yaw " << yaw;
    }
    shark->UnderAttack(1000); // not while rearing: still attacking
    ASSERT_TRUE(SharkIn(SharkCtrl::state::bite, 3.0f));
    shark->UnderAttack(1000);
    Look(0.0f, 10.0f);
    gm->MonsterDetector();
    EXPECT_EQ(hub.monster(), "") << "no creature attacking, no arrow";
}

// The day's draw, from a stored clock: `hasAttack` 0 on the given time and stage.
class ScheduleTest : public CreatureTest {
protected:
    void Clock(int time, int stage) {
        gm->CancelInvoke("SharkAttack");
        gm->CancelInvoke("OctopusAttack");
        GameStore::ResetForTests();
        eng::Prefs::SetInt(Key::TIME, time);
        eng::Prefs::SetInt(Key::STAGE, stage);
        eng::Prefs::SetInt(Key::HAS_ATTACK, 0);
        GameStore::Init();
        ASSERT_FALSE(GameStore::HasAttack());
    }
};

TEST_F(ScheduleTest, StageOneBringsNoAttackButMarksTheDay) {
    // Play starting on day 0 by day (stage 1 lasts only that day).
    for (int seed = 1; seed <= 20; ++seed) {
        Clock(100, 1);
        AttackSchedule::SetSeed(static_cast<unsigned>(seed));
        gm->MonsterAttack();
        EXPECT_TRUE(GameStore::HasAttack());
        EXPECT_EQ(eng::Prefs::GetInt(Key::HAS_ATTACK, 0), 1);
        EXPECT_FALSE(gm->IsInvoking("SharkAttack") || gm->IsInvoking("OctopusAttack")) << "seed " << seed;
    }
    AttackSchedule::SetSeed(0);
}

TEST_F(ScheduleTest, TheTickThatStartsADayDrawsItsAttackOnce) {
    Clock(419, 2);
    gm->UpdateTime();
    EXPECT_EQ(GameStore::PresentDay(), 1);
    EXPECT_TRUE(GameStore::HasAttack());
    EXPECT_EQ(eng::Prefs::GetInt(Key::HAS_ATTACK, 0), 1);
    EXPECT_TRUE(gm->IsInvoking("SharkAttack")) << "day time: the shark comes today";
    // The next ticks of the day draw nothing more.
    gm->CancelInvoke("SharkAttack");
    gm->UpdateTime();
    EXPECT_FALSE(gm->IsInvoking("SharkAttack"));
}

} // namespace
