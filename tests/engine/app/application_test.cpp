// The application loop: pause and resume from the platform reach every component, and
// the store is made durable when the program goes to the background.
#include "engine/app/application.h"
#include "engine/prefs/memory_pref_store.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace {

// Plays back a list of pause changes, one entry per call. An empty entry stands for a call with
// nothing to report, as does a list that has run out.
class ScriptedBackend : public eng::NullBackend {
public:
    std::optional<bool> TakePauseChange() override {
        // Calling front on an empty deque is undefined, so the end of the list is caught first.
        if (changes.empty()) return std::nullopt;
        std::optional<bool> c = changes.front();
        changes.pop_front();
        return c;
    }
    std::deque<std::optional<bool>> changes;
};

// An in-memory store that counts the flushes asked of it.
class CountingStore : public eng::PrefStore {
public:
    void SetInt(const std::string& k, int v) override { mem.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { mem.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { mem.SetString(k, v); }
    int GetInt(const std::string& k, int f) const override { return mem.GetInt(k, f); }
    float GetFloat(const std::string& k, float f) const override { return mem.GetFloat(k, f); }
    std::string GetString(const std::string& k, const std::string& f) const override { return mem.GetString(k, f); }
    bool HasKey(const std::string& k) const override { return mem.HasKey(k); }
    type TypeOf(const std::string& k) const override { return mem.TypeOf(k); }
    void DeleteKey(const std::string& k) override { mem.DeleteKey(k); }
    void DeleteAll() override { mem.DeleteAll(); }
    std::vector<std::string> Keys() const override { return mem.Keys(); }
    // Counted only, not passed on to the inner store; the test reads the count to see when the
    // application asks for durability.
    void Flush() override { ++flushes; }

    eng::MemoryPrefStore mem;
    int flushes = 0;
};

// Keeps the pause calls in the order they came, so a repeated or missing one shows up in the
// comparison.
class PauseWatcher : public eng::Component {
public:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    std::vector<bool> seen;
};

TEST(ApplicationTest, PauseAndResumeReachComponentsAndPauseFlushesTheStore) {
    CountingStore store;
    // The store is a local handed over by pointer, so it is uninstalled at the end of the test
    // before it goes out of scope. The inner braces destroy the application while store and
    // backend still exist.
    eng::Prefs::Install(&store);
    ScriptedBackend backend;
    backend.changes = {std::nullopt, true, std::nullopt, false};
    {
        eng::Application app(eng::AppOptions{}, backend);
        auto* w = app.world().CreateObject("watcher")->AddComponent<PauseWatcher>();
        // Five frames for four entries, so the last one finds the list empty.
        for (int i = 0; i < 5; ++i) app.Frame(1.0f / 60.0f);
        EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
        // One flush for the pause and none for the resume or the plain frames.
        EXPECT_EQ(store.flushes, 1);
    }
    eng::Prefs::Install(nullptr);
}

// A windowed backend on a clock of its own: sleeping moves the clock, frames cost 5 ms.
class ClockBackend : public eng::NullBackend {
public:
    bool fixedStep() const override { return false; }
    // Time moves only through Sleep and Render, so the seconds the test counts cost no real
    // waiting and the frame counts don't depend on the machine.
    double Seconds() const override { return now; }
    void Sleep(double s) override { now += s; }
    void Render(eng::World&) override {
        now += 0.005;
        ++frames;
    }
    // Hands over a pending change once and clears it, so one change can't be reported on two
    // frames.
    std::optional<bool> TakeFocusChange() override { return std::exchange(change, std::nullopt); }
    bool focused() const override { return hasFocus; }
    double now = 0;
    int frames = 0;
    bool hasFocus = true;
    std::optional<bool> change;
};

class FocusWatcher : public eng::Component {
public:
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    std::vector<bool> seen;
};

TEST(ApplicationTest, PausedOrUnfocusedWindowsDrawTenFramesASecond) {
    CountingStore store;
    eng::Prefs::Install(&store);
    ClockBackend backend;
    eng::AppOptions options;
    {
        eng::Application app(options, backend);
        auto* w = app.world().CreateObject("watcher")->AddComponent<FocusWatcher>();
        int phase = 0; // 0 playing, 1 away, 2 paused by the game, 3 playing again
        double phaseStart = 0;
        int phaseFrames[4] = {};
        // Runs after each frame and moves to the next phase once 2 s have passed on the backend's
        // clock.
        app.postFrame.Add([&](float) {
            ++phaseFrames[phase];
            if (backend.now - phaseStart < 2.0) return;
            phaseStart = backend.now;
            ++phase;
            if (phase == 1) {
                // The lasting state and the one-time change are separate in this backend, so both
                // are set together.
                backend.hasFocus = false;
                backend.change = false;
            } else if (phase == 2) {
                backend.hasFocus = true;
                backend.change = true;
                // Focus is back by now, so the slow rate in this phase can only come from the
                // game's own request.
                app.SetPausedFrameRate(true);
            } else if (phase == 3) {
                app.SetPausedFrameRate(false);
            } else {
                app.RequestQuit(0);
            }
        });
        app.Run();
        // At 5 ms a frame, 2 s hold about 400 frames when nothing sleeps; 300 leaves room.
        EXPECT_GT(phaseFrames[0], 300) << "playing runs as fast as the frames allow";
        // 2 s at ten a second make 20 frames; the margin covers the frames at the edges of a
        // phase.
        EXPECT_NEAR(phaseFrames[1], 20, 2) << "away: ten a second";
        EXPECT_NEAR(phaseFrames[2], 20, 2) << "paused: ten a second";
        EXPECT_GT(phaseFrames[3], 300);
        // One loss and one return; switching the paused frame rate must not reach components as a
        // focus change.
        EXPECT_EQ(w->seen, (std::vector<bool>{false, true}));
    }
    eng::Prefs::Install(nullptr);
}

TEST(ApplicationTest, NullBackendWindowEventsPendAndCancelOut) {
    eng::NullBackend b;
    std::string error;
    ASSERT_TRUE(b.InjectWindowEvent(eng::WindowEvent::focusLost, error));
    EXPECT_FALSE(b.focused());
    // The optional must hold false, which differs from being empty: the first take reports the
    // loss, the second finds nothing.
    EXPECT_EQ(b.TakeFocusChange(), false);
    EXPECT_EQ(b.TakeFocusChange(), std::nullopt);
    // Lost and back before a frame read it: nothing to tell.
    b.InjectWindowEvent(eng::WindowEvent::focusGained, error);
    b.InjectWindowEvent(eng::WindowEvent::focusLost, error);
    b.InjectWindowEvent(eng::WindowEvent::focusGained, error);
    // The last change taken was a loss. The gain and loss after it cancel, and the final gain
    // leaves one net change to report.
    EXPECT_EQ(b.TakeFocusChange(), true);
    // Minimising takes focus away and also leaves a pause pending; restoring undoes both.
    b.InjectWindowEvent(eng::WindowEvent::minimised, error);
    EXPECT_FALSE(b.focused());
    EXPECT_EQ(b.TakePauseChange(), true);
    b.InjectWindowEvent(eng::WindowEvent::restored, error);
    EXPECT_TRUE(b.focused());
    EXPECT_EQ(b.TakePauseChange(), false);
}

} // namespace
