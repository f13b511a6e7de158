// Every placed stair, and from them the highest building layer build mode may edit.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak_ref.h"

#include <vector>

// Static store, main thread only. The list refers to stair objects owned by the scene;
// a stair destroyed behind the store's back simply stops counting. Emptied by every
// GridStore::Init and Reload and refilled as stairs are settled or loaded.
class StairsStore {
public:
    static void Init(); // empty list, MaxLayer 0
    // A stair settled on building layer `layer` makes layer + 1 reachable.
    static void Add(eng::GameObject& stairs, int layer);
    static void Remove(const eng::GameObject& stairs); // then NewMaxLayer
    // MaxLayer = highest GridStore::GetLayer(stair) + 1 over the listed stairs, 0 with none.
    static void NewMaxLayer();
    // While layer `layer` is edited the stairs leading up to it (standing one layer
    // below) are shown and hit on that layer's engine layer; RevertLayer puts them back
    // on their own.
    static void ChangeLayer(int layer);
    static void RevertLayer(int layer);

    static int MaxLayer() { return mMaxLayer; }
    static std::size_t Count(); // live stairs in the list

private:
    static void DropDead();

    static std::vector<eng::WeakRef<eng::GameObject>> mStairList;
    static int mMaxLayer;
};
