// Weak references to engine objects: read as none once the object is gone, never dangle.
#pragma once

#include <memory>

namespace eng {

// Base of everything a weak reference may point at. The life token dies with the
// object (objects die at the end of the frame they were destroyed in).
class LifeTracked {
public:
    LifeTracked() = default;
    LifeTracked(const LifeTracked&) = delete;
    LifeTracked& operator=(const LifeTracked&) = delete;
    virtual ~LifeTracked() = default;
    std::weak_ptr<const void> LifeToken() const { return mLife; }

private:
    std::shared_ptr<const void> mLife = std::make_shared<char>(0);
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : mPtr(target) { // NOLINT: implicit by design, like a plain pointer
        if (target) mLife = target->LifeToken();
    }

    T* get() const { return (mPtr && !mLife.expired()) ? mPtr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    T* mPtr = nullptr;
    std::weak_ptr<const void> mLife;
};

} // namespace eng
