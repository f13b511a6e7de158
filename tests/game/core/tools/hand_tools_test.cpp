// The tools in the castaway's hand in the raft scene: what each puts in hand, the 1.1 s
// between swings, strikes on creatures on scaled time, fetching sea water with the cup,
// the filled cup following the bag, and the crosshair.
#include "../../ocean/raft_play_fixture.h"

#include "engine/core/go_tools.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_emitter.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tools/monster_ctrl.h"
#include "game/core/tools/tool_model.h"
#include "game/ui/action_controls.h"

namespace {

using Mode = ActionButtons::main_mode;

// A creature that counts the blows it takes.
class Dummy : public MonsterCtrl {
public:
    // Does not call the base class, so a blow changes these counters and nothing else, and the
    // creature stands however often it is hit.
    void UnderAttack(int atk) override {
        ++hits;
        damage += atk;
    }
    int hits = 0;
    int damage = 0;
};

class HandToolsTest : public RaftPlayTest {
protected:
    void SetUp() override {
        RaftPlayTest::SetUp();
        StillWater();
        ClearWater();
        Look(0.0f, 0.0f);
    }
    // Puts iid in the quick bar and taps its slot.
    void Take(int iid) {
        // Adds the item only when the bag has none, so repeated calls do not pile up copies. The
        // slot is looked up again afterwards because the first answer may have been negative.
        if (NewInvStore::GetNextItemIndex(0, iid) < 0) NewInvStore::AddBagItem(iid, 1);
        const int slot = NewInvStore::GetNextItemIndex(0, iid);
        // A failed assert here leaves Take but not the test that called it.
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, NewInvStore::QUICK_BAR);
        ActionControls::SelectSlot(slot);
        Frame();
    }
    // Gives 0 for an empty hand and also for a held object without a ToolModel.
    int HeldIid() const {
        const eng::GameObject* t = gm->toolObject();
        const ToolModel* m = t ? t->GetComponent<ToolModel>() : nullptr;
        return m ? m->tools.Iid : 0;
    }
    // A creature 1.2 units in front of the eyes.
    Dummy* Creature() {
        eng::GameObject* g = world.CreateObject("Dummy");
        g->SetTag(Tag::MONSTER);
        // Placed once along the current view, so turn or move the player before calling this. With
        // a level view the near face of the 0.6 box is about 0.9 units from the eyes.
        g->transform().SetPosition(cam->transform().position() + cam->transform().forward() * 1.2f);
        g->AddComponent<eng::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
        Frame();
        return g->AddComponent<Dummy>();
    }
};

TEST_F(HandToolsTest, EachToolPutsItsModelInHandAndItsModeOnTheButton) {
    struct Case {
        int iid;
        // The hook has 0 here because it is shown through the separate HookGun object and not as a
        // tool model.
        int held;   // the model's record (0: nothing in hand)
        bool gun;   // the hook gun shown
        bool aims;  // the crosshair may light
        Mode mode;
    };
    const Case cases[] = {
        {Iid::HAMMER, Iid::HAMMER, false, true, Mode::usetool},
        {Iid::SPEAR, Iid::SPEAR, false, true, Mode::usetool},
        {Iid::AXE, Iid::AXE, false, true, Mode::usetool},
        {Iid::FISHING_ROD, Iid::FISHING_ROD, false, false, Mode::fish},
        {Iid::CUP, Iid::CUP, false, true, Mode::usetool},
        {Iid::HOOK, 0, true, false, Mode::collect},
    };
    // The rows share one running game, so each starts with the previous tool still in hand and
    // also checks that it is taken away.
    for (const Case& c : cases) {
        // Goes straight to the manager, without the bag and the slot tap that Take uses.
        gm->UseTool(c.iid);
        Frame();
        EXPECT_EQ(HeldIid(), c.held) << c.iid;
        EXPECT_EQ(gm->HookGun->activeSelf(), c.gun) << c.iid;
        EXPECT_EQ(gm->isShow(), c.aims) << c.iid;
        EXPECT_EQ(hub.buttons().mainMode(), c.mode) << c.iid;
        // The hook row has no tool object to ask for a layer.
        if (c.held) {
            EXPECT_EQ(gm->toolObject()->layer(), gm->ArmRightPointTrans->layer()) << "seen by the first-person camera";
        }
        // The cup row comes right after the rod, so it also checks that the rod's tip is cleared
        // again.
        EXPECT_EQ(gm->fishPoint() != nullptr, c.iid == Iid::FISHING_ROD) << "the rod's tip, for its cast";
    }
    // The pickaxe and anything that is no tool leave the hand empty, the gun hidden.
    for (int other : {Iid::PICKAXE, Iid::PLANK, 424242}) {
        gm->UseTool(other);
        Frame();
        EXPECT_EQ(gm->toolObject(), nullptr) << other;
        EXPECT_FALSE(gm->HookGun->activeSelf()) << other;
        EXPECT_FALSE(gm->isShow()) << other;
    }
}

