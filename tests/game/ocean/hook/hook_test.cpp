// The hook end to end in the raft scene: the charge decides the straight flight, the hook
// flies at 10 u/s and falls, lands or catches, comes back by itself past 16 units or on
// the raft's walls, is reeled in at 6 u/s and hands its whole catch to the hub.
#include "../raft_play_fixture.h"

#include "engine/anim/animation.h"
#include "engine/core/go_tools.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/player/joystick.h"
#include "game/core/player/view_ctrl.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/xp_event.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/ocean/hook/hook_fly.h"
#include "game/ui/action_controls.h"

#include <cmath>

namespace {

using Mode = ActionButtons::main_mode;
using Vice = ActionButtons::vice_mode;

// Each test starts with level aim along +z over still, empty water. Throws go straight to the
// manager or through the main button, and the outcome is read from the hook, the hub's buttons,
// the bag and the experience total.
class HookTest : public RaftPlayTest {
protected:
    void SetUp() override {
        RaftPlayTest::SetUp();
        StillWater();
        ClearWater();
        Look(0.0f, 0.0f);
        Frame();
    }
    // Null while no hook is out, which is why several waits below test the pointer before asking
    // whether the hook has stopped.
    HookFly* Fly() const {
        eng::GameObject* h = gm->hook();
        return h ? h->GetComponent<HookFly>() : nullptr;
    }
    // Needs a hook to be out; there is no null check here.
    glm::vec3 HookPos() const { return gm->hook()->transform().position(); }
    // Reels in: the main button held until the hook is back (or `seconds` pass).
    bool ReelIn(float seconds = 10.0f) {
        ActionControls::MainPress();
        const bool back = FramesUntil([&] { return gm->hook() == nullptr; }, seconds);
        // The button is let go even when the time runs out, so a failed reel does not leave it
        // held for the steps that follow.
        ActionControls::MainRelease();
        return back;
    }
    int Bag(int iid) const { return NewInvStore::GetBagItemNum(iid); }
};

TEST_F(HookTest, TheChargeSetsTheStraightFlightAndShortChargesThrowNothing) {
    struct Case {
        float held;
        bool thrown;
        float distance;
    };
    // The flight is 8 units per second held, capped at 8: 0.5 s gives 4, 1 s gives 8, and 2.5 s
    // still gives 8. A hold of exactly 0.25 s is on the refusing side of the limit.
    const Case cases[] = {{0.2f, false, 0}, {0.25f, false, 0}, {0.5f, true, 4}, {1.0f, true, 8}, {2.5f, true, 8}};
    for (const Case& c : cases) {
        // The charge animation runs for 0.3 s before the throw, so that a clip found stopped at
        // time zero shows a reset.
        gm->PlayAnim("tforce");
        Frames(0.3f);
        gm->Throw(c.held);
        ASSERT_EQ(gm->hook() != nullptr, c.thrown) << c.held;
        EXPECT_EQ(hub.fill(), 0.0f) << "the power bar is cleared either way";
        if (!c.thrown) {
            // The gun's charge clip is back at its start and stopped.
            eng::Animation* gun = gm->HookGun->GetComponent<eng::Animation>();
            EXPECT_FALSE(gun->isPlaying()) << c.held;
            EXPECT_EQ(gun->state("acc")->time(), 0.0f) << c.held;
            EXPECT_EQ(hub.buttons().mainMode(), Mode::collect) << c.held;
            continue;
        }
        Frame();
        ASSERT_NE(Fly(), nullptr);
        EXPECT_FLOAT_EQ(Fly()->distance(), c.distance) << c.held;
        EXPECT_FALSE(gm->HookTrans->activeSelf()) << "the resting hook is hidden while one is out";
        EXPECT_EQ(hub.buttons().mainMode(), Mode::idle);
        // Puts the hook away without reeling, so the next case starts with none out; the 0.2 s
        // that follow outlast the gun's 0.15 s delay.
        gm->InitHook();
        Frames(0.2f);
        EXPECT_TRUE(gm->HookTrans->activeSelf()) << "0.15 s later the gun shows its hook again";
    }
}

TEST_F(HookTest, TheHookFliesStraightAtTenUnitsASecondThenFallsAndLands) {
    gm->Throw(1.0f);
    Frame();
    const glm::vec3 start = HookPos();
    Frames(0.5f);
    const glm::vec3 mid = HookPos();
    // Ten units a second for half a second is 5 units, measured over the water only. The tolerance
    // of 0.25 is about one and a half frames of flight.
    EXPECT_NEAR(glm::length(glm::vec2(mid.x - start.x, mid.z - start.z)), 5.0f, 0.25f);
    EXPECT_NEAR(mid.y, start.y, 1e-3f) << "straight for its first 8 units";
    EXPECT_EQ(hub.buttons().viceMode(), Vice::idle);
    ASSERT_TRUE(FramesUntil([&] { return Fly()->stopped(); }, 5.0f));
    EXPECT_LE(HookPos().y, Const::SEA_LEVEL + 0.01f);
    EXPECT_GT(HookPos().z, start.z + 8.0f) << "it fell beyond its straight flight";
    // An empty hook on the water offers both ways home: the main button reels it in and the second
    // one cancels the throw.
    EXPECT_EQ(hub.buttons().mainMode(), Mode::pull);
    EXPECT_EQ(hub.buttons().viceMode(), Vice::cancel);
    // The rope runs from the gun's muzzle to the hook while the hook is out.
    auto* rope = gm->RopeGO->GetComponent<eng::LineRenderer>();
    EXPECT_TRUE(gm->RopeGO->activeSelf());
    EXPECT_LT(glm::length(rope->end - HookPos()), 1e-3f);
    EXPECT_LT(glm::length(rope->start - gm->ropeEnd()->transform().position()), 1e-3f);
    // The rope texture repeats with length, 0.46 per unit, so a 10-unit rope would give 4.6.
    EXPECT_NEAR(gm->ropeTexture(), 0.46f * glm::length(rope->end - rope->start), 1e-3f);
    // A splash where it landed; a wake behind it while it is reeled in, gone with it.
    eng::GameObject* splash = world.Find("Splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->GetComponent<eng::ParticleEmitter>()->particles().empty());
    EXPECT_NEAR(splash->transform().position().x, HookPos().x, 1e-3f);
    ActionControls::MainPress();
    Frames(0.3f);
    eng::GameObject* wake = world.Find("Wake");
    ASSERT_NE(wake, nullptr);
    EXPECT_TRUE(wake->GetComponent<eng::ParticleEmitter>()->playing);
    ASSERT_TRUE(FramesUntil([&] { return gm->hook() == nullptr; }, 6.0f));
    ActionControls::MainRelease();
    EXPECT_FALSE(gm->RopeGO->activeSelf());
    // The wake object is switched off and not destroyed, so the pointer found during the reel can
    // still be read here.
    EXPECT_FALSE(wake->activeSelf());
}

TEST_F(HookTest, TheRopeFollowsTheViewAndTheCastawaysMoves) {
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return Fly()->stopped(); }, 4.0f));
    // With the hook's own updates off, a change in the rope's start has to come from turning the
    // view or walking.
    Fly()->SetEnabled(false); // the hook itself no longer redraws the rope
    auto* rope = gm->RopeGO->GetComponent<eng::LineRenderer>();
    const glm::vec3 before = rope->start;
    ViewCtrl* view = world.FindObjectOfType<ViewCtrl>();
    ASSERT_NE(view, nullptr);
    view->Press(3);
    view->Drag(3, {40.0f, 0.0f});
    view->Release(3);
    // No frame runs between the drag and this check, so the drag itself has to redraw the rope.
    EXPECT_GT(glm::length(rope->start - before), 0.01f);
    EXPECT_LT(glm::length(rope->start - gm->ropeEnd()->transform().position()), 1e-4f);
    const glm::vec3 turned = rope->start;
    Joystick::OffsetV = 1.0f;
    Frames(0.3f);
    // The joystick offset is static and outlives this test's world, so it goes back to zero before
    // the checks.
    Joystick::OffsetV = 0.0f;
    EXPECT_GT(glm::length(rope->start - turned), 0.1f);
    EXPECT_LT(glm::length(rope->start - gm->ropeEnd()->transform().position()), 0.05f);
}

