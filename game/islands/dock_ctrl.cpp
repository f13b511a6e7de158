// The sailing raft on the shipway.
#include "game/islands/dock_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/tag.h"
#include "game/core/state/game_store.h"
#include "game/raft/stct_ctrl.h"

#include <algorithm>

// Rebuilds the sailing raft under the shipway from the current raft level. Without a level or a
// model list it returns before touching the children, so whatever stands there stays. The children
// that go are found by the name MODEL, which is why the new model is given that name.
void DockCtrl::OnCraftRaft() {
    const int level = GameStore::RaftLevel();
    if (level <= 0 || PfbRaft.empty()) return;
    for (eng::Transform* c : transform().children())
        if (c->gameObject().name() == MODEL) world().Destroy(&c->gameObject());
    // Levels past the end of the list use the last model: level 5 with three models gives index 2.
    const std::size_t i = static_cast<std::size_t>(std::min(level, static_cast<int>(PfbRaft.size())) - 1);
    if (eng::GameObject* m = eng::GOTools::AddChild(&gameObject(), PfbRaft[i], {0.0f, 0.0f, 0.8f})) m->SetName(MODEL);
}

DockCtrl& DockCtrl::On(eng::GameObject& shipway) {
    DockCtrl* d = shipway.GetComponent<DockCtrl>();
    if (!d) {
        d = shipway.AddComponent<DockCtrl>();
        // The list is copied only when the component is added; a shipway that already has one
        // keeps its own.
        d->PfbRaft = Models;
    }
    return *d;
}

eng::GameObject* DockCtrl::FindShipway() {
    if (!eng::World::HasCurrent()) return nullptr;
    for (const char* tag : {Tag::STCT, Tag::STCT_OPEN})
        for (eng::GameObject* g : eng::World::Current().FindAllWithTag(tag))
            if (const StctCtrl* s = g->GetComponent<StctCtrl>(); s && Sid::ToSid(s->Iid) == Sid::SHIPWAY) return g;
    return nullptr;
}
