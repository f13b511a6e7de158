// The application loop: pause and resume from the platform reach every component, and
// the store is made durable when the program goes to the background.
#include "engine/app/application.h"
#include "engine/prefs/memory_pref_store.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

class ScriptedBackend : public eng::NullBackend {
public:
    std::optional<bool> TakePauseChange() override {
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
    void Flush() override { ++flushes; }

    eng::MemoryPrefStore mem;
    int flushes = 0;
};

class PauseWatcher : public eng::Component {
public:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    std::vector<bool> seen;
};

TEST(ApplicationTest, PauseAndResumeReachComponentsAndPauseFlushesTheStore) {
    CountingStore store;
    eng::Prefs::Install(&store);
    ScriptedBackend backend;
    backend.changes = {std::nullopt, true, std::nullopt, false};
    {
        eng::Application app(eng::AppOptions{}, backend);
        auto* w = app.world().CreateObject("watcher")->AddComponent<PauseWatcher>();
        for (int i = 0; i < 5; ++i) app.Frame(1.0f / 60.0f);
        EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
        EXPECT_EQ(store.flushes, 1);
    }
    eng::Prefs::Install(nullptr);
}

} // namespace
