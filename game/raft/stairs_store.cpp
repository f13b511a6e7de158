// Every placed stair, and from them the highest building layer build mode may edit.
#include "game/raft/stairs_store.h"

#include "game/core/ids/const.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"

#include <algorithm>

// Keeps weak references to the stairs beside a cached top layer. Add can only raise the cache,
// while Remove works it out again from the stairs left. The loops dereference entries unchecked,
// so DropDead has to run before them. A stair destroyed without Remove leaves the cached layer as
// it was until NewMaxLayer or Init runs.
std::vector<eng::WeakRef<eng::GameObject>> StairsStore::mStairList;
int StairsStore::mMaxLayer = 0;

namespace {

// The layer above the stair's own: the one the stair leads up to.
int LeadsTo(const eng::GameObject& stairs) {
    // A stair half a GRID_HT up floors to layer 0 and so leads to layer 1.
    return GridMath::FloorToInt(stairs.transform().position().y / Const::GRID_HT) + 1;
}

} // namespace

void StairsStore::Init() {
    mStairList.clear();
    mMaxLayer = 0;
}

void StairsStore::Add(eng::GameObject& stairs, int layer) {
    mStairList.emplace_back(&stairs);
    mMaxLayer = std::max(mMaxLayer, layer + 1);
}

void StairsStore::Remove(const eng::GameObject& stairs) {
    std::erase_if(mStairList, [&](const auto& ref) { return ref.get() == &stairs; });
    NewMaxLayer();
}

void StairsStore::NewMaxLayer() {
    DropDead();
    int maxLayer = 0;
    for (const auto& ref : mStairList) maxLayer = std::max(maxLayer, GridStore::GetLayer(*ref) + 1);
    mMaxLayer = maxLayer;
}

void StairsStore::ChangeLayer(int layer) {
    DropDead();
    for (const auto& ref : mStairList)
        if (LeadsTo(*ref) == layer) ref->SetLayer(layer + Const::BASE_LAYER);
}

void StairsStore::RevertLayer(int layer) {
    DropDead();
    // A stair leading to `layer` stands one below it: for layer 2 it returns to BASE_LAYER + 1.
    for (const auto& ref : mStairList)
        if (LeadsTo(*ref) == layer) ref->SetLayer(layer + Const::BASE_LAYER - 1);
}

std::size_t StairsStore::Count() {
    DropDead();
    return mStairList.size();
}

void StairsStore::DropDead() {
    std::erase_if(mStairList, [](const auto& ref) { return !ref || ref->destroyed(); });
}
