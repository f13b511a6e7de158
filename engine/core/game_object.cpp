// Game objects: components, activity and hierarchy.
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace eng {

namespace detail {
// Keeps an object's cached state in step with the hierarchy and passes events to its components.
// The active flag and scene id are stored per object, so SetActive and HierarchyChanged push
// changes down through the children. AddComponent fills the per-thread slot returned here while a
// component is constructed; Attach then takes ownership and starts it.
GameObject*& ConstructingOwner() {
    thread_local GameObject* owner = nullptr;
    return owner;
}
} // namespace detail

GameObject::GameObject(World& world, std::string name) : mWorld(world), mName(std::move(name)), mTransform(*this) {}

GameObject::~GameObject() {
    // Children are destroyed with their parent by the world; cut the links either way.
    if (mTransform.parent()) {
        // Without this the parent would keep a pointer to a dead transform.
        auto& siblings = const_cast<std::vector<Transform*>&>(mTransform.parent()->children());
        std::erase(siblings, &mTransform);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("object \"" + mName + "\": layer " + std::to_string(layer) + " is outside 0..31; ignored");
        return;
    }
    mLayer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : mTransform.children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::SetActive(bool on) {
    if (mActiveSelf == on) return;
    mActiveSelf = on;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    GameObject* p = parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    mActiveInHierarchy = mActiveSelf && (!p || p->mActiveInHierarchy);
    for (Transform* c : mTransform.children()) c->gameObject().RefreshActiveInHierarchy();
}

GameObject* GameObject::parent() const {
    return mTransform.parent() ? &mTransform.parent()->gameObject() : nullptr;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (GameObject* p = g->parent()) g = p;
    return g;
}

int GameObject::sceneId() const { return mSceneId; }

void GameObject::HierarchyChanged() {
    GameObject* p = parent();
    // An object that loses its parent keeps the scene id it last had.
    if (p) {
        // Children follow their root's scene.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->mSceneId = p->mSceneId;
            for (Transform* c : g->mTransform.children()) stack.push_back(&c->gameObject());
        }
    }
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    // Stored and registered before the hooks run, so Awake can already find this component through
    // GetComponent. Awake is skipped if EngineAttached led to the component or object being
    // destroyed.
    mComponents.push_back(std::move(owned));
    mWorld.RegisterComponent(c);
    c->EngineAttached();
    if (!c->destroyed() && !mDestroyed) c->Awake();
}

void GameObject::SendTriggerEnter(GameObject& other) {
    // An index, not an iterator, because a handler may add components and reallocate the vector;
    // those added are reached in the same pass.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (!c->destroyed() && c->enabled()) c->OnTriggerEnter(other);
    }
}

void GameObject::SendTriggerExit(GameObject& other) {
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (!c->destroyed() && c->enabled()) c->OnTriggerExit(other);
    }
}

} // namespace eng
