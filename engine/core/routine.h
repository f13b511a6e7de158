// Routines: C++ coroutines that run over several frames. A routine co_awaits one of
// the waits below; the world resumes it once per frame when its wait is over.
//
//   eng::Routine Fade(Foo* self) {
//       co_await eng::WaitFrames{1};
//       co_await eng::WaitSeconds{2.0f};       // scaled game time
//       co_await eng::WaitRealSeconds{1.0f};   // unscaled time, runs while paused
//       eng::WaitUntil ready{[self] { return self->ready; }};
//       co_await ready;                         // a named wait, see below
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

namespace eng {

struct WaitFrames {
    int frames = 1;
};
struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealSeconds {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        enum class wait { none, frames, scaled, real, until };
        wait kind = wait::none;
        int framesLeft = 0;
        double until = 0.0;
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(const WaitFrames& w);
        std::suspend_always await_transform(const WaitSeconds& w);
        std::suspend_always await_transform(const WaitRealSeconds& w);
        std::suspend_always await_transform(const WaitUntil& w);
        // A WaitUntil must be a named local: this compiler destroys a temporary holding a
        // capture twice when the routine is stopped while it waits on it.
        std::suspend_always await_transform(WaitUntil&& w) = delete;

        // True when the wait is over (counts a frame for frame waits).
        bool Ready();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(o.mHandle) { o.mHandle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (mHandle) mHandle.destroy();
            mHandle = o.mHandle;
            o.mHandle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    Handle Release() {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    Handle mHandle{};
};

} // namespace eng
