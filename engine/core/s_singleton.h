// Scene singleton: the one instance of its class in the loaded scenes. A second one
// logs and destroys its own object; the reference clears when the object goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

template <class T>
class SSingleton : public Component {
public:
    static T* Instance() { return static_cast<T*>(sInstance.get()); }

    ~SSingleton() override {
        if (sInstance.get() == this) sInstance.reset();
    }

protected:
    void EngineAttached() override {
        if (sInstance.get() && sInstance.get() != this) {
            Log::Warning("An instance has already created : " + gameObject().name() + " . Destroy this one !");
            world().Destroy(&gameObject());
            return;
        }
        sInstance = WeakRef<Component>(this);
    }

private:
    static inline WeakRef<Component> sInstance;
};

} // namespace eng
