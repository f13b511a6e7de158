// The island HUD's base rules and the installed HUD.
#include "game/ui/island/island_hud.h"

#include "engine/core/log.h"
#include "game/core/state/game_store.h"
#include "game/inventory/new_inv_store.h"

namespace {
IslandHud* gInstalled = nullptr;
}

IslandHud::Controller& IslandHud::GetController() {
    static Controller c;
    return c;
}

// Looks up the HUD on each call, so a reference kept across Install may name the wrong one.
IslandHud& IslandHud::Current() {
    static IslandHud base;
    return gInstalled ? *gInstalled : base;
}

void IslandHud::Install(IslandHud* hud) { gInstalled = hud; }

void IslandHud::AddItem(int iid, int num) {
    // ShowHint is virtual: a HUD that keeps this AddItem still shows the message its own way.
    if (!NewInvStore::AddBagItem(iid, num)) ShowHint("hint.bag_full");
}

void IslandHud::AddXP(float xp) { GameStore::AddXP(xp); }
void IslandHud::AddHP(float hp) { GameStore::AddHP(hp); }

void IslandHud::ShowHint(const std::string& id) { eng::Log::Info("island (no HUD) : " + id); }

void IslandHud::OnDrowning(float seconds) {
    // Exactly 10 seconds is not yet drowning, 10.5 is. False is passed on too, which tells the
    // controller when it ends.
    if (const auto& drown = GetController().drown) drown(seconds / 10.0f > 1.0f);
}
