// The world: object ownership, the frame order and deferred destruction.
#include "engine/core/world.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {
World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}
} // namespace

// Worlds nest like a stack: each remembers the one it replaced, so they must be destroyed in
// reverse order of creation.
World::World() : mPrevious(CurrentWorld()), mScenes(*this) { CurrentWorld() = this; }

World::~World() {
    // Done before the previous world is put back, so OnDestroy call-backs still reach this one
    // through Current().
    Clear();
    CurrentWorld() = mPrevious;
}

World& World::Current() {
    World* w = CurrentWorld();
    if (!w) {
        Log::Error("no world is running");
        std::abort();
    }
    return *w;
}

bool World::HasCurrent() { return CurrentWorld() != nullptr; }

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
    mObjects.push_back(std::make_unique<GameObject>(*this, name));
    GameObject* g = mObjects.back().get();
    g->mSceneId = mScenes.creationSceneId();
    // With false the new object keeps its default local pose and so starts at the parent's origin
    // with the parent's rotation and scale.
    if (parent) g->transform().SetParent(&parent->transform(), false);
    return g;
}

void World::MarkDestroyed(GameObject* obj) {
    if (obj->mDestroyed) return;
    obj->mDestroyed = true;
    // Components carry their own flag because the frame loops test that one, not the object's.
    for (auto& c : obj->mComponents) c->mDestroyed = true;
    for (Transform* t : obj->transform().children()) MarkDestroyed(&t->gameObject());
}

void World::Destroy(GameObject* obj) {
    if (!obj || obj->mDestroyed) return;
    // Only marks the subtree: pointers to it stay valid until DestroyPending() frees it.
    MarkDestroyed(obj);
    mHasDestroyed = true;
}

void World::Destroy(Component* c) {
    if (!c || c->mDestroyed) return;
    c->mDestroyed = true;
    mHasDestroyed = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Moves the whole tree, whichever of its objects was passed, since DestroySceneNow() decides
    // by the scene id of the root.
    GameObject* root = obj->root();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->mSceneId = SceneManager::kPersistentScene;
        for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
    }
}

GameObject* World::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash);
    for (const auto& g : mObjects) {
        // Objects are tried in creation order. For "A/B" each active root named A is searched for
        // B, and the next such root is tried when B is absent or inactive.
        if (g->mDestroyed || !g->activeInHierarchy() || g->name() != first) continue;
        if (slash == std::string::npos) return g.get();
        if (g->parent()) continue; // paths start at a root
        if (Transform* t = g->transform().Find(nameOrPath.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& g : mObjects)
        if (!g->mDestroyed && g->activeInHierarchy() && g->tag() == tag) return g.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& g : mObjects)
        if (!g->mDestroyed && g->activeInHierarchy() && g->tag() == tag) out.push_back(g.get());
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& g : mObjects)
        if (!g->mDestroyed && !g->parent()) out.push_back(g.get());
    return out;
}

void World::RegisterComponent(Component* c) { mComponents.push_back(c); }

void World::ComponentGone(Component* c) { std::erase(mComponents, c); }

void World::Step(float unscaledDt) {
    BeginFrame(unscaledDt);
    EndFrame();
}

void World::RunStarts() {
    // Components made during Start get their own Start in this same pass.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        // A component that is disabled or inactive, or whose scene is not live, keeps mStarted
        // false and is tried again next frame.
        if (c->mStarted || c->mDestroyed || !c->mEnabled) continue;
        GameObject& g = c->gameObject();
        if (!g.activeInHierarchy() || !mScenes.IsLive(g.mSceneId)) continue;
        c->mStarted = true;
        c->Start();
    }
}

void World::BeginFrame(float unscaledDt) {
    mClock.Advance(unscaledDt);
    RunStarts();
    mInUpdate = true;
    // The count is taken once, so components added during Update are left for a later frame. The
    // second bound covers the list getting shorter meanwhile.
    const std::size_t count = mComponents.size();
    for (std::size_t i = 0; i < count && i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        if (c->mStarted && !c->mDestroyed && c->mEnabled && c->gameObject().activeInHierarchy()) c->Update();
    }
    {
        // The frame's timed tasks store what they change in one commit.
        Prefs::Batch batch;
        // Runs on scaled game time. The braces end the batch before the routines run.
        mInvokes.Run(mClock.time);
    }
    RunRoutines();
    const std::size_t lateCount = mComponents.size();
    for (std::size_t i = 0; i < lateCount && i < mComponents.size(); ++i) {
        Component* c = mComponents[i];
        if (c->mStarted && !c->mDestroyed && c->mEnabled && c->gameObject().activeInHierarchy()) c->LateUpdate();
    }
    mInUpdate = false;
}

void World::EndFrame() {
    // Comes first so that objects marked for destruction here are freed in the same frame.
    mScenes.EndFrame();
    DestroyPending();
}

int World::StartRoutine(Component& owner, Routine routine) {
    // From here on the world owns the coroutine frame and must destroy it by hand, because a
    // handle does not free it.
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.resume(); // runs to its first wait, like a call
    if (h.done()) {
        h.destroy();
        // 0 means there is nothing left to stop; stored routines get ids from 1 up.
        return 0;
    }
    int id = mNextRoutine++;
    mRoutines.push_back({id, WeakRef<Component>(&owner), &owner, h, mClock.frameCount});
    return id;
}

