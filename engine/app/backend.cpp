// The backend's defaults and the null backend's window state.
#include "engine/app/backend.h"

#include <chrono>
#include <thread>
#include <utility>

namespace eng {

// Gives backends without scripted windows or pads a plain refusal, and lets the null backend act
// out window events. InjectWindowEvent changes the state at once and leaves a pending change,
// which the Take methods hand over once and clear.
void Backend::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool Backend::InjectWindowEvent(WindowEvent, std::string& error) {
    error = "this backend has no window events";
    return false;
}

bool Backend::SetVirtualPad(const std::string&, float, std::string& error) {
    error = "this backend has no game controllers";
    return false;
}

std::optional<bool> NullBackend::TakePauseChange() { return std::exchange(mPauseChange, std::nullopt); }
std::optional<bool> NullBackend::TakeFocusChange() { return std::exchange(mFocusChange, std::nullopt); }

bool NullBackend::InjectWindowEvent(WindowEvent e, std::string&) {
    // As a desktop reports them: a change that undoes a pending one cancels it out.
    auto flip = [](std::optional<bool>& pending, bool& state, bool now) {
        // A repeated event changes nothing, so a pending value stands for exactly one unreported
        // change. focusLost then focusGained before a take leaves none pending.
        if (state == now) return;
        state = now;
        pending = pending ? std::nullopt : std::optional<bool>(now);
    };
    bool paused = mMinimised;
    switch (e) {
    case WindowEvent::focusLost: flip(mFocusChange, mFocused, false); break;
    case WindowEvent::focusGained: flip(mFocusChange, mFocused, true); break;
    // Minimising leaves mFocused alone, and restoring does not give focus back.
    case WindowEvent::minimised: flip(mPauseChange, paused, true); break;
    case WindowEvent::restored: flip(mPauseChange, paused, false); break;
    }
    mMinimised = paused;
    return true;
}

} // namespace eng
