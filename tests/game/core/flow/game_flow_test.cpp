// The raft game flow end to end in one process: a new game starved to death, the death
// tick, the stored keys, and a restart that keeps what was built and learned.
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/light.h"
#include "game/content/flow_scenes.h"
#include "game/core/flow/game_flow.h"
#include "game/core/flow/game_manager.h"
#include "game/core/state/game_store.h"
#include "game/core/flow/loading_level.h"
#include "game/core/flow/structure_loader.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/save/save_and_load.h"
#include "game/core/flow/start_game.h"
#include "game/core/tables/table_stores.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hub/screen_log.h"
#include "game/ui/hub/ui_hub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
        eng::Prefs::Install(&store);
        // A player who finished the first-play guide in an earlier game.
        eng::Prefs::SetInt("isFirst", 0);
        eng::Prefs::SetInt("isNovice", 0);
        TableStores::InitAll();
        // As the game's start: the save store rebuilds through the loader.
        StructureLoader::Install();
        GameStore::Install();
        GameStore::ResetForTests();
        GameStore::Init();
        NoviceGuide::Init();
        NewInvStore::Reload();
        hub.Reset();
        UIHub::Install(&hub);
        FlowScenes::Register();
    }
    void TearDown() override {
        UIHub::Install(nullptr);
        world.Clear();
        eng::Prefs::Install(nullptr);
    }

    // Frames of 0.25 s until the condition holds (or a minute of frames passed).
    template <class F>
    bool StepUntil(F done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world.Step(0.25f);
        }
        return done();
    }

    eng::MemoryPrefStore store;
    ScreenLog hub;
    eng::World world;
};

TEST_F(GameFlowTest, ProgramStartShowsTheStartScreenAndContinueEntersPlay) {
    world.scenes().LoadNow("Start");
    world.Step(0.25f);
    EXPECT_TRUE(hub.IsOpen("start"));
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_FALSE(GameManager::Instance()->started());
    GameFlow::Continue();  // a capable device enters play in place
    EXPECT_FALSE(hub.IsOpen("start"));
    EXPECT_TRUE(GameManager::Instance()->started());
    EXPECT_EQ(eng::Prefs::GetInt("play"), 2);
    EXPECT_TRUE(StepUntil([] { return GameStore::PresentTime() >= 3; }));
    EXPECT_EQ(eng::Prefs::GetInt("time"), GameStore::PresentTime());
}

TEST_F(GameFlowTest, APlayCountOutOfRangeStaysAtItsCap) {
    for (const int stored : {INT_MAX, INT_MIN, 0}) {
        SCOPED_TRACE(stored);
        eng::Prefs::SetInt("play", stored);
        world.scenes().LoadNow("Start");
        world.Step(0.25f);
        GameFlow::Continue();
        const int play = eng::Prefs::GetInt("play");
        EXPECT_GE(play, 1);
        EXPECT_LE(play, 20);
        world.Clear();
    }
}

TEST_F(GameFlowTest, ACastawaySavedFarOutsideTheRaftsReachStartsOnTheRaft) {
    for (const char* pos : {"0,-1000,0", "5000,0.5,0", "0,0.5,-900", "3,1E+30,2"}) {
        SCOPED_TRACE(pos);
        eng::Prefs::SetString("playerPos", pos);
        world.scenes().LoadNow("Start");
        world.Step(0.25f);
        GameManager* gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->PlayerTrans.get(), nullptr);
        const glm::vec3 at = gm->PlayerTrans.get()->transform().position();
        EXPECT_LE(std::abs(at.x), 4.0f);
        EXPECT_LE(std::abs(at.z), 4.0f);
        EXPECT_GT(at.y, 0.0f); // on the planks, not under the sea
        world.Clear();
    }
}

TEST_F(GameFlowTest, StarvingCastawayDiesAtTick1400AndRestartKeepsTheRaft) {
    world.scenes().LoadNow("Start");
    world.Step(0.25f);
    GameFlow::NewGame();
    EXPECT_TRUE(hub.IsOpen("fake-loading"));
    // 3 s later the game goes home through the loading scene and enters play at once.
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->started(); }, 400));
    EXPECT_EQ(world.scenes().activeSceneName(), "Start");
    EXPECT_FALSE(hub.IsOpen("start"));

    // Something built and something learned, to outlive the death.
    const int no = SaveAndLoad::NextStctNo();
    SaveAndLoad::SetString(SaveAndLoad::StctKey(no, "stct"), "6,0.5,0,0.5,0");
    GameStore::AddXP(30.0f);
    const int level = GameStore::Level();

    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return gm->ticks() >= 1399; }));
    EXPECT_FALSE(hub.IsOpen("death"));
    EXPECT_EQ(eng::Prefs::GetInt("tp"), 0);   // water ran out at tick 1000
    EXPECT_EQ(eng::Prefs::GetInt("vp"), 0);   // food at tick 1200
    const std::string posBefore = eng::Prefs::GetString("playerPos");
    ASSERT_TRUE(StepUntil([&] { return hub.IsOpen("death"); }));
    EXPECT_EQ(gm->ticks(), 1400);
    EXPECT_EQ(GameStore::HP(), 0.0f);
    EXPECT_EQ(eng::Prefs::GetInt("hp"), 0);
    EXPECT_EQ(eng::Prefs::GetInt("time"), 1400);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // The death tick saves no position; later frames change nothing while time stands still.
    world.Step(5.0f);
    EXPECT_EQ(gm->ticks(), 1400);
    EXPECT_EQ(eng::Prefs::GetString("playerPos"), posBefore);

    GameFlow::Restart();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // The loading overlay stays until the raft scene has loaded again and entered play.
    EXPECT_TRUE(hub.IsOpen("fake-loading"));
    ASSERT_TRUE(StepUntil([&] {
        return !hub.IsOpen("fake-loading") && GameManager::Instance() && GameManager::Instance()->started();
    }, 400));
    EXPECT_EQ(eng::Prefs::GetInt("vp"), 100);
    EXPECT_EQ(eng::Prefs::GetInt("tp"), 100);
    EXPECT_NEAR(GameStore::HP(), 50.0f, 0.5f);
    EXPECT_EQ(eng::Prefs::GetString("bag").rfind("3000,1,", 0), 0u);  // the hook only
    EXPECT_EQ(eng::Prefs::GetString(SaveAndLoad::StctKey(no, "stct")), "6,0.5,0,0.5,0");
    EXPECT_EQ(GameStore::Level(), level);
    EXPECT_EQ(eng::Prefs::GetInt("xp"), 30);
    // Entering play again told the player, once, and used up the death flag.
    EXPECT_EQ(std::count(hub.hints().begin(), hub.hints().end(), UIHub::DEATH_HINT), 1);
    EXPECT_FALSE(SaveAndLoad::IsDead());
    world.scenes().LoadNow("Start");
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->started(); }, 400));
    EXPECT_EQ(std::count(hub.hints().begin(), hub.hints().end(), UIHub::DEATH_HINT), 1);
}

