// Debris yield: the stage's count through the hub's add-item operation.
#include "game/ocean/debris/debris_yield.h"

#include "game/core/state/game_store.h"
#include "game/core/tables/flow_store.h"
#include "game/ui/hub/ui_hub.h"

int DebrisYield::Count(int iid) { return FlowStore::GetFlow(GameStore::Stage()).GetCount(iid); }

void DebrisYield::Give(int iid) { UIHub::Current().AddItem(iid, Count(iid)); }
