// The chest component.
#include "game/inventory/chest.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/ids/stct_identity.h"
#include "game/inventory/new_inv_store.h"

Chest::Chest() {
    // Looked up when the number is asked for, not now, as the structure's identity may be set
    // after construction; 0 without one.
    mSlots.SetNoSource([this] {
        const auto id = StctIdentity::Of(gameObject());
        return id ? id->no : 0;
    });
    NewInvStore::AddChest(&mSlots);
    mListed = true;
}

// Covers a chest deleted without OnDestroy: the store holds the address of mSlots, which must not
// outlive it. mListed prevents a second removal.
Chest::~Chest() {
    if (mListed) NewInvStore::RemoveChest(&mSlots);
}

void Chest::OnDestroy() {
    NewInvStore::RemoveChest(&mSlots);
    mListed = false;
}

namespace {
Chest* ChestOn(eng::GameObject& obj) {
    Chest* chest = obj.GetComponent<Chest>();
    if (chest == nullptr) eng::Log::Warning("Chest : structure " + obj.name() + " has no Chest component");
    return chest;
}
} // namespace

void Chest::LoadInto(eng::GameObject& obj, const Fields& res) {
    if (Chest* chest = ChestOn(obj)) chest->Load(res);
}

void Chest::LoadToolInto(eng::GameObject& obj, const Fields* res) {
    // A null record still reaches LoadTool, as an empty optional.
    if (Chest* chest = ChestOn(obj)) chest->LoadTool(res ? std::optional<Fields>(*res) : std::nullopt);
}
