// Scenes by name: a registry of scene builders and the loads of the world (single or
// additive, synchronous or spread over frames with a progress 0..1). A single load
// destroys every object not marked to survive scene loads.
#pragma once

#include "engine/core/event.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class World;

// A scene's build, cut into steps; an asynchronous load runs one step per frame.
class SceneBuild {
public:
    void Step(std::function<void()> step) { mSteps.push_back(std::move(step)); }
    const std::vector<std::function<void()>>& steps() const { return mSteps; }

private:
    std::vector<std::function<void()>> mSteps;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

// Progress of an asynchronous load, polled every frame.
struct AsyncLoad {
    std::string scene;
    float progress = 0.0f;
    bool isDone = false;
};

class SceneManager {
public:
    static constexpr int kPersistentScene = 0;

    explicit SceneManager(World& world);

    // Builders live for the whole program (content registers them at start-up).
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();

    // Single load, done at the end of the current frame. Unknown names are logged.
    void Load(const std::string& name);
    // Additive load, done at the end of the current frame.
    void LoadAdditive(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name, bool additive = false);
    // Immediate single load (program start, tests).
    void LoadNow(const std::string& name);

    const std::string& activeSceneName() const;
    int activeSceneId() const { return mActive; }
    int creationSceneId() const { return mCreating >= 0 ? mCreating : mActive; }
    bool IsLive(int sceneId) const;
    std::vector<std::string> LoadedSceneNames() const;
    bool IsLoaded(const std::string& name) const;
    bool busy() const { return !mPending.empty() || mAsync.has_value() || !mAsyncQueue.empty(); }

    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Called by the world at the end of every frame.
    void EndFrame();

private:
    struct Record {
        std::string name;
        bool live = false;
        bool loaded = false;
    };
    struct Pending {
        std::string name;
        bool additive;
    };
    struct Running {
        std::shared_ptr<AsyncLoad> op;
        int sceneId;
        bool additive;
        SceneBuild build;
        std::size_t next = 0;
    };

    struct Queued {
        std::shared_ptr<AsyncLoad> op;
        std::string name;
        bool additive;
    };

    int NewScene(const std::string& name);
    void StartNextAsync();
    void UnloadAllExcept(int keepId);
    void Finish(int sceneId, bool additive);
    void RunSync(const std::string& name, bool additive);

    World& mWorld;
    std::vector<Record> mScenes;
    int mActive = 1;
    int mCreating = -1;
    std::vector<Pending> mPending;
    std::optional<Running> mAsync;
    std::deque<Queued> mAsyncQueue;
};

} // namespace eng