TEST_F(HandToolsTest, ThePickaxeIsRefusedOnTheRaftAndAToolBeyondTheQuickBarOpensItsPanel) {
    Take(Iid::PICKAXE);
    // back() on an empty list is undefined, so the test stops here if no hint was given.
    ASSERT_FALSE(hub.hints().empty());
    EXPECT_EQ(hub.hints().back(), "不能用在木筏上 !");
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    // Fills the free quick bar slots with axes so that the spear lands behind them. The loop ends
    // only because each axe takes a slot of its own; an item that stacks would keep it running.
    for (int i = NewInvStore::GetNextEmptyIndex(0); i >= 0 && i < NewInvStore::QUICK_BAR; i = NewInvStore::GetNextEmptyIndex(0))
        NewInvStore::AddBagItem(Iid::AXE, 1);
    NewInvStore::AddBagItem(Iid::SPEAR, 1);
    const int slot = NewInvStore::GetNextItemIndex(0, Iid::SPEAR);
    ASSERT_GE(slot, NewInvStore::QUICK_BAR);
    // Clicks through the hub, since Take accepts quick bar slots only.
    hub.OnItemClick(slot, Iid::SPEAR, true);
    EXPECT_TRUE(hub.IsOpen("info"));
    EXPECT_NE(HeldIid(), Iid::SPEAR);
}

TEST_F(HandToolsTest, SwingsCloserThanOnePointOneSecondsApartAreDropped) {
    struct Case {
        float gap;
        int swings;
    };
    // The two gaps lie on either side of the 1.1 s limit.
    for (const Case c : {Case{1.0f, 1}, Case{1.2f, 2}}) {
        Take(Iid::SPEAR);
        Frames(1.5f); // clear of any earlier swing
        // swings() counts over the whole test, so each round compares with its own start.
        const int before = gm->swings();
        ActionControls::MainTap();
        Frames(c.gap);
        ActionControls::MainTap();
        EXPECT_EQ(gm->swings() - before, c.swings) << c.gap;
    }
}

TEST_F(HandToolsTest, ASpearStrikesTheCreatureInFrontOnScaledTimeAndWears) {
    Take(Iid::SPEAR);
    Dummy* d = Creature();
    const int slot = NewInvStore::GetNextItemIndex(0, Iid::SPEAR);
    // Wear and experience are read before the swing, so the checks below measure what this one
    // blow changed.
    const int hp = NewInvStore::GetBagToolHP(slot);
    const float xp = Experience();
    eng::Time::SetTimeScale(0.0f);
    ActionControls::MainTap();
    Frames(1.0f);
    EXPECT_EQ(d->hits, 0) << "the blow waits while time stands still";
    // The pending blow is delayed, not lost: half a second of running time is enough for it to
    // land, once.
    eng::Time::SetTimeScale(1.0f);
    Frames(0.5f);
    EXPECT_EQ(d->hits, 1);
    EXPECT_EQ(d->damage, 20) << "the spear's attack from the tools table";
    EXPECT_EQ(NewInvStore::GetBagToolHP(slot), hp - 1);
    EXPECT_FLOAT_EQ(Experience(), xp + Xp(XPEvent::ATTACK));
    EXPECT_EQ(gm->strikes(), 1);
    eng::GameObject* blood = world.Find("Blood");
    ASSERT_NE(blood, nullptr) << "a strike shows blood where it hit";
    EXPECT_FALSE(blood->GetComponent<eng::ParticleEmitter>()->particles().empty());
    // Swinging at nothing: no wear, no experience.
    d->gameObject().transform().Translate({0.0f, 10.0f, 0.0f});
    // Longer than the 1.1 s pause; otherwise the tap would be dropped and the miss would prove
    // nothing.
    Frames(1.2f);
    ActionControls::MainTap();
    Frames(0.6f);
    EXPECT_EQ(d->hits, 1);
    EXPECT_EQ(NewInvStore::GetBagToolHP(slot), hp - 1);
}

TEST_F(HandToolsTest, TheLastBlowOfASpearPutsTheHookBackInHand) {
    Take(Iid::SPEAR);
    const int slot = NewInvStore::GetNextItemIndex(0, Iid::SPEAR);
    // The spear is already in hand when its bag record is set to one use, hence the second click
    // below.
    NewInvStore::TryAddOldToolToBag(slot, Iid::SPEAR, 1);
    hub.OnItemClick(slot, Iid::SPEAR, true); // taken again with its one use left
    Creature();
    ActionControls::MainTap();
    Frames(0.6f);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::SPEAR), 0);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    EXPECT_TRUE(gm->HookGun->activeSelf());
}