TEST_F(HookTest, AHookThrownUpPastSixteenUnitsComesBackByItself) {
    Look(0.0f, -45.0f);
    const float xp = Experience();
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return gm->hook() == nullptr; }, 4.0f));
    // No button was pressed, yet coming back by itself earns the same experience as a cancelled
    // throw.
    EXPECT_FLOAT_EQ(Experience(), xp + Xp(XPEvent::CANCEL));
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
}

TEST_F(HookTest, AHookCaughtInTheAirStaysAtItsHeightAndIsPulledFlatAtSixUnitsASecond) {
    eng::GameObject* plank = Drop(Iid::PLANK, 0.5f, 4.0f);
    // Lifts the plank from the water to just below eye level, into the path of a level throw, so
    // the catch happens during the straight flight.
    plank->transform().SetPosition({0.45f, cam->transform().position().y - 0.05f, 4.0f});
    const float xp = Experience();
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return plank->parent() == gm->hook(); }, 2.0f));
    // A caught piece becomes a child of the hook and its own control is switched off, so it moves
    // with the hook.
    EXPECT_FALSE(plank->GetComponent<ResCtrl>()->enabled());
    EXPECT_TRUE(Fly()->stopped());
    EXPECT_EQ(hub.buttons().viceMode(), Vice::idle) << "nothing can cancel once something hangs on it";
    const float height = HookPos().y;
    Frames(0.5f);
    EXPECT_FLOAT_EQ(HookPos().y, height);
    // Measured before the press, because the swing's speed is set from the distance at that
    // moment. Height is dropped since the pull is flat.
    glm::vec3 d = player->transform().position() - HookPos();
    d.y = 0.0f;
    ActionControls::MainPress();
    Frame();
    // The reel-down swing is timed to the distance to pull.
    const eng::AnimationState* down = gm->ArmRight->GetComponent<eng::Animation>()->state("down");
    // A longer pull gives a slower swing: at 4 units the speed is 12 / 4 * 0.05 = 0.15, at 6 units
    // 0.1.
    EXPECT_NEAR(down->speed(), 12.0f / glm::length(d) * 0.05f, 0.01f);
    EXPECT_TRUE(gm->isPull());
    const glm::vec3 a = HookPos();
    Frames(0.25f);
    const glm::vec3 b = HookPos();
    EXPECT_FLOAT_EQ(b.y, height);
    // Six units a second for a quarter second is 1.5 units; the tolerance is a little over one
    // frame's travel of 0.1.
    EXPECT_NEAR(glm::length(b - a), 6.0f * 0.25f, 0.12f);
    ASSERT_TRUE(FramesUntil([&] { return gm->hook() == nullptr; }, 5.0f));
    ActionControls::MainRelease();
    EXPECT_EQ(Bag(Iid::PLANK), 2) << "a plank yields the stage's count";
    // Experience is paid for each piece caught: one plank puts two in the bag but earns a single
    // award.
    EXPECT_FLOAT_EQ(Experience(), xp + Xp(XPEvent::COLLECT));
    EXPECT_FALSE(plank->activeSelf()) << "back in the pool";
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    EXPECT_EQ(hub.bannerIid(), Iid::PLANK);
}

