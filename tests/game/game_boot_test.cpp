// The game's start wires the hooks the lower layers offer before any scene runs, so every
// scene gets them, the ones without the program object too.
#include "game/game_boot.h"

#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/structure_sample.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"

#include <gtest/gtest.h>

namespace {

TEST(GameBoot, HooksAreWiredForEveryScene) {
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    GameBoot::Register();
    {
        // The look-only sample raft writes its records and loads them back: every piece.
        eng::World world;
        world.scenes().LoadNow(StructureSample::SCENE);
        EXPECT_EQ(StructureLoader::LastLoaded(), static_cast<int>(StructureSample::Layout().size()));
        world.Clear();
    }
    // A death reset clears the tool in hand.
    GameStore::CurrentTool = 3002;
    SaveAndLoad::Dead();
    EXPECT_EQ(GameStore::CurrentTool, 0);
    EXPECT_TRUE(SaveAndLoad::IsDead());
    eng::Prefs::Install(nullptr);
}

} // namespace
