// A small raft world for the castaway tests: the starting boat with its colliders and the
// sea bed, the castaway equipped as in the raft scene, a disabled raft controller that
// only takes Drown reports, and frames stepped with the physics like the application's.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_root.h"
#include "game/content/player_content.h"
#include "game/content/raft_scene_content.h"
#include "game/core/flow/game_manager.h"
#include "game/core/player/joystick.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/player/player_move.h"
#include "game/raft/grid_store.h"

#include <gtest/gtest.h>

class PlayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&store);
        eng::UIRoot::SetScreenPixels(800, 480);
        GuideDone(true);
        GridStore::Init();
        Joystick::OffsetH = Joystick::OffsetV = 0.0f;
        eng::GameObject* raft = RaftSceneContent::BuildStartRaft(world);
        gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false); // never starts: only Drown is used
        player = world.CreateObject("Player");
        player->transform().SetPosition({0.5f, 0.0f, 0.5f});
        camera = RaftSceneContent::BuildCamera(world);
        camera->transform().SetParent(&player->transform(), false);
        RaftSceneContent::BuildArms(world, camera);
        PlayerContent::Equip(world, player, camera, raft);
        move = player->GetComponent<PlayerMove>();
        Settle();
    }
    void TearDown() override {
        Joystick::OffsetH = Joystick::OffsetV = 0.0f;
        world.Clear();
        eng::Prefs::Install(nullptr);
    }

    // The first-play guide over (every step done), or at its start (no step done).
    void GuideDone(bool done) {
        eng::Prefs::SetInt("isNovice", done ? 0 : 1);
        eng::Prefs::SetInt("isFirst", done ? 0 : 1);
        eng::Prefs::DeleteKey("noviceStep");
        NoviceGuide::Init();
    }

    void Frame(float dt = 1.0f / 60.0f) {
        world.Step(dt);
        eng::Physics::Step();
    }
    void Frames(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) Frame(dt);
    }
    // Lets the castaway fall onto what is under it.
    void Settle() { Frames(1.0f); }

    glm::vec3 Pos() const { return player->transform().position(); }

    eng::MemoryPrefStore store;
    eng::World world;
    GameManager* gm = nullptr;
    eng::GameObject* player = nullptr;
    eng::GameObject* camera = nullptr;
    PlayerMove* move = nullptr;
};
