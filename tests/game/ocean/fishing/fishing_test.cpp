// The rod end to end in the raft scene: the cast, the float's landing, the bite ten
// seconds later and the escape ten seconds after that, reeling in before, during and
// after, the rod wearing on each fish and breaking on the last.
#include "../raft_play_fixture.h"

#include "engine/core/go_tools.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/xp_event.h"
#include "game/ocean/fishing/float_fly.h"
#include "game/ui/action_controls.h"

namespace {

using Mode = ActionButtons::main_mode;
using FloatMode = FloatFly::mode;

// Each test begins in still, empty water with the camera tilted 10 degrees down and an unused rod
// in hand. The base SetUp has to run first, because the other helpers go through the manager it
// fills in.
class FishingTest : public RaftPlayTest {
protected:
    void SetUp() override {
        RaftPlayTest::SetUp();
        StillWater();
        ClearWater();
        Look(0.0f, 10.0f);
        TakeRod(0);
    }
    // The rod in quick-bar slot 1 with `hp` uses left (0: a new one), taken in hand.
    void TakeRod(int hp) {
        NewInvStore::AddBagItem(Iid::FISHING_ROD, 1);
        // The new rod goes in first so that the lookup has a slot to find; `hp` is then applied at
        // that same slot.
        if (hp > 0) NewInvStore::TryAddOldToolToBag(NewInvStore::GetNextItemIndex(0, Iid::FISHING_ROD), Iid::FISHING_ROD, hp);
        ASSERT_TRUE(ActionControls::SelectSlot(NewInvStore::GetNextItemIndex(0, Iid::FISHING_ROD)));
        Frame();
        ASSERT_EQ(hub.buttons().mainMode(), Mode::fish);
        ASSERT_NE(gm->fishPoint(), nullptr);
    }
    // Looks the float up afresh on each call and gives null while none is out, so a test can ask
    // again after a cast has ended.
    FloatFly* Float() const {
        eng::GameObject* f = gm->floatObj();
        return f ? f->GetComponent<FloatFly>() : nullptr;
    }
    // Casts with a full charge and runs until the float lies on the water.
    void CastAndLand() {
        gm->Fishing(1.0f);
        ASSERT_NE(Float(), nullptr);
        EXPECT_EQ(Float()->currentMode(), FloatMode::idle);
        EXPECT_EQ(gm->floatObj()->parent(), gm->fishPoint()) << "it waits on the rod tip while the cast plays";
        // Stops on the first frame that finds the float on the water, so the seconds a test runs
        // afterwards count from the landing.
        ASSERT_TRUE(FramesUntil([&] { return Float()->currentMode() == FloatMode::flotage; }, 5.0f));
        EXPECT_EQ(hub.buttons().mainMode(), Mode::close);
    }
    int Fish() const { return NewInvStore::GetBagItemNum(Iid::FISH); }
    int RodHP() const { return NewInvStore::GetBagToolHP(NewInvStore::GetNextItemIndex(0, Iid::FISHING_ROD)); }
};

TEST_F(FishingTest, ReelingBeforeTheBiteLandsNothingAndDuringItOneFish) {
    struct Case {
        float after; // seconds on the water before the tap
        int fish;
    };
    // Both cases share one scene and one rod, so bag, wear and experience are compared as
    // differences. Nine seconds fall short of the bite at ten; fifteen lie midway between the bite
    // and the escape at twenty.
    for (const Case c : {Case{9.0f, 0}, Case{15.0f, 1}}) {
        const int fishBefore = Fish(), hpBefore = RodHP();
        const float xp = Experience();
        CastAndLand();
        Frames(c.after);
        ActionControls::MainTap(); // "close": reel in
        ASSERT_TRUE(FramesUntil([&] { return gm->floatObj() == nullptr; }, 2.0f)) << c.after;
        EXPECT_EQ(Fish() - fishBefore, c.fish) << c.after;
        EXPECT_FLOAT_EQ(Experience() - xp, c.fish * Xp(XPEvent::FISH)) << c.after;
        EXPECT_EQ(hpBefore - RodHP(), c.fish) << "a landed fish wears the rod";
        EXPECT_EQ(gm->fishLine(), nullptr) << c.after;
        EXPECT_EQ(hub.buttons().mainMode(), Mode::fish) << c.after;
    }
}

TEST_F(FishingTest, TheFishBitesAtTenSecondsAndGetsAwayTenSecondsLater) {
    CastAndLand();
    ASSERT_NE(gm->fishLine(), nullptr);
    // The waits add up around the two limits: 9.9 s is just before the bite, 10.15 s just after
    // it, and 19.85 s just before the escape.
    Frames(9.9f);
    // The float has one child of its own, so the hooked fish makes the count two.
    EXPECT_EQ(gm->floatObj()->transform().childCount(), 1) << "no fish yet";
    Frames(0.25f);
    EXPECT_EQ(Float()->currentMode(), FloatMode::fish);
    EXPECT_EQ(gm->floatObj()->transform().childCount(), 2) << "the fish hangs under the float";
    Frames(9.7f);
    EXPECT_EQ(Float()->currentMode(), FloatMode::fish);
    ASSERT_TRUE(FramesUntil([&] { return gm->floatObj() == nullptr; }, 2.0f));
    EXPECT_EQ(Fish(), 0);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::fish);
}

TEST_F(FishingTest, TheLastUseOfTheRodStillLandsItsFishAndPutsTheHookBack) {
    // SetUp already handed out a new rod; it has to go so that the one with a single use left is
    // the only rod the lookup can find.
    NewInvStore::RemoveBagItem(NewInvStore::GetNextItemIndex(0, Iid::FISHING_ROD));
    gm->UseTool(Iid::HOOK);
    hub.ToCollect();
    TakeRod(1);
    CastAndLand();
    // Two seconds into the bite, so the tap lands a fish and spends the last use.
    Frames(12.0f);
    ActionControls::MainTap();
    ASSERT_TRUE(FramesUntil([&] { return gm->floatObj() == nullptr; }, 2.0f));
    EXPECT_EQ(Fish(), 1);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::FISHING_ROD), 0);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    EXPECT_TRUE(gm->HookGun->activeSelf());
    EXPECT_EQ(gm->fishLine(), nullptr);
}

TEST_F(FishingTest, AShortCastThrowsNothingAndAFloatTouchingTheRaftEndsAtOnce) {
    gm->Fishing(0.2f);
    // Checked without running a frame: a charge of 0.2 is turned down inside the call itself.
    EXPECT_EQ(gm->floatObj(), nullptr);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::fish);
    eng::GameObject* wall = eng::GOTools::AddChild(gm->AssetsTrans.get(), "Stct/Wall", {0.5f, 0.0f, 2.0f});
    ASSERT_NE(wall, nullptr);
    Frame();
    // A negative pitch looks up, here 10 degrees, with the wall two units ahead along +z.
    Look(0.0f, -10.0f);
    gm->Fishing(1.0f);
    // Three seconds end well before the ten-second bite, so an escaping fish cannot be what
    // removed the float.
    ASSERT_TRUE(FramesUntil([&] { return gm->floatObj() == nullptr; }, 3.0f));
    EXPECT_EQ(Fish(), 0);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::fish);
}

} // namespace
