// Reaching by hand in the raft scene: pieces within reach and in view turn green and offer
// the hand button, leaving the reach or the view turns them back, one press takes the
// piece that came within reach last, and a special box in view is opened on the way.
#include "../raft_play_fixture.h"

#include "engine/core/go_tools.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/debris_content.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/xp_event.h"
#include "game/core/player/player_move.h"
#include "game/ocean/debris/pickup_res.h"
#include "game/ocean/debris/res_ctrl.h"
#include "game/platform/quill_pref.h"
#include "game/ui/action_controls.h"

namespace {

using Vice = ActionButtons::vice_mode;

class PickupTest : public RaftPlayTest {
protected:
    void SetUp() override {
        RaftPlayTest::SetUp();
        StillWater();
        ClearWater();
        Look(0.0f, 30.0f);
        Frames(0.6f);
    }
    static bool Green(const eng::GameObject* g) {
        return g->GetComponent<eng::MeshRenderer>()->material != DebrisContent::DriftMaterial();
    }
    PickupRes* Reach() const { return gm->PRScript.get(); }
};

TEST_F(PickupTest, TheViewTestNeedsFrontMiddleAndNear) {
    struct Case {
        glm::vec3 offset; // from the eyes, in the castaway's frame (x right, z ahead)
        bool inView;
    };
    const Case cases[] = {
        {{0.0f, -0.8f, 1.4f}, true},   // ahead, within √5
        {{0.0f, -0.8f, -1.4f}, false}, // behind
        {{1.6f, -0.8f, 1.2f}, false},  // off to the side of the middle 60 %
        {{0.0f, -1.2f, 2.2f}, false},  // ahead but too far
    };
    eng::GameObject* probe = world.CreateObject("Probe");
    const glm::vec3 eye = cam->transform().position();
    for (const Case& c : cases) {
        probe->transform().SetPosition(eye + c.offset);
        EXPECT_EQ(Reach()->IsInView(*probe), c.inView) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
}

TEST_F(PickupTest, PiecesInReachTurnGreenAndBackWhenTheyLeaveOrAreLookedAwayFrom) {
    eng::GameObject* plank = Drop(Iid::PLANK, 0.5f, 2.2f);
    Frames(0.6f);
    EXPECT_TRUE(Green(plank));
    EXPECT_EQ(hub.buttons().viceMode(), Vice::pickup);
    // Turned away: still in reach, out of view, back to the drift material at the next tick.
    Look(180.0f, 30.0f);
    Frames(0.6f);
    EXPECT_FALSE(Green(plank));
    EXPECT_EQ(hub.buttons().viceMode(), Vice::idle);
    Look(0.0f, 30.0f);
    Frames(0.6f);
    ASSERT_TRUE(Green(plank));
    // Out of reach: back at once.
    plank->transform().SetPosition({0.5f, ResSpawn::SPAWN_Y, 9.0f});
    Frame();
    EXPECT_FALSE(Green(plank));
}

TEST_F(PickupTest, OnePressTakesThePieceThatCameWithinReachLast) {
    eng::GameObject* first = Drop(Iid::PLANK, 0.3f, 2.2f);
    Frames(0.2f);
    eng::GameObject* last = Drop(Iid::THATCH, 0.7f, 2.1f);
    Frames(0.6f);
    ASSERT_EQ(hub.buttons().viceMode(), Vice::pickup);
    const float xp = Experience();
    ActionControls::ViceTap();
    EXPECT_FALSE(last->activeSelf()) << "back in the pool";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::THATCH), 2);
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 0);
    EXPECT_FLOAT_EQ(Experience(), xp + Xp(XPEvent::PICKUP));
    EXPECT_TRUE(player->GetComponent<PlayerMove>()->IsPlaying("pickUp"));
    ActionControls::ViceTap(); // while the reach plays, a press does nothing
    EXPECT_TRUE(first->activeSelf());
    Frames(1.0f);
    ActionControls::ViceTap();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(NewInvStore::GetBagItemNum(Iid::PLANK), 2);
}

TEST_F(PickupTest, ASpecialBoxInViewIsOpenedForTwoCoins) {
    const int coins = QuillPref::GetUserCoins();
    eng::GameObject* box = eng::GOTools::AddChild(gm->SpawnerTrans.get(), DebrisContent::SPECIAL_BOX);
    box->transform().SetPosition({0.5f, -0.2f, 2.2f});
    Frames(0.6f);
    ASSERT_EQ(hub.buttons().viceMode(), Vice::pickup);
    ActionControls::ViceTap();
    EXPECT_TRUE(box->destroyed());
    EXPECT_TRUE(hub.IsOpen("coin-effect"));
    Frames(1.2f);
    EXPECT_EQ(QuillPref::GetUserCoins(), coins + 2);
    EXPECT_EQ(hub.gold(), coins + 2);
}

} // namespace
