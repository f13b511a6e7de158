// Rocks: the strokes and the stone.
#include "game/islands/ore_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/islands/island_random.h"

// Counts three strokes and returns, breaks the rock on the fourth and ignores later ones;
// colliders go off at once, and the delayed step hands out the yield before destroying the rock.
void OreCtrl::Mining() {
    if (mCount < mMaxCount) {
        ++mCount;
        return;
    }
    if (mBroken) return;
    mBroken = true;
    for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
    Invoke("AddItem", 0.25f, [this] {
        OnAddItem(Iid, IslandRandom::Range(2, 3));
        world().Destroy(&gameObject());
    });
}
