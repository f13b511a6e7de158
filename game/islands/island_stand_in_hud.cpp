// The island HUD's rules on the stores, until its screens exist.
#include "game/islands/island_stand_in_hud.h"

#include "engine/core/log.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/xp_event.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/islands/game_model.h"
#include "game/islands/m_ctrl.h"
#include "game/islands/sea_chart.h"
#include "game/ui/hub/ui_hub.h"

namespace {
IslandHud* gInstalled = nullptr;
}

IslandHud& IslandHud::Current() { return gInstalled ? *gInstalled : IslandStandInHud::Get(); }
void IslandHud::Install(IslandHud* hud) { gInstalled = hud; }

IslandStandInHud& IslandStandInHud::Get() {
    static IslandStandInHud hud;
    return hud;
}

// Assigns in place, so the object keeps its address and the death handlers that captured it stay
// valid.
void IslandStandInHud::Reset() { *this = IslandStandInHud(); }

void IslandStandInHud::AddItem(int iid, int num) {
    if (!NewInvStore::AddBagItem(iid, num)) ShowHint(BAG_FULL);
}

void IslandStandInHud::AddXP(float xp) { GameStore::AddXP(xp); }
void IslandStandInHud::AddHP(float hp) { GameStore::AddHP(hp); }

bool IslandStandInHud::ReuseTool(int iid) {
    const int slot = NewInvStore::GetNextItemIndex(0, iid);
    // A tool found only beyond the quick bar is refused, and the hand stays as it was.
    if (slot < 0 || slot >= NewInvStore::QUICK_BAR) return false;
    mToolIndex = slot;
    mToolID = iid;
    mToolHP = NewInvStore::GetBagToolHP(slot);
    GameStore::CurrentTool = iid;
    if (GameModel* gm = GameModel::Instance()) gm->UseTool(iid);
    return true;
}

bool IslandStandInHud::UseTool() {
    if (mToolID == 0) return false;
    const int at = NewInvStore::UseBagTool(mToolIndex, mToolID, mToolHP);
    // A negative slot means the tool broke; the hand is emptied here and in the store.
    if (at < 0) {
        mToolIndex = -1;
        mToolID = 0;
        mToolHP = 0;
        GameStore::CurrentTool = 0;
        return true;
    }
    mToolIndex = at;
    mToolHP = NewInvStore::GetBagToolHP(at);
    return false;
}

void IslandStandInHud::InitMonster(MCtrl& monster) {
    monster.OnDeath.Add([this] {
        ++mKills;
        AddItem(Iid::MEAT, 1);
        AddXP(static_cast<float>(XPStore::GetXP(XPEvent::DEFEAT)));
    });
}

void IslandStandInHud::ShowHint(const std::string& text) {
    mHint = text;
    eng::Log::Info("Island HUD : " + text);
}

// The death screen is the raft's: its restart takes the castaway home.
void IslandStandInHud::OnDeath() {
    ShowHint("death");
    UIHub::Current().OnDeath();
}

void IslandStandInHud::GotoSail() { SeaChart::Open(); }

void IslandStandInHud::OnDrowning(float seconds) {
    GameModel* gm = GameModel::Instance();
    if (seconds == 0.0f) {
        mDrownBar = 1.0f;
        if (gm) gm->Drown(false);
        return;
    }
    // At 4 seconds the bar is 0.6; at exactly 10 it is empty, yet Drown(true) waits until the time
    // is past 10.
    mDrownBar = std::max(0.0f, 1.0f - seconds / 10.0f);
    if (seconds / 10.0f > 1.0f && gm) gm->Drown(true);
}
