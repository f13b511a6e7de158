// Clocks, invoke-by-name calls, routines, real-time delays and the timer scheduler.
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/core/timer_scheduler.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// Moves the clocks by hand: each test steps the World by a fixed amount and checks what fell due,
// so ten steps of 0.1 stand for one second and nothing waits in earnest. Host adds no behaviour
// and is there because delayed calls and routines belong to a component. Changing the time scale
// between steps separates what follows scaled time from what follows real time.
class Host : public Component {};

class TimeTest : public ::testing::Test {
protected:
    // dt is the unscaled step. The time scale is applied inside the World, so at scale 0 these
    // steps still advance real time.
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
    // Built from world, so it has to be declared after it.
    Host* host = world.CreateObject("host")->AddComponent<Host>();
};

TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    Time::SetTimeScale(0.5f);
    Run(10);
    // Ten steps of 0.1 at half scale: 0.5 s scaled against 1.0 s unscaled.
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    LogCapture log;
    Time::SetTimeScale(-1.0f);
    // The negative scale is refused and the earlier value stays.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(TimeTest, RepeatingTaskRunsOnScaledTimeAndStopsAtScaleZero) {
    int ticks = 0;
    host->InvokeRepeating("UpdateTime", 1.0f, 1.0f, [&] { ++ticks; });
    Run(9);  // 0.9 s
    EXPECT_EQ(ticks, 0);
    // Goes to 1.1 s rather than exactly 1.0, so the result does not hang on how ten additions of
    // 0.1 round.
    Run(2);  // 1.1 s
    EXPECT_EQ(ticks, 1);
    Time::SetTimeScale(0.0f);
    Run(100);
    EXPECT_EQ(ticks, 1);
    // At scale 0 the task is held, not cancelled, and it carries on when the scale returns.
    EXPECT_TRUE(host->IsInvoking("UpdateTime"));
    Time::SetTimeScale(1.0f);
    Run(10);
    // Scaled time goes from 1.1 to 2.1 s, which passes the run due at 2.0.
    EXPECT_EQ(ticks, 2);
    // A long step catches up every period that fell due.
    world.Step(3.0f);
    // One step from 2.1 to 5.1 s covers the runs due at 3, 4 and 5, so 2 + 3 = 5.
    EXPECT_EQ(ticks, 5);
}

