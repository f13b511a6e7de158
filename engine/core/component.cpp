// Component base: owner, invokes and routines.
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <cstdlib>

namespace eng {

// Binds a new component to the game object held in the constructing slot, then passes timers and
// routines on to that object's world with the component as their key. The key lets the destructor
// drop whatever is still pending. An empty slot is fatal, because the other methods dereference
// the owner without a test.
Component::Component() : mOwner(detail::ConstructingOwner()) {
    if (!mOwner) {
        Log::Error("a component was made outside GameObject::AddComponent");
        std::abort();
    }
}

Component::~Component() {
    // The owner and its world must still be alive here. Pending calls and routines are dropped now
    // so that none runs on a dead component.
    World& w = mOwner->world();
    w.invokes().CancelAll(*this);
    w.StopRoutines(*this);
}

Transform& Component::transform() const { return mOwner->transform(); }
World& Component::world() const { return mOwner->world(); }

bool Component::isActiveAndEnabled() const { return mEnabled && !mDestroyed && mOwner->activeInHierarchy(); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    World& w = world();
    // The delay counts from scaled time; a single call passes period 0 and no repeat.
    w.invokes().Add(*this, name, w.clock().time, delay, 0.0f, false, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn) {
    World& w = world();
    w.invokes().Add(*this, name, w.clock().time, delay, period, true, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { world().invokes().Cancel(*this, name); }
void Component::CancelInvoke() { world().invokes().CancelAll(*this); }
bool Component::IsInvoking(const std::string& name) const { return world().invokes().IsInvoking(*this, name); }
bool Component::IsInvoking() const { return world().invokes().IsInvoking(*this); }

int Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(int id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutines(*this); }

} // namespace eng
