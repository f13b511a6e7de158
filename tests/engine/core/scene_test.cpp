// Scene loads: single, additive, asynchronous with progress, and survivors.
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

// Registers two small scenes, one of four build steps and one of a single step, and loads them
// into a fresh World per test. LoadNow finishes inside the call, Load and LoadAdditive take effect
// during the next Step, and LoadAsync runs one build step per Step. Named objects show which
// scenes are present, and the start count shows when components begin to run.
class Counter : public Component {
public:
    void Start() override { ++starts; }
    int starts = 0;
};

class SceneTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, while each test has its own World. The steps therefore ask
    // for World::Current() when they run instead of capturing a world here.
    static void SetUpTestSuite() {
        SceneManager::Register("test-a", [](SceneBuild& b) {
            b.Step([] { World::Current().CreateObject("a1")->AddComponent<Counter>(); });
            b.Step([] { World::Current().CreateObject("a2"); });
            b.Step([] { World::Current().CreateObject("a3"); });
            b.Step([] { World::Current().CreateObject("a4"); });
        });
        SceneManager::Register("test-b", [](SceneBuild& b) { b.Step([] { World::Current().CreateObject("b1"); }); });
    }
    World world;
};

TEST_F(SceneTest, SingleLoadReplacesEverythingButSurvivors) {
    world.scenes().LoadNow("test-a");
    GameObject* keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Created after its parent was marked as a survivor, so the persistent scene id has to come
    // from the parent.
    GameObject* child = world.CreateObject("child", keeper);
    EXPECT_EQ(child->sceneId(), SceneManager::kPersistentScene);
    world.scenes().Load("test-b");
    EXPECT_NE(world.Find("a1"), nullptr);  // loads happen at the end of the frame
    world.Step(0.1f);
    EXPECT_EQ(world.Find("a1"), nullptr);
    EXPECT_NE(world.Find("b1"), nullptr);
    EXPECT_NE(world.Find("keeper/child"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneName(), "test-b");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    world.scenes().LoadNow("test-a");
    world.scenes().LoadAdditive("test-b");
    world.Step(0.1f);
    EXPECT_NE(world.Find("a1"), nullptr);
    EXPECT_NE(world.Find("b1"), nullptr);
    // Both scenes are loaded now, but an additive load does not take over the active name.
    EXPECT_EQ(world.scenes().activeSceneName(), "test-a");
    EXPECT_TRUE(world.scenes().IsLoaded("test-b"));
}

TEST_F(SceneTest, AsyncLoadSpreadsOverFramesWithProgressAndHoldsStartsUntilDone) {
    world.scenes().LoadNow("test-b");
    auto op = world.scenes().LoadAsync("test-a");
    std::vector<float> progress;
    Counter* counter = nullptr;
    while (!op->isDone) {
        world.Step(0.016f);
        progress.push_back(op->progress);
        // a1 exists after the first build step, well before the load is done, so its component can
        // be watched through the remaining frames.
        if (GameObject* g = world.Find("a1")) {
            counter = g->GetComponent<Counter>();
        }
        if (counter && !op->isDone) {
            EXPECT_EQ(counter->starts, 0);
        }
        // Ends the test if isDone never turns true, which would otherwise loop for good.
        ASSERT_LT(progress.size(), 100u);
    }
    // Four steps give quarters, which floats hold exactly, so comparing without a tolerance works.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(world.Find("b1"), nullptr);  // the old scene went when the new one was ready
    world.Step(0.016f);
    ASSERT_NE(counter, nullptr);
    // The loop does not check starts on the frame that completes the load. Start may fall there or
    // in the step above, but only once in total.
    EXPECT_EQ(counter->starts, 1);
    EXPECT_EQ(world.scenes().activeSceneName(), "test-a");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    world.scenes().LoadNow("test-b");
    LogCapture log;
    world.scenes().Load("nowhere");
    auto op = world.scenes().LoadAsync("nowhere");
    world.Step(0.1f);
    // A refused load still hands back an operation, already done, so code that waits on isDone
    // does not hang.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(log.Contains("\"nowhere\" is not registered"));
    EXPECT_NE(world.Find("b1"), nullptr);
}

} // namespace
