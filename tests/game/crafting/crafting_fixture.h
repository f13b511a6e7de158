// Fixture for the queue and plot tests: shipped tables, an in-memory store, a fresh game
// clock, and structures made the way their templates make them.
#pragma once

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/crafting_models.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/table_stores.h"
#include "game/crafting/plots/plantation.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/stct_ctrl.h"
#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

class CraftingTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedRoot = eng::Assets::Root();
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        TableStores::ResetAllForTests();
        TableStores::InitAll();
        eng::Prefs::Install(&mStore);
        GameStore::ResetForTests();
        NewInvStore::Reload();
        CraftingModels::Register();
    }
    void TearDown() override {
        eng::Prefs::Install(nullptr);
        GameStore::ResetForTests();
        eng::Assets::SetRoot(mSavedRoot);
        TableStores::ResetAllForTests();
    }
    // A structure of item id `iid` numbered `no`, with its queue or plot.
    eng::GameObject* Stct(int iid, int no) {
        eng::GameObject* go = mWorld.CreateObject("Stct_" + std::to_string(iid));
        StctCtrl* s = go->AddComponent<StctCtrl>();
        s->Iid = iid;
        s->SetNo(no);
        return go;
    }
    ComposeQueue* Queue(int iid, int no) {
        ComposeQueue* q = Stct(iid, no)->AddComponent<ComposeQueue>();
        q->Init();
        return q;
    }
    Plantation* Plot(int iid, int no) { return Stct(iid, no)->AddComponent<Plantation>(); }
    // `n` game seconds with one queue tick each.
    static void Run(ComposeQueue& q, int n) {
        for (int i = 0; i < n; ++i) {
            GameStore::Clock();
            q.Tick();
        }
    }
    std::string Stored(const std::string& key) const { return mStore.HasKey(key) ? mStore.GetString(key) : "<none>"; }

    eng::World mWorld;
    eng::MemoryPrefStore mStore;
    LogRecorder mLog;
    std::string mSavedRoot;
};