void World::StopRoutine(int id) {
    for (auto& r : mRoutines) {
        if (r.id == id && r.handle) {
            r.handle.destroy();
            // The entry is emptied, not erased, because RunRoutines() may be walking the list by
            // index; it removes empty entries at its end.
            r.handle = {};
        }
    }
}

void World::StopRoutines(const Component& owner) {
    for (auto& r : mRoutines) {
        // key is compared as an address and not dereferenced, so the match does not depend on the
        // weak reference.
        if (r.key == &owner && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

void World::RunRoutines() {
    // Routines started during this pass are appended past count and wait for the next one.
    const std::size_t count = mRoutines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& r = mRoutines[i];
        if (!r.handle) continue;
        Component* owner = r.owner.get();
        if (!owner || owner->mDestroyed) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        // Routines of an inactive object wait for it to come back; one started during this
        // frame (in Start or Update) resumes from the next frame on.
        if (!owner->gameObject().activeInHierarchy() || r.startFrame == mClock.frameCount) continue;
        if (!r.handle.promise().Ready()) continue;
        Routine::Handle h = r.handle;
        h.resume(); // may start more routines: mRoutines can grow, so re-index below
        if (h.done()) {
            // The entry is looked up by handle because r may dangle once the vector has grown. It
            // is emptied before the frame is freed, so no entry keeps a dead handle.
            for (auto& e : mRoutines)
                if (e.handle == h) e.handle = {};
            h.destroy();
        }
    }
    std::erase_if(mRoutines, [](const RoutineEntry& r) { return !r.handle; });
}

void World::DestroyPending() {
    while (mHasDestroyed) {
        // Cleared before the work, so a Destroy() call made by an OnDestroy handler brings another
        // pass.
        mHasDestroyed = false;
        // OnDestroy first, for every component going away (they may still look at each other).
        std::vector<Component*> dying;
        // Collected into a separate list because OnDestroy may create components, which would
        // invalidate iterators into mComponents.
        for (Component* c : mComponents)
            if (c->mDestroyed) dying.push_back(c);
        for (Component* c : dying) {
            mInvokes.CancelAll(*c);
            c->OnDestroy();
        }
        std::erase_if(mComponents, [](Component* c) { return c->mDestroyed; });
        // Components removed from live objects.
        for (auto& g : mObjects) {
            if (g->mDestroyed) continue;
            std::erase_if(g->mComponents, [](const std::unique_ptr<Component>& c) { return c->mDestroyed; });
        }
        // Objects: detach the top of each dying subtree, then free them all.
        for (auto& g : mObjects) {
            if (!g->mDestroyed) continue;
            GameObject* p = g->parent();
            // Just the top of a dying subtree has a live parent. Unlinking it takes its pointer
            // out of that parent's child list before the object is freed.
            if (p && !p->mDestroyed) g->transform().SetParent(nullptr, true);
        }
        std::vector<std::unique_ptr<GameObject>> dead;
        // Moving the pointers out leaves nulls in mObjects, which the next line erases; the
        // objects themselves keep their addresses.
        for (auto& g : mObjects)
            if (g->mDestroyed) dead.push_back(std::move(g));
        std::erase_if(mObjects, [](const std::unique_ptr<GameObject>& g) { return !g; });
        // Free components before their objects, children with their parents, without
        // walking dangling links: clear the hierarchy links among the dead first.
        for (auto& g : dead) {
            const_cast<std::vector<Transform*>&>(g->transform().children()).clear();
        }
        for (auto& g : dead) {
            // SetParent still reads the old parent, which is valid because dead holds every one of
            // these objects until the clear() below.
            g->transform().SetParent(nullptr, false);
        }
        // Component destructors run while all the dead game objects still exist, so one may still
        // reach its own object.
        for (auto& g : dead) g->mComponents.clear();
        dead.clear();
    }
}

void World::DestroySceneNow(int sceneId) {
    // Testing roots is enough, as MarkDestroyed() takes the children along. Roots moved to the
    // persistent scene have another id and survive.
    for (auto& g : mObjects)
        if (!g->mDestroyed && !g->parent() && g->mSceneId == sceneId) MarkDestroyed(g.get());
    mHasDestroyed = true;
    DestroyPending();
}

void World::BroadcastPause(bool paused) {
    // Indexed because a call-back may add components and reallocate the list; those added are
    // called too. The focus and quit broadcasts work the same way.
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (!mComponents[i]->mDestroyed) mComponents[i]->OnApplicationPause(paused);
}

void World::BroadcastFocus(bool focused) {
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (!mComponents[i]->mDestroyed) mComponents[i]->OnApplicationFocus(focused);
}

void World::BroadcastQuit() {
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        if (!mComponents[i]->mDestroyed) mComponents[i]->OnApplicationQuit();
}

void World::Clear() {
    // No scene test here, so persistent objects go as well.
    for (auto& g : mObjects)
        if (!g->parent()) MarkDestroyed(g.get());
    mHasDestroyed = true;
    DestroyPending();
    // Routines whose owners are gone are normally freed by RunRoutines(), which may not run again,
    // so their frames are destroyed here.
    for (auto& r : mRoutines)
        if (r.handle) r.handle.destroy();
    mRoutines.clear();
}

} // namespace eng
