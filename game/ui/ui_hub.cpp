// UI hub access and the stand-in screen log.
#include "game/ui/ui_hub.h"

#include "engine/core/time.h"
#include "game/inventory/new_inv_store.h"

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

void ScreenLog::StartBuild() {
    if (IsOpen("drowning-bar")) return; // not while the castaway is in the water
    mHud = false;
    Open("build-view");
}

void ScreenLog::EnterBuild(int layer) {
    mBuildLayer = layer;
    Open("build");
}

void ScreenLog::ExitBuild() {
    CloseScreen("build");
    CloseScreen("build-view");
    mHud = true;
}

bool ScreenLog::ConsumeMtrl(int iid) { return NewInvStore::ConsumeMtrl(iid); }

void ScreenLog::ToUIUpgrade() {
    mHud = false;
    Open("upgrade");
}

void ScreenLog::ExitPanel() {
    CloseScreen("upgrade");
    mHud = true;
}

void ScreenLog::Reset() { *this = ScreenLog(); }
