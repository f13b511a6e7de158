// The raft scene as the game starts it, in play, with build mode on the raft controller
// and a recording hub: the tests drive build mode's own operations and read the grids,
// the bag, the save and the hub.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "game/content/flow_scenes.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/structure_loader.h"
#include "game/inventory/chest.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/sid.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/grid_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/text/texts.h"
#include "tests/game/core/state/spine_fixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>

class BuildFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&store);
        // A player who finished the first-play guide in an earlier game.
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        TableStores::InitAll();
        Texts::Init(); // as the game's start: the screens read the text table
        // As the game's start: the save store rebuilds through the loader.
        StructureLoader::Install();
        GameStore::Install();
        GameStore::ResetForTests();
        GameStore::Init();
        NoviceGuide::Init();
        NewInvStore::Reload();
        GridStore::Reload();
        SaveAndLoad::SetMaxNo(0);
        hub.Reset();
        UIHub::Install(&hub);
        FlowScenes::Register();
        // Saved chests fill when their structure loads, as the game's start wires it.
        StructureLoader::GetHooks().loadChest = &Chest::LoadInto;
        StructureLoader::GetHooks().loadChestTool = &Chest::LoadToolInto;
        world.scenes().LoadNow("Start");
        Step();
        GameFlow::Continue();
        Step();
        bm = BuildMode::Instance();
        ASSERT_NE(bm, nullptr);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override {
        UIHub::Install(nullptr);
        world.Clear();
        eng::Time::SetTimeScale(1.0f);
        GridStore::Reload();
        StructureLoader::SetHooks({});
        eng::Prefs::Install(nullptr);
    }

    // One frame, and the physics step that moves colliders to their objects.
    void Step(float dt = 0.25f, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
            eng::Physics::Step();
        }
    }
    // Into the build view, through the camera's whole move-in.
    void Enter() {
        bm->EnterBuildView();
        for (int i = 0; i < 20 && !bm->Arrived(); ++i) Step();
        ASSERT_TRUE(bm->Arrived());
    }
    eng::GameObject* Player() const { return gm->PlayerTrans.get(); }
    eng::GameObject* PlayerCam() const { return gm->MainCamTrans.get(); }

    void Give(int iid, int num) { ASSERT_TRUE(NewInvStore::AddBagItem(iid, num)); }
    // Floor tiles need 2 planks and 1 rope each.
    void GiveFloors(int tiles) {
        Give(1001, 2 * tiles);
        Give(1010, tiles);
    }
    // A new structure put where a drag aimed at `aim` would put it, and settled; the
    // structure (none when it could not be settled: the hand is then dropped).
    eng::GameObject* Place(int sid, const glm::vec3& aim, int face = 0) {
        bm->Build(sid);
        eng::GameObject* obj = bm->Hand();
        if (!obj) return nullptr;
        bm->PutHand(aim, face);
        if (!bm->SettleStct()) {
            bm->Cancel();
            return nullptr;
        }
        bm->Cancel(); // a chained next piece
        Step();
        return obj;
    }
    static int No(const eng::GameObject* obj) { return obj->GetComponent<StctCtrl>()->No(); }
    std::string Record(const eng::GameObject* obj) const { return store.GetString(std::to_string(No(obj)) + "stct"); }

    eng::MemoryPrefStore store;
    ScreenLog hub;
    eng::World world;
    WarningRecorder warnings;
    BuildMode* bm = nullptr;
    GameManager* gm = nullptr;
};
