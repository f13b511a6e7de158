// Eating, drinking and using from the bag.
#include "game/ui/hud/item_use.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/item_type.h"
#include "game/core/ids/sound.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"

// Decides what can be consumed from a bag slot and carries it out on the store. EdibleType
// supplies the id and type that Consume takes, and Consume checks the slot again before any
// change, since the bag may have moved on in between.
int ItemUse::Container(int drink) { return drink == Iid::SWATER || drink == Iid::WATER ? Iid::CUP : Iid::EMPTY_BARREL; }

bool ItemUse::Consume(int index, int iid, int type) {
    if (type != ItemType::USE && type != ItemType::DRINK && type != ItemType::EAT) return false;
    const auto& it = NewInvStore::GetBagItem(index);
    if (!it || it->iid != iid) return false; // the slot changed under the panel
    if (type == ItemType::USE) {
        NewInvStore::ConsumeBagItem(index, iid, 1);
    } else if (type == ItemType::DRINK) {
        SoundManager::PlaySound(Sound::DRINK);
        NewInvStore::ConsumeBagItem(index, iid, 1);
        const int container = Container(iid);
        // Asked only after the drink has been taken out, so any room that frees counts for the
        // container.
        if (NewInvStore::CanAddBagItem(container, 1)) NewInvStore::AddBagItem(container, 1);
        else NewInvStore::AddToStoreBag(container, 1);
    } else {
        SoundManager::PlaySound(Sound::EAT);
        NewInvStore::ConsumeBagItem(index, iid, 1);
    }
    return true;
}

// Writes the id only on success, so check the result before reading it; a null pointer is accepted
// when just the type matters.
int ItemUse::EdibleType(int slot, int* iid) {
    if (slot < 0) return 0;
    const auto& it = NewInvStore::GetBagItem(slot);
    if (!it) return 0;
    // An id without a table row is treated as EMPTY and so refused below.
    const int type = ItemStore::HasItem(it->iid) ? ItemStore::GetItem(it->iid).type : ItemType::EMPTY;
    if (type != ItemType::EAT && type != ItemType::DRINK && type != ItemType::USE) return 0;
    if (iid) *iid = it->iid;
    return type;
}
