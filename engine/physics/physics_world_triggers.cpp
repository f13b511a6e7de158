// Physics world: trigger contacts, their enter/exit call-backs, and colliders leaving.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_local.h"

#include <algorithm>

namespace eng {
namespace {

using Pair = std::pair<unsigned, unsigned>;

bool Live(const PhysicsBody* b) {
    if (!b || !b->usable()) return false;
    Collider* c = b->ref.get();
    return c && c->isActiveAndEnabled() && !c->gameObject().destroyed();
}

// The trigger's object hears first; between two triggers, the lower id.
void Deliver(PhysicsBody* a, PhysicsBody* b, bool enter) {
    Collider* ca = a ? a->ref.get() : nullptr;
    Collider* cb = b ? b->ref.get() : nullptr;
    if (!ca || !cb) return;
    GameObject& ga = ca->gameObject();
    GameObject& gb = cb->gameObject();
    GameObject* first = (a->trigger || !b->trigger) ? &ga : &gb;
    GameObject* second = first == &ga ? &gb : &ga;
    // Inactive objects run no call-backs (a switched-off object's contacts end quietly for it).
    for (int i = 0; i < 2; ++i) {
        GameObject* to = i == 0 ? first : second;
        GameObject* about = i == 0 ? second : first;
        if (!to->activeInHierarchy()) continue;
        if (enter)
            to->SendTriggerEnter(*about);
        else
            to->SendTriggerExit(*about);
    }
}

// Bullet's answer for the shape pairs the exact tests do not cover.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() < 0.0f) touching = true;
        return 0;
    }
};

} // namespace

void PhysicsWorld::UpdateTriggers() {
    m->Flush();
    // The pair cache only holds pairs with a trigger in them (broadphase groups).
    m->broadphase.calculateOverlappingPairs(&m->dispatcher);
    std::vector<Pair> now;
    btBroadphasePairArray& pairs = m->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& bp = pairs[i];
        if (!TestAabbAgainstAabb2(bp.m_pProxy0->m_aabbMin, bp.m_pProxy0->m_aabbMax, bp.m_pProxy1->m_aabbMin,
                         bp.m_pProxy1->m_aabbMax))
            continue;
        auto* oa = static_cast<btCollisionObject*>(bp.m_pProxy0->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(bp.m_pProxy1->m_clientObject);
        auto* a = static_cast<PhysicsBody*>(oa->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(ob->getUserPointer());
        if (!(a->trigger || b->trigger) || !Live(a) || !Live(b)) continue;
        if (&a->collider->gameObject() == &b->collider->gameObject()) continue;
        bool decided = false;
        bool touching = OverlapPrimitives(*a, *b, decided);
        if (!decided) {
            TouchCallback cb;
            m->world.contactPairTest(oa, ob, cb);
            touching = cb.touching;
        }
        if (touching) now.emplace_back(std::min(a->id, b->id), std::max(a->id, b->id));
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Pair> ended, began;
    std::set_difference(m->contacts.begin(), m->contacts.end(), now.begin(), now.end(), std::back_inserter(ended));
    std::set_difference(now.begin(), now.end(), m->contacts.begin(), m->contacts.end(), std::back_inserter(began));
    m->contacts = std::move(now);
    // Call-backs may add colliders (bodies are looked up again each time); removals are
    // deferred to the end of the frame by the world.
    for (const Pair& p : ended) Deliver(m->Find(p.first), m->Find(p.second), false);
    for (const Pair& p : began) Deliver(m->Find(p.first), m->Find(p.second), true);
}

void PhysicsWorld::Unregister(Collider& c) {
    PhysicsBody* b = c.mBody;
    c.mBody = nullptr;
    c.mWorld = nullptr;
    if (!b) return;
    unsigned id = b->id;
    if (b->inWorld) m->world.removeCollisionObject(&b->object);
    b->inWorld = false;
    // Contacts end with the collider: the objects that are staying hear of it now.
    std::vector<Pair> ended;
    std::erase_if(m->contacts, [&](const Pair& p) {
        if (p.first != id && p.second != id) return false;
        ended.push_back(p);
        return true;
    });
    GameObject& self = c.gameObject();
    for (const Pair& p : ended) {
        PhysicsBody* other = m->Find(p.first == id ? p.second : p.first);
        Collider* oc = other ? other->ref.get() : nullptr;
        if (!oc) continue;
        GameObject& og = oc->gameObject();
        if (!og.destroyed() && og.activeInHierarchy()) og.SendTriggerExit(self);
        if (!self.destroyed() && self.activeInHierarchy()) self.SendTriggerExit(og);
    }
    auto it = std::find_if(m->bodies.begin(), m->bodies.end(),
                           [&](const std::unique_ptr<PhysicsBody>& x) { return x.get() == b; });
    if (it != m->bodies.end()) m->bodies.erase(it);
    if (m->bodies.empty()) {
        // The last collider is gone: drop this world (nothing may touch `this` after).
        auto& worlds = PhysicsWorlds();
        for (auto w = worlds.begin(); w != worlds.end(); ++w)
            if (w->second.get() == this) {
                worlds.erase(w);
                return;
            }
    }
}

} // namespace eng
