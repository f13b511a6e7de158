// The raft scene as the game builds it, in play: the opening over, the stand-in hub
// installed, the real content (debris, hook, rod, tools), frames stepped with the physics
// as the application does, and helpers to aim the castaway and drop debris.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/const.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/core/tables/xp_store.h"
#include "game/game_boot.h"
#include "game/inventory/new_inv_store.h"
#include "game/ocean/debris/res_pool.h"
#include "game/ocean/debris/res_spawn.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/text/texts.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <functional>

class RaftPlayTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&store);
        // A castaway past the opening, who has had the starter pack already.
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        eng::Prefs::SetInt("IsFirstBox", 1);
        TableStores::InitAll();
        Texts::Init(); // as the game's start: the screens read the text table
        GameStore::ResetForTests();
        GameStore::Init();
        NoviceGuide::Init();
        NewInvStore::Reload();
        BeforeStart();
        hub.Reset();
        UIHub::Install(&hub);
        GameBoot::Register();
        ResSpawn::SetSeed(7);
        eng::Time::SetTimeScale(1.0f);
        world.scenes().LoadNow("Start");
        Frame();
        GameFlow::Continue();
        Frames(0.5f);
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(gm->started());
        player = gm->PlayerTrans.get();
        cam = gm->MainCamTrans.get();
    }
    void TearDown() override {
        UIHub::Install(nullptr);
        world.Clear();
        ResSpawn::SetSeed(0);
        eng::Prefs::Install(nullptr);
    }
    // What a test wants in place before the raft scene starts (the stores are loaded).
    virtual void BeforeStart() {}

    void Frame(float dt = kDt) {
        world.Step(dt);
        eng::Physics::Step();
    }
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) Frame();
    }
    // Frames until the condition holds or `seconds` have passed; whether it held.
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Turns the castaway to `yaw` degrees (0 along +z, positive to the right) and tilts
    // the camera `pitch` degrees down.
    void Look(float yaw, float pitch) {
        player->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        cam->transform().SetLocalRotation(glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
    }

    // Drops a piece of `iid` into the stream at world (x, z); it drifts from there.
    eng::GameObject* Drop(int iid, float x, float z) {
        eng::GameObject* piece = ResPool::Reuse(iid);
        eng::GameObject* spawner = gm->SpawnerTrans.get();
        if (!piece || !spawner) return piece;
        piece->transform().SetParent(&spawner->transform(), false);
        piece->transform().SetLocalPosition(glm::vec3(x, ResSpawn::SPAWN_Y, z) - spawner->transform().position());
        return piece;
    }
    // Stops the stream so dropped pieces stay where they are put.
    void StillWater() {
        if (auto* rs = gm->SpawnerTrans->GetComponent<ResSpawn>()) rs->SetEnabled(false);
    }
    // Every drifting piece back to the pool: only what a test drops is out there.
    void ClearWater() {
        eng::GameObject* spawner = gm->SpawnerTrans.get();
        std::vector<eng::Transform*> kids = spawner->transform().children();
        for (eng::Transform* t : kids) ResPool::Recycle(&t->gameObject());
    }

    static float Xp(int e) { return static_cast<float>(XPStore::GetXP(e)); }
    // Every experience point earned so far.
    static float Experience() { return GameStore::TotalXP() + GameStore::CurrentXP(); }

    eng::MemoryPrefStore store;
    ScreenLog hub;
    eng::World world;
    GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
    eng::GameObject* cam = nullptr;
};
