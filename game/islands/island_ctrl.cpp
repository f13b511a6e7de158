// Landing: the boat and the castaway's spot.
#include "game/islands/island_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/transform.h"
#include "game/core/state/game_store.h"

#include <algorithm>

namespace {
eng::WeakRef<eng::Component> gCurrent;
}

// The cast holds because Start is the only place that sets the reference, with an IslandCtrl.
IslandCtrl* IslandCtrl::Current() { return static_cast<IslandCtrl*>(gCurrent.get()); }

void IslandCtrl::Start() {
    // Set before the return below, so Current() works without boats too.
    gCurrent = eng::WeakRef<eng::Component>(this);
    if (PfbBoat.empty()) return;
    // Level 0 still gets the first boat; level 7 with four gets the fourth. The list must not be
    // empty here, as clamp needs low ≤ high.
    const int level = std::clamp(GameStore::RaftLevel(), 1, static_cast<int>(PfbBoat.size()));
    // An IslandB of 0 means there is no second landing.
    const bool second = IslandB != 0 && GameStore::CurrentIsland() == IslandB;
    const glm::vec3 at = second ? BoatPos : OriginBoatPos;
    // Facing -z: the bow towards the open sea behind the landing.
    eng::GameObject* boat = eng::GOTools::Instantiate(PfbBoat[static_cast<std::size_t>(level - 1)], at);
    if (boat) {
        boat->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        BoatTrans = boat;
    }
    if (second)
        if (eng::GameObject* p = PlayerTrans.get()) p->transform().SetPosition(PlayerPos);
}

void IslandCtrl::OnDestroy() {
    // Leaves a newer controller's reference in place.
    if (gCurrent.get() == this) gCurrent.reset();
}
