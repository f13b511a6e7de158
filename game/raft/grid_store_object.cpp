// The raft's floor plan: the entry points that take a scene object.
#include "game/raft/grid_store.h"

#include "engine/core/game_object.h"

int GridStore::GetLayer(const eng::GameObject& obj) { return GetLayer(obj.transform().position()); }

bool GridStore::RegistStct(int sid, const eng::GameObject& obj, bool isSettle) {
    const eng::Transform& t = obj.transform();
    return RegistStct(sid, t.position(), t.forward(), isSettle);
}