TEST_F(HookTest, ReelingThroughDebrisAndANetGathersEveryPiece) {
    // A net beyond the boat's front with two pieces in it, two planks further out.
    eng::GameObject* net = eng::GOTools::AddChild(gm->AssetsTrans.get(), "Stct/ItemNet", {0.5f, 0.0f, 5.5f});
    ASSERT_NE(net, nullptr);
    Frame();
    for (float x : {0.3f, 0.7f}) Drop(Iid::THATCH, x, 5.5f);
    Frames(0.2f);
    // The net takes drifting pieces as its children; both must be in it before the throw, or the
    // catch would prove nothing about nets.
    ASSERT_EQ(net->transform().childCount(), 2);
    Drop(Iid::PLANK, 0.45f, 8.0f);
    Drop(Iid::PLANK, 0.45f, 9.5f);
    Look(0.0f, 4.0f);
    const float xp = Experience();
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return Fly() && Fly()->stopped(); }, 4.0f));
    ASSERT_TRUE(ReelIn());
    EXPECT_EQ(Bag(Iid::PLANK), 4);
    EXPECT_EQ(Bag(Iid::THATCH), 4);
    EXPECT_EQ(net->transform().childCount(), 0);
    // Two planks and two thatch at two items each make eight items, but only the four pieces earn
    // experience.
    EXPECT_FLOAT_EQ(Experience(), xp + 4.0f * Xp(XPEvent::COLLECT));
}

