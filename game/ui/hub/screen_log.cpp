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

void ScreenLog::Reset() { *this = ScreenLog(); }

void ScreenLog::AddItem(int iid, int num) {
    if (NewInvStore::CanAddBagItem(iid, num)) {
        NewInvStore::AddBagItem(iid, num);
        mItems.push_back(std::to_string(iid) + " x " + std::to_string(num));
    } else {
        ShowHint("库存满了！");
    }
}

void ScreenLog::Reap(int iid, int num) { AddItem(iid, num); }

void ScreenLog::ShowCom(ComposeQueue*) { Open("production"); }
void ScreenLog::OpenPlantation(int, Plantation*) { Open("plantation"); }