TEST_F(TimeTest, DueCallsRunInDueOrderAndCancelByName) {
    std::vector<std::string> order;
    host->Invoke("b", 0.3f, [&] { order.push_back("b"); });
    host->Invoke("a", 0.1f, [&] { order.push_back("a"); });
    host->Invoke("c", 0.2f, [&] { order.push_back("c"); });
    host->CancelInvoke("c");
    EXPECT_FALSE(host->IsInvoking("c"));
    // One long step makes both remaining calls due together, so their order can only come from the
    // due times: b was queued first but runs last.
    world.Step(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(TimeTest, RepeatingTaskCanCancelItselfAndZeroPeriodIsRefused) {
    int runs = 0;
    host->InvokeRepeating("once", 0.0f, 0.1f, [&] {
        ++runs;
        // The task is cancelled while its own call is running, so the engine must not schedule or
        // touch it as if it were still there afterwards.
        host->CancelInvoke("once");
    });
    Run(5);
    EXPECT_EQ(runs, 1);
    LogCapture log;
    // With a period of zero, catching up on every period that fell due would never finish.
    host->InvokeRepeating("bad", 0.0f, 0.0f, [&] { ++runs; });
    EXPECT_FALSE(host->IsInvoking("bad"));
    EXPECT_TRUE(log.Contains("period"));
}

TEST_F(TimeTest, PendingCallsOfDestroyedObjectsAreDropped) {
    int runs = 0;
    host->Invoke("later", 1.0f, [&] { ++runs; });
    world.Destroy(&host->gameObject());
    // Two seconds, well past the due time of 1.0 s.
    Run(20);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(world.invokes().size(), 0u);
}

// The coroutine keeps these references across its waits, so the caller's vector and flag have to
// outlive its last resume.
Routine Steps(std::vector<std::string>& log, bool& gate) {
    log.push_back("begin");
    co_await WaitFrames{2};
    log.push_back("frames");
    co_await WaitSeconds{1.0f};
    log.push_back("scaled");
    co_await WaitRealSeconds{0.5f};
    log.push_back("real");
    WaitUntil opened{[&gate] { return gate; }};
    co_await opened;
    log.push_back("until");
}

TEST_F(TimeTest, RoutineWaitsOnEachKindOfClock) {
    std::vector<std::string> log;
    bool gate = false;
    host->StartRoutine(Steps(log, gate));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // ran to its first wait at once
    Run(1);
    EXPECT_EQ(log.size(), 1u);
    Run(1);
    EXPECT_EQ(log.back(), "frames");
    Time::SetTimeScale(0.0f);
    // Three seconds of real time but none of scaled time, so a wait on the wrong clock would have
    // ended here.
    Run(30);  // scaled time stands still: the scaled wait holds
    EXPECT_EQ(log.back(), "frames");
    Time::SetTimeScale(1.0f);
    // 1.1 s of scaled time, just past the 1.0 s wait. The steps taken at scale 0 counted for
    // nothing.
    Run(11);
    EXPECT_EQ(log.back(), "scaled");
    Time::SetTimeScale(0.0f);
    // 0.6 s of real time against a wait of 0.5 s.
    Run(6);  // real time passes while paused
    EXPECT_EQ(log.back(), "real");
    // The gate is still shut, so the condition holds the routine however many frames go by.
    Run(3);
    EXPECT_EQ(log.back(), "real");
    gate = true;
    Run(1);
    EXPECT_EQ(log.back(), "until");
}

// resumedAt records how far the routine got: -2 before it starts, -1 once it has reached its wait,
// then the number of the frame in which it resumed.
class StartsARoutine : public Component {
public:
    void Start() override { StartRoutine(OneFrame(this)); }
    static Routine OneFrame(StartsARoutine* self) {
        self->resumedAt = -1;
        co_await WaitFrames{1};
        self->resumedAt = Time::frameCount();
    }
    long resumedAt = -2;
};

TEST_F(TimeTest, RoutineStartedInAFrameResumesFromTheNextOne) {
    auto* c = world.CreateObject("starter")->AddComponent<StartsARoutine>();
    Run(1);  // Start runs in frame 1 and the routine reaches its wait
    // If the wait counted the frame it began in, the routine would already have resumed and this
    // would read 1.
    EXPECT_EQ(c->resumedAt, -1);
    Run(1);
    EXPECT_EQ(c->resumedAt, 2);
}

TEST_F(TimeTest, RoutineStopsWithItsOwner) {
    std::vector<std::string> log;
    bool gate = false;
    host->StartRoutine(Steps(log, gate));
    world.Destroy(&host->gameObject());
    // Four seconds would be enough to pass the frame wait and the scaled wait, so a routine left
    // running would have added more entries.
    Run(40);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
}

TEST_F(TimeTest, FadeDoSomethingRunsOnRealTimeOnceAndSurvivesScenes) {
    int runs = 0;
    // Called without a host. The Timer instance that carries the call is checked at the end, and
    // its persistent scene is what lets a pending call outlast a scene change.
    Timer::FadeDoSomething(1.0f, [&] { ++runs; });
    Time::SetTimeScale(0.0f);
    Run(9);
    EXPECT_EQ(runs, 0);
    // 1.2 s of real time at scale 0, so the call cannot be running on the scaled clock.
    Run(3);
    EXPECT_EQ(runs, 1);
    Run(20);
    EXPECT_EQ(runs, 1);
    ASSERT_NE(Timer::Instance(), nullptr);
    EXPECT_EQ(Timer::Instance()->gameObject().sceneId(), SceneManager::kPersistentScene);
}

TEST_F(TimeTest, TimerSchedulerRunsOnceWhenRemovedInsideItsHandler) {
    TimerScheduler sched;
    int runs = 0;
    int id = 0;
    // The handler captures id by reference because AddTimer returns the value only after the
    // lambda has been built.
    id = sched.AddTimer(4000, 0, [&] {
        ++runs;
        sched.RemoveTimer(id);
    });
    // 3.9 s, just short of the 4000 ms delay.
    for (int i = 0; i < 39; ++i) {
        world.Step(0.1f);
        // The scheduler is a plain local that the World knows nothing about, so it needs a Tick
        // after each step.
        sched.Tick();
    }
    EXPECT_EQ(runs, 0);
    for (int i = 0; i < 20; ++i) {
        world.Step(0.1f);
        sched.Tick();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sched.Count(), 0u);

    int periodic = 0;
    sched.AddTimer(0, 500, [&] { ++periodic; });
    for (int i = 0; i < 20; ++i) {  // 2 s
        world.Step(0.1f);
        sched.Tick();
    }
    EXPECT_EQ(periodic, 5);  // at once, then at 0.5, 1, 1.5 and 2 s
}

} // namespace