TEST_F(GameFlowTest, DrowningDrainsHealthWithFullVitals) {
    world.scenes().LoadNow("Start");
    world.Step(0.25f);
    GameFlow::Continue();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->Drown(true);
    ASSERT_TRUE(StepUntil([&] { return gm->ticks() >= 8; }));
    EXPECT_NEAR(GameStore::HP(), 100.0f - 8 * 0.25f, 1e-3);
    EXPECT_GT(GameStore::VP(), 99.0f);
}

TEST_F(GameFlowTest, NightLightingFollowsTheClock) {
    world.scenes().LoadNow("Start");
    world.Step(0.25f);
    GameFlow::Continue();
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return gm->ticks() >= 301; }));
    EXPECT_TRUE(gm->isNight());
    EXPECT_EQ(hub.banner(), "night");
    EXPECT_FLOAT_EQ(gm->Sun->intensity, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return gm->ticks() >= 420; }));
    EXPECT_FALSE(gm->isNight());
    EXPECT_FLOAT_EQ(gm->Sun->intensity, 0.6f);
}

TEST_F(GameFlowTest, BackKeyPausesAnIslandOnlyWhenNothingHoldsIt) {
    world.scenes().LoadNow("Island_01"); // no raft controller here
    world.CreateObject("StartGame")->AddComponent<StartGame>();
    int pauses = 0;
    StartGame::IslandPause = [&] { ++pauses; };
    auto press = [&] {
        eng::Input::InjectKey(eng::Key::Escape, true);
        world.Step(0.1f);
        eng::Input::InjectKey(eng::Key::Escape, false);
        world.Step(0.1f);
    };
    press();
    EXPECT_EQ(pauses, 1);
    StartGame::CanShowExit = false; // a screen that must not be interrupted is open
    press();
    StartGame::CanShowExit = true;
    eng::Time::SetTimeScale(0.0f); // already paused
    press();
    eng::Time::SetTimeScale(1.0f);
    EXPECT_EQ(pauses, 1);
    StartGame::IslandPause = nullptr;
    eng::Input::Reset();
}

TEST_F(GameFlowTest, LoadingBarStartsWhereTheOverlayLeftItCreepsThenFollowsTheLoad) {
    // A scene built in five steps, so the load reports 0.2, 0.4, ... as it goes.
    eng::SceneManager::Register("test-five-steps", [](eng::SceneBuild& b) {
        for (int i = 0; i < 5; ++i) b.Step([] { eng::World::Current().CreateObject("piece"); });
    });
    world.scenes().LoadNow("Start");
    world.Step(0.25f);
    GameStore::LoadingProgress = 0.1f; // where the fake-loading overlay left the bar
    GameStore::LoadScene("test-five-steps");
    std::vector<float> bar;
    for (int i = 0; i < 20; ++i) {
        world.Step(0.25f);
        if (LoadingLevel* l = world.FindObjectOfType<LoadingLevel>()) bar.push_back(l->PB);
        else if (!bar.empty()) break; // the loading scene has gone
    }
    // It creeps by a fifth of the frame time while nothing is loaded (the load starts one
    // frame after the scene), then shows the load's own progress once that is not behind.
    // The frame that shows 0.8 also builds the last step, and the loading scene goes.
    const std::vector<float> expected = {0.1f, 0.15f, 0.2f, 0.2f, 0.4f, 0.6f};
    std::string seen;
    for (float v : bar) seen += std::to_string(v) + " ";
    ASSERT_EQ(bar.size(), expected.size()) << seen;
    for (std::size_t i = 0; i < bar.size(); ++i) EXPECT_NEAR(bar[i], expected[i], 1e-5) << i;
    EXPECT_EQ(world.scenes().activeSceneName(), "test-five-steps");
    EXPECT_FALSE(GameStore::IsLoading);
    GameStore::LoadingProgress = 0.0f;
}

TEST(LoadingLevelTest, BackgroundCoversTheScreen) {
    struct Case {
        int w, h, bw, bh;
    };
    for (const Case& c : {Case{800, 480, 800, 480}, Case{1280, 720, 853, 512}, Case{2400, 1080, 1067, 640},
                          Case{1024, 768, 1000, 600}}) {
        int bw = 0, bh = 0;
        LoadingLevel::CoverSize(c.w, c.h, bw, bh);
        EXPECT_EQ(bw, c.bw) << c.w << "x" << c.h;
        EXPECT_EQ(bh, c.bh) << c.w << "x" << c.h;
    }
}

} // namespace
