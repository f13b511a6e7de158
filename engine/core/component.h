// Behaviour attached to a game object, with the engine's call-backs: created (Awake),
// start (before the first frame it is active), every frame, late frame, trigger
// enter/exit, application pause and quit, destroyed. Also invoke-by-name delayed and
// repeating calls on scaled time and routines over several frames.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"

#include <functional>
#include <string>

namespace eng {

class GameObject;
class Transform;
class World;

class Component : public LifeTracked {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *mOwner; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool on) { mEnabled = on; }
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return mDestroyed; }

    // Delayed and repeating calls by name on scaled game time; a time scale of 0 holds
    // them. They are dropped when this component is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Runs the routine until its first wait, then once per frame while its wait holds;
    // stopped when this component is destroyed. Returns an id for StopRoutine.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The window lost (false) or regained (true) the keyboard focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

protected:
    // Engine hook run right after construction, before Awake (singleton registration).
    virtual void EngineAttached() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* mOwner;
    bool mEnabled = true;
    bool mStarted = false;
    bool mDestroyed = false;
};

} // namespace eng