// The opening hid the drifting debris and left its crate lying still; hooking that crate
// once the opening is over gives the starter pack and brings the debris back into view.
TEST_F(HookTest, TheFirstCrateAfterTheOpeningBringsTheDebrisBack) {
    // The fixture marks the first crate as already opened; without the key this castaway has yet
    // to get the pack.
    store.DeleteKey("IsFirstBox");
    gm->SpawnerTrans->transform().SetLocalScale(glm::vec3(0.0f));
    eng::GameObject* crate = ResPool::Reuse(0);
    // The crate must hang outside the spawner, whose zero scale would otherwise shrink it away
    // with the debris.
    crate->transform().SetParent(nullptr, true);
    crate->transform().SetPosition({0.4f, -0.2f, 5.0f});
    Look(0.0f, 12.0f);
    Frame();
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return crate->parent() == gm->hook(); }, 3.0f));
    ASSERT_TRUE(ReelIn());
    EXPECT_EQ(gm->SpawnerTrans->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Bag(Iid::PLANK), 30);
    EXPECT_EQ(Bag(Iid::THATCH), 30);
    EXPECT_EQ(Bag(Iid::SCRAP), 30);
    EXPECT_EQ(eng::Prefs::GetInt("IsFirstBox"), 1);
    EXPECT_TRUE(hub.IsOpen("state-hint"));
}

TEST_F(HookTest, AWallStopsTheHookButAShipwayLetsItThrough) {
    eng::GameObject* wall = eng::GOTools::AddChild(gm->AssetsTrans.get(), "Stct/Wall", {0.5f, 0.0f, 3.0f});
    ASSERT_NE(wall, nullptr);
    Frame();
    gm->Throw(1.0f);
    // No button is held, so a hook gone within a second was sent back by the wall; an open throw
    // of this charge spends 0.8 s on its straight flight alone.
    ASSERT_TRUE(FramesUntil([&] { return gm->hook() == nullptr; }, 1.0f));
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    // The wall goes first, so that the shipway is the only thing the second throw can meet.
    eng::GOTools::Destroy(wall);
    eng::GameObject* shipway = eng::GOTools::AddChild(gm->AssetsTrans.get(), "Stct/Shipway", {0.5f, 0.0f, 5.0f});
    ASSERT_NE(shipway, nullptr);
    Frames(0.3f);
    Look(0.0f, 30.0f); // down onto the shipway's deck
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return Fly() && Fly()->stopped(); }, 4.0f));
    EXPECT_NE(gm->hook(), nullptr) << "it went through the shipway into the water";
}

