// The stand-in hub: open screens and the last HUD values.
#include "game/ui/hub/screen_log.h"

#include "game/core/save/save_and_load.h"
#include "game/inventory/new_inv_store.h"

#include <algorithm>

void ScreenLog::Init() {
    mHud = true;
    CloseScreen("start");
    CloseScreen("fake-loading");
    // The death flag answers once: a later entry into play stays quiet.
    if (SaveAndLoad::IsDead()) ShowHint(DEATH_HINT);
}

void ScreenLog::OnDeath() {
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
