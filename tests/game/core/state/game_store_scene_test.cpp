// Scene switching in the progress store: targets, the island scene numbers, the return flag.
#include "tests/game/core/state/spine_fixture.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/core/state/game_store.h"

namespace {

class GameStoreSceneTest : public SpineTest {
protected:
    // The switch asked for the loading scene: queued when it is registered, logged otherwise.
    void ExpectLoadingAsked() {
        if (eng::SceneManager::Exists("Loading"))
            EXPECT_TRUE(mWorld.scenes().busy());
        else
            EXPECT_EQ(mWarnings.Count({"\"Loading\""}), 1);
        mWarnings.Clear();
    }
    eng::World mWorld;
};

TEST_F(GameStoreSceneTest, IslandsShareScenesInPairs) {
    GameStore::Reload();
    const std::vector<std::pair<int, std::string>> cases = {{1, "Island_01"}, {2, "Island_01"}, {3, "Island_03"},
                                                            {4, "Island_04"}, {5, "Island_05"}, {6, "Island_05"},
                                                            {7, "Island_07"}};
    for (const auto& [id, scene] : cases) {
        GameStore::GoHome(); // IsLoadStart false, to see LoadIsland leave it
        mWarnings.Clear();
        GameStore::LoadIsland(id);
        EXPECT_EQ(GameStore::CurrentScene(), scene) << id;
        EXPECT_EQ(GameStore::CurrentIsland(), id);
        EXPECT_FALSE(GameStore::IsLoadStart()) << "LoadIsland leaves IsLoadStart";
        ExpectLoadingAsked();
    }
}

TEST_F(GameStoreSceneTest, LoadSceneShowsTheStartScreenGoHomeDoesNot) {
    GameStore::Reload();
    GameStore::LoadIsland(3);
    mWarnings.Clear();
    GameStore::LoadScene("Start");
    EXPECT_EQ(GameStore::CurrentScene(), "Start");
    EXPECT_EQ(GameStore::CurrentIsland(), 0);
    EXPECT_TRUE(GameStore::IsLoadStart());
    ExpectLoadingAsked();

    GameStore::LoadIsland(4);
    mWarnings.Clear();
    GameStore::GoHome();
    EXPECT_EQ(GameStore::CurrentScene(), "Start");
    EXPECT_EQ(GameStore::CurrentIsland(), 0);
    EXPECT_FALSE(GameStore::IsLoadStart());
    ExpectLoadingAsked();

    GameStore::Reload(); // program start, new game and death restart show the start screen
    EXPECT_TRUE(GameStore::IsLoadStart());
}

TEST_F(GameStoreSceneTest, ReadingIsReturnLeavesItSet) {
    GameStore::Reload();
    EXPECT_FALSE(GameStore::IsReturn());
    EXPECT_TRUE(GameStore::IsReturn()); // the read set it
    EXPECT_TRUE(GameStore::IsReturn());
}

TEST_F(GameStoreSceneTest, ReturnHomeSetsTheFlagAndGoesHome) {
    GameStore::Reload();
    GameStore::LoadIsland(5);
    GameStore::ReturnHome();
    EXPECT_EQ(GameStore::CurrentScene(), "Start");
    EXPECT_EQ(GameStore::CurrentIsland(), 0);
    EXPECT_FALSE(GameStore::IsLoadStart());
    EXPECT_TRUE(GameStore::IsReturn());
    GameStore::Reload(); // a reload does not clear it
    EXPECT_TRUE(GameStore::IsReturn());
}

TEST(GameStoreNoWorldTest, SwitchingWithoutAWorldOnlyLogs) {
    ASSERT_FALSE(eng::World::HasCurrent());
    WarningRecorder warnings;
    GameStore::LoadIsland(2);
    EXPECT_EQ(GameStore::CurrentScene(), "Island_01");
    EXPECT_EQ(warnings.Count({"Loading"}), 1);
    GameStore::ResetForTests();
}

} // namespace