TEST_F(HookTest, AFullBagLosesTheCatchWithAHintAndTheHookComesHomeEmpty) {
    // Adds one axe fewer than the bag has slots and relies on the starting bag to fill the last;
    // the assert below confirms that no slot is free.
    for (int i = 1; i < NewInvStore::SIZE; ++i) NewInvStore::AddBagItem(Iid::AXE, 1);
    ASSERT_FALSE(NewInvStore::CanAddNewBagItem());
    eng::GameObject* plank = Drop(Iid::PLANK, 0.45f, 6.0f);
    // Counted after the drop, since taking the plank may itself draw on the pool. The lost catch
    // then has to raise the count by exactly one.
    const std::size_t parked = ResPool::ParkedCount();
    Look(0.0f, 12.0f);
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return Fly() && Fly()->stopped(); }, 4.0f));
    ASSERT_TRUE(ReelIn());
    EXPECT_EQ(Bag(Iid::PLANK), 0);
    ASSERT_FALSE(hub.hints().empty());
    EXPECT_EQ(hub.hints().back(), "库存满了！");
    EXPECT_FALSE(plank->activeSelf());
    EXPECT_EQ(ResPool::ParkedCount(), parked + 1);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
}

TEST_F(HookTest, AHookRightUnderTheCastawayIsCollectedAtOnce) {
    gm->Throw(1.0f);
    Frame();
    const glm::vec3 p = player->transform().position();
    // Directly below the castaway the flat distance to pull is zero, which leaves no direction to
    // pull in. The pull must finish inside the call, and the finite position checked at the end
    // shows that no division by zero reached the player.
    gm->hook()->transform().SetPosition({p.x, Const::SEA_LEVEL, p.z});
    gm->Pull();
    EXPECT_EQ(gm->hook(), nullptr);
    EXPECT_FALSE(gm->isPull());
    Frames(0.5f);
    EXPECT_TRUE(std::isfinite(player->transform().position().x));
}

TEST_F(HookTest, TheSecondButtonCancelsALandedThrow) {
    gm->Throw(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return Fly() && Fly()->stopped(); }, 4.0f));
    ASSERT_EQ(hub.buttons().viceMode(), Vice::cancel);
    // Taken after the landing, so the cancel award is the only gain measured.
    const float xp = Experience();
    eng::Input::InjectKey(eng::Key::MouseRight, true); // the right mouse button is the second button
    // The key stays down for one whole frame so that the game's input polling sees the press
    // before the release.
    Frame();
    eng::Input::InjectKey(eng::Key::MouseRight, false);
    Frame();
    EXPECT_EQ(gm->hook(), nullptr);
    EXPECT_EQ(hub.buttons().mainMode(), Mode::collect);
    EXPECT_EQ(hub.buttons().viceMode(), Vice::idle);
    EXPECT_FLOAT_EQ(Experience(), xp + Xp(XPEvent::CANCEL));
}

TEST_F(HookTest, TheMainButtonChargesByHoldTimeAndAReleaseAfterReelingThrowsNothing) {
    ActionControls::MainPress();
    Frames(0.5f);
    EXPECT_NEAR(hub.fill(), 0.5f, 0.03f) << "the power bar shows the seconds held";
    ActionControls::MainRelease();
    Frame();
    ASSERT_NE(Fly(), nullptr);
    // Half a second held gives 0.5 * 8 = 4 units; one frame more or less shifts that by about
    // 0.13, within the tolerance.
    EXPECT_NEAR(Fly()->distance(), 4.0f, 0.15f);
    ASSERT_TRUE(FramesUntil([&] { return Fly()->stopped(); }, 4.0f));
    ActionControls::MainPress();
    ASSERT_TRUE(FramesUntil([&] { return gm->hook() == nullptr; }, 6.0f));
    Frames(0.5f); // the finger is still down in collect mode
    ActionControls::MainRelease();
    Frame();
    EXPECT_EQ(gm->hook(), nullptr);
    // Half a second in collect mode would be charge enough for a 4-unit throw, but this press
    // began as a reel, so its release must not count as one.
    EXPECT_EQ(gm->throws(), 1);
}

} // namespace
