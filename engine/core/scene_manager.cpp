// Scene registry and loads.
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// Builds scenes from registered builders and swaps them in and out of the world. Load and
// LoadAdditive queue a name for EndFrame, which runs the whole build at once; LoadAsync queues a
// build that EndFrame takes one step at a time. Both end in Finish, which marks the scene live,
// unloads the others for a single load and tells the listeners. A scene's id is its index in
// mScenes, where records are appended and never removed.
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
} // namespace

// The order matters: index 0 is kPersistentScene and index 1 matches the initial mActive.
SceneManager::SceneManager(World& world) : mWorld(world) {
    mScenes.push_back({"DontDestroyOnLoad", true, true});
    mScenes.push_back({"", true, true}); // the untitled scene a world starts in
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::Exists(const std::string& name) { return Builders().count(name) != 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (const auto& [name, b] : Builders()) out.push_back(name);
    return out;
}

const std::string& SceneManager::activeSceneName() const { return mScenes[static_cast<std::size_t>(mActive)].name; }

bool SceneManager::IsLive(int sceneId) const {
    return sceneId >= 0 && sceneId < static_cast<int>(mScenes.size()) && mScenes[static_cast<std::size_t>(sceneId)].live;
}

std::vector<std::string> SceneManager::LoadedSceneNames() const {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < mScenes.size(); ++i)
        if (mScenes[i].loaded && !mScenes[i].name.empty()) out.push_back(mScenes[i].name);
    return out;
}

bool SceneManager::IsLoaded(const std::string& name) const {
    for (std::size_t i = 1; i < mScenes.size(); ++i)
        if (mScenes[i].loaded && mScenes[i].name == name) return true;
    return false;
}

void SceneManager::Load(const std::string& name) {
    // The name is checked here because Builders()[name] would later insert an empty builder, and
    // calling that throws.
    if (!Exists(name)) {
        Log::Warning("scene \"" + name + "\" is not registered; load ignored");
        return;
    }
    mPending.push_back({name, false});
}

void SceneManager::LoadAdditive(const std::string& name) {
    if (!Exists(name)) {
        Log::Warning("scene \"" + name + "\" is not registered; load ignored");
        return;
    }
    mPending.push_back({name, true});
}

std::shared_ptr<AsyncLoad> SceneManager::LoadAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene = name;
    if (!Exists(name)) {
        Log::Warning("scene \"" + name + "\" is not registered; load ignored");
        // Marked done so that a caller polling isDone doesn't wait forever; progress stays 0.
        op->isDone = true;
        return op;
    }
    // One asynchronous load runs at a time; later ones wait their turn.
    mAsyncQueue.push_back({op, name, additive});
    if (!mAsync) StartNextAsync();
    return op;
}

void SceneManager::StartNextAsync() {
    if (mAsyncQueue.empty()) return;
    Queued q = std::move(mAsyncQueue.front());
    mAsyncQueue.pop_front();
    // The record exists from here on but is neither live nor loaded until Finish.
    Running run{q.op, NewScene(q.name), q.additive, {}, 0};
    Builders()[q.name](run.build);
    mAsync = std::move(run);
}

int SceneManager::NewScene(const std::string& name) {
    mScenes.push_back({name, false, false});
    return static_cast<int>(mScenes.size()) - 1;
}

// Starts at 1, so the persistent scene is never unloaded. Scenes not yet loaded, such as one still
// being built, are skipped as well.
void SceneManager::UnloadAllExcept(int keepId) {
    for (std::size_t i = 1; i < mScenes.size(); ++i) {
        if (static_cast<int>(i) == keepId || !mScenes[i].loaded) continue;
        if (mAsync && mAsync->sceneId == static_cast<int>(i)) continue;
        // Copied because a handler that starts a load may append to mScenes and move its records.
        std::string name = mScenes[i].name;
        mScenes[i].loaded = false;
        mScenes[i].live = false;
        mWorld.DestroySceneNow(static_cast<int>(i));
        sceneUnloaded.Invoke(name);
    }
}

void SceneManager::Finish(int sceneId, bool additive) {
    Record& r = mScenes[static_cast<std::size_t>(sceneId)];
    r.live = true;
    r.loaded = true;
    if (!additive) {
        mActive = sceneId;
        UnloadAllExcept(sceneId);
    }
    sceneLoaded.Invoke(mScenes[static_cast<std::size_t>(sceneId)].name);
}

void SceneManager::RunSync(const std::string& name, bool additive) {
    if (!additive) {
        // The old scene goes first, so the new one starts from a clean world.
        int id = NewScene(name);
        UnloadAllExcept(id);
        mActive = id;
    }
    int id = additive ? NewScene(name) : static_cast<int>(mScenes.size()) - 1;
    SceneBuild build;
    Builders()[name](build);
    // creationSceneId() gives this id while the steps run. The old value is put back afterwards,
    // since a step may itself call LoadNow.
    int prev = mCreating;
    mCreating = id;
    for (const auto& step : build.steps()) step();
    mCreating = prev;
    Finish(id, additive);
}

void SceneManager::LoadNow(const std::string& name) {
    if (!Exists(name)) {
        Log::Warning("scene \"" + name + "\" is not registered; load ignored");
        return;
    }
    RunSync(name, false);
}

void SceneManager::EndFrame() {
    if (mAsync) {
        Running& run = *mAsync;
        const auto& steps = run.build.steps();
        if (run.next < steps.size()) {
            int prev = mCreating;
            mCreating = run.sceneId;
            steps[run.next++]();
            mCreating = prev;
        }
        // One step runs per frame; with four steps progress goes 0.25, 0.5, 0.75, 1, and the last
        // step's frame also finishes the load. No steps means 1 at once, avoiding a division by
        // zero.
        run.op->progress = steps.empty() ? 1.0f : static_cast<float>(run.next) / static_cast<float>(steps.size());
        if (run.next >= steps.size()) {
            // Taken out first, since reset() destroys the Running that run refers to.
            auto op = run.op;
            int id = run.sceneId;
            bool additive = run.additive;
            mAsync.reset();
            Finish(id, additive);
            op->progress = 1.0f;
            op->isDone = true;
            StartNextAsync();
        }
    }
    // Loads asked for during the frame, in order. A load may ask for more; those wait a frame.
    std::vector<Pending> pending;
    // Swapped out because RunSync can push to mPending, which would break a loop over it.
    pending.swap(mPending);
    for (const auto& p : pending) RunSync(p.name, p.additive);
}

} // namespace eng
