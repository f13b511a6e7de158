// Named scene object with tag, layer, active flag, a transform and components.
// Objects are created and owned by the World; destruction is deferred to the end of
// the frame, and weak references read as none afterwards.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/weak_ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class World;

namespace detail {
GameObject*& ConstructingOwner();
}

class GameObject : public LifeTracked {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return mWorld; }
    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void SetLayer(int layer); // 0..31; other values are logged and ignored
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool on);

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    GameObject* parent() const;
    GameObject* root();

    bool destroyed() const { return mDestroyed; }
    int sceneId() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        GameObject*& ctx = detail::ConstructingOwner();
        GameObject* prev = ctx;
        ctx = this;
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        ctx = prev;
        T* c = owned.get();
        Attach(std::move(owned));
        return c;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // This object first, then its children depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !mActiveInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : mTransform.children())
            if (T* t = c->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Delivers a trigger contact change to every enabled component of this object.
    void SendTriggerEnter(GameObject& other);
    void SendTriggerExit(GameObject& other);

    // Internal: the transform tells its object when its parent changed.
    void HierarchyChanged();

private:
    friend class World;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !mActiveInHierarchy) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : mTransform.children())
            c->gameObject().template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();

    World& mWorld;
    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    bool mDestroyed = false;
    int mSceneId = 0; // meaningful on roots; children follow their root
    Transform mTransform;
    std::vector<std::unique_ptr<Component>> mComponents;
};

} // namespace eng