TEST_F(HandToolsTest, ACupAimedAtTheSeaFillsEveryCupAndAtTheDeckNothing) {
    NewInvStore::AddBagItem(Iid::CUP, 1);
    // With two cups in the bag Take adds no third, which is why two filled ones are expected
    // later.
    NewInvStore::AddBagItem(Iid::CUP, 1);
    Take(Iid::CUP);
    // Straight down onto the deck: no water there.
    Look(0.0f, 45.0f);
    ActionControls::MainTap();
    Frames(0.8f);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::SWATER), 0);
    EXPECT_FALSE(gm->hasWater());
    // At the boat's front edge, looking down over it at the sea.
    player->transform().SetPosition({0.5f, player->transform().position().y, 3.2f});
    Frames(1.2f);
    ActionControls::MainTap();
    Frames(0.8f);
    // One dip fills both cups, not just the one in hand.
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::CUP), 0);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::SWATER), 2);
    EXPECT_TRUE(gm->hasWater());
    EXPECT_FALSE(gm->isShow());
    EXPECT_EQ(hub.buttons().icon(), "Icon_SaltWater");
    ASSERT_NE(gm->toolObject(), nullptr);
    // The filled cup is held as food, so its id is read from a FoodModel and not through HeldIid.
    EXPECT_EQ(gm->toolObject()->GetComponent<FoodModel>()->food.Fid, Iid::SWATER);
    // Drinking the last of it puts the hook back at the next bag refresh.
    NewInvStore::ConsumeAll(Iid::SWATER);
    Frame();
    EXPECT_TRUE(gm->HookGun->activeSelf());
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
}

TEST_F(HandToolsTest, TheCrosshairIsCheckedEverySecondOnceThePlayBegins) {
    EXPECT_TRUE(gm->IsInvoking("ShowHolo"));
    Take(Iid::SPEAR);
    Creature();
    // A little over the one second interval, so at least one check falls within it without a
    // direct call to ShowHolo.
    Frames(1.1f);
    EXPECT_TRUE(hub.holo());
}

TEST_F(HandToolsTest, TheCrosshairLightsOnlyWhenTheHeldToolWouldHit) {
    Take(Iid::HAMMER);
    // Called directly so that the test does not wait for the timer.
    gm->ShowHolo();
    EXPECT_FALSE(hub.holo());
    Creature();
    gm->ShowHolo();
    EXPECT_TRUE(hub.holo());
    Take(Iid::AXE);
    gm->ShowHolo();
    // The creature that lit the crosshair for the hammer is still in front.
    EXPECT_FALSE(hub.holo()) << "the axe only lights on a tree";
    gm->UseTool(Iid::HOOK);
    gm->ShowHolo();
    EXPECT_FALSE(hub.holo());
}

TEST_F(HandToolsTest, AMissingToolModelFallsBackToTheFirstWithAnError) {
    int errors = 0;
    // A listener of its own, because LogRecorder does not keep the level and this test needs an
    // error.
    const int id = eng::Log::AddListener([&](eng::Log::level l, const std::string& line) {
        if (l == eng::Log::level::error && line == "Tool : 3999 doesn't exist !") ++errors;
    });
    const GameManager::PfbTool* t = gm->GetPfbTools(3999);
    // Removed before the asserts: the lambda refers to a local counter, and an assert that returns
    // early would leave the listener behind.
    eng::Log::RemoveListener(id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t, &gm->PfbTools.front());
    EXPECT_EQ(errors, 1);
    // Food has no such fallback: an unknown id gives null.
    EXPECT_EQ(gm->GetFoodPfb(12345), nullptr);
}

class SavedToolTest : public RaftPlayTest, public ::testing::WithParamInterface<int> {
protected:
    // Both are set before the play starts: the item in the bag and the saved choice that names it.
    void BeforeStart() override {
        NewInvStore::AddBagItem(GetParam(), 1);
        GameStore::CurrentTool = GetParam();
    }
};

TEST_P(SavedToolTest, OnlyAWeaponOrTheAxeComesBackInHandAtStart) {
    const int iid = GetParam();
    const bool back = iid == Iid::HAMMER || iid == Iid::SPEAR || iid == Iid::AXE;
    const eng::GameObject* t = gm->toolObject();
    const ToolModel* m = t ? t->GetComponent<ToolModel>() : nullptr;
    // A tool that does not come back leaves no ToolModel in hand, which reads as 0.
    EXPECT_EQ(m ? m->tools.Iid : 0, back ? iid : 0);
    EXPECT_EQ(gm->HookGun->activeSelf(), !back);
    EXPECT_EQ(hub.buttons().mainMode(), back ? Mode::usetool : Mode::collect);
}

// Two that come back and two that do not. Each value gets a fresh fixture, which it needs because
// the saved tool is taken up at the start.
INSTANTIATE_TEST_SUITE_P(Tools, SavedToolTest,
                         ::testing::Values(Iid::SPEAR, Iid::AXE, Iid::FISHING_ROD, Iid::CUP));

} // namespace
