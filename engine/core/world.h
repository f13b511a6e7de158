// The world: owns every game object and component, the clocks, the invoke scheduler,
// routines and scenes, and runs one frame in a fixed order:
//   clocks -> Start (pending) -> Update -> due invokes -> routines -> LateUpdate
//   -> (the application renders) -> EndFrame: scene loads, deferred destruction.
// One world is current at a time (the application's, or a test's); game code reaches
// it through World::Current().
#pragma once

#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/invoke_scheduler.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class World {
public:
    // Becomes the current world until destroyed (the previous one comes back then).
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // A new root object in the scene being built (or the active scene), or a child.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    // Keeps a root object (and its children) alive through single scene loads.
    void DontDestroyOnLoad(GameObject* obj);

    GameObject* Find(const std::string& nameOrPath) const;     // active objects only
    GameObject* FindWithTag(const std::string& tag) const;     // active objects only
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    std::vector<GameObject*> Roots() const;
    std::size_t objectCount() const { return mObjects.size(); }

    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : mComponents)
            if (!c->destroyed() && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    FrameClock& clock() { return mClock; }
    const FrameClock& clock() const { return mClock; }
    InvokeScheduler& invokes() { return mInvokes; }
    SceneManager& scenes() { return mScenes; }

    // One whole frame of `unscaledDt` seconds (headless runs and tests); the application
    // splits it to render between LateUpdate and EndFrame.
    void Step(float unscaledDt);
    void BeginFrame(float unscaledDt);
    void EndFrame();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // Destroys every object now (program end), with OnDestroy call-backs.
    void Clear();

    int StartRoutine(Component& owner, Routine routine);
    void StopRoutine(int id);
    void StopRoutines(const Component& owner);

    // Internal, used by GameObject/Component and the scene manager.
    void RegisterComponent(Component* c);
    void ComponentGone(Component* c);
    void DestroySceneNow(int sceneId);

private:
    struct RoutineEntry {
        int id;
        WeakRef<Component> owner;
        const Component* key;
        Routine::Handle handle;
        long startFrame; // a routine first waits through the rest of the frame it started in
    };

    void RunStarts();
    void RunRoutines();
    void DestroyPending();
    void MarkDestroyed(GameObject* obj);

    World* mPrevious;
    FrameClock mClock;
    InvokeScheduler mInvokes;
    SceneManager mScenes;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<Component*> mComponents;
    std::vector<RoutineEntry> mRoutines;
    int mNextRoutine = 1;
    bool mHasDestroyed = false;
    bool mInUpdate = false;
};

} // namespace eng
