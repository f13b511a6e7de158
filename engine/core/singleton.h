// Singleton component that calls InitOnAwake() when it registers as the instance.
#pragma once

#include "engine/core/component.h"

namespace eng {

template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return static_cast<T*>(sInstance.get()); }

    ~Singleton() override {
        if (sInstance.get() == this) sInstance.reset();
    }

protected:
    virtual void InitOnAwake() {}

    void EngineAttached() override {
        if (sInstance.get() && sInstance.get() != this) return;
        sInstance = WeakRef<Component>(this);
        InitOnAwake();
    }

private:
    static inline WeakRef<Component> sInstance;
};

} // namespace eng
