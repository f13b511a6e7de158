// Singleton component made on demand: asking for a missing instance creates a host
// object named "_AutoCreate" carrying it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

template <class T>
class SingletonAutoCreate : public Component {
public:
    static T* Instance() {
        if (!sInstance.get()) {
            GameObject* host = World::Current().CreateObject("_AutoCreate");
            host->AddComponent<T>();
        }
        return static_cast<T*>(sInstance.get());
    }
    static bool HasInstance() { return sInstance.get() != nullptr; }

    ~SingletonAutoCreate() override {
        if (sInstance.get() == this) sInstance.reset();
    }

protected:
    void EngineAttached() override {
        if (!sInstance.get()) sInstance = WeakRef<Component>(this);
    }

private:
    static inline WeakRef<Component> sInstance;
};

} // namespace eng
