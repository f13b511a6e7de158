// The vessel of the current raft level.
#include "game/raft/scene/boat_creater.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/state/game_store.h"

void BoatCreater::Start() {
    const int level = GameStore::RaftLevel();
    if (level < 1) return; // no raft has been built yet
    if (level > static_cast<int>(PfbBoat.size())) {
        eng::Log::Warning("BoatCreater : no vessel for raft level " + std::to_string(level));
        return;
    }
    mBoat = eng::GOTools::Instantiate(PfbBoat[static_cast<std::size_t>(level - 1)], BoatPos);
}
