// Program-lifetime singleton component: survives scene loads and calls Init() once;
// a duplicate logs and destroys itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

template <class T>
class SingletonDontDestroy : public Component {
public:
    static T* Instance() { return static_cast<T*>(sInstance.get()); }

    ~SingletonDontDestroy() override {
        // A duplicate that destroyed itself also comes through here; the check keeps it from
        // clearing the slot of the live instance.
        if (sInstance.get() == this) sInstance.reset();
    }

protected:
    virtual void Init() {}

    void EngineAttached() override {
        if (sInstance.get() && sInstance.get() != this) {
            Log::Warning(gameObject().name() + "already created, destroy this new one!");
            // Destroy is deferred, so the duplicate stays in memory until the end of the frame,
            // but it is not registered and its Init() does not run.
            world().Destroy(&gameObject());
            return;
        }
        sInstance = WeakRef<Component>(this);
        world().DontDestroyOnLoad(&gameObject());
        Init();
    }

private:
    static inline WeakRef<Component> sInstance;
};

} // namespace eng
