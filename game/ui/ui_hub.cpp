// UI hub access and the stand-in screen log.
#include "game/ui/ui_hub.h"

#include "engine/core/time.h"
#include "game/core/save_and_load.h"

#include <algorithm>

namespace {
UIHub*& Installed() {
    static UIHub* hub = nullptr;
    return hub;
}
ScreenLog& Fallback() {
    static ScreenLog log;
    return log;
}
} // namespace

UIHub& UIHub::Current() { return Installed() ? *Installed() : Fallback(); }
void UIHub::Install(UIHub* hub) { Installed() = hub; }

void ScreenLog::Init() {
    mHud = true;
    CloseScreen("start");
    CloseScreen("fake-loading");
    // The death flag answers once: a later entry into play stays quiet.
    if (SaveAndLoad::IsDead()) ShowHint(DEATH_HINT);
}

void ScreenLog::OnDeath() {
    // As the real hub: game time stops while the death screen is up.
    eng::Time::SetTimeScale(0.0f);
    mHud = false;
    Open("death");
}

void ScreenLog::Open(const std::string& name) {
    if (!IsOpen(name)) mOpen.push_back(name);
}

void ScreenLog::CloseScreen(const std::string& name) { std::erase(mOpen, name); }

bool ScreenLog::IsOpen(const std::string& name) const {
    return std::find(mOpen.begin(), mOpen.end(), name) != mOpen.end();
}

void ScreenLog::ShowVitals(float vp, float tp, float hp) {
    mVitals[0] = vp;
    mVitals[1] = tp;
    mVitals[2] = hp;
}

void ScreenLog::Reset() { *this = ScreenLog(); }
