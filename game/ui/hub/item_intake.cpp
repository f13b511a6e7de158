// Items arriving: crates, the starter pack, the bag and the full-bag hint.
#include "game/ui/hub/item_intake.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/key.h"
#include "game/core/tables/box_store.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/hub/ui_hub.h"

#include <random>

namespace {
// Draws a whole number with both ends included: 2 and 4 give 2, 3 or 4. The engine is static, so
// it is seeded once, on the first call.
int Between(int lo, int hi) {
    static std::mt19937 engine{std::random_device{}()};
    // The distribution requires lo <= hi; reversed ends are swapped to meet that.
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine);
}
} // namespace

bool ItemIntake::AddBagItem(UIHub& hub, int iid, int num) {
    if (!ItemStore::HasItem(iid)) {
        eng::Log::Warning("ItemIntake : item " + std::to_string(iid) + " doesn't exist ! nothing added");
        return false;
    }
    // A crate roll of 0 ends here and counts as success, with neither banner nor hint.
    if (num < 1) return true;
    if (!NewInvStore::AddBagItem(iid, num)) {
        hub.ShowHint(BAG_FULL);
        return false;
    }
    hub.ShowItemBanner(iid, num);
    return true;
}

void ItemIntake::AddItem(UIHub& hub, int iid, int num, bool firstPlay, const std::function<void()>& firstBox) {
    const int box = BoxStore::GetBoxIndex(iid);
    if (box < 0) {
        AddBagItem(hub, iid, num);
        return;
    }
    // Only the key's presence counts. A crate opened during first play does not write it, so the
    // starter pack is still to come.
    if (!eng::Prefs::HasKey(Key::IS_FIRST_BOX) && !firstPlay) {
        eng::Prefs::SetInt(Key::IS_FIRST_BOX, 1);
        for (int starter : {Iid::THATCH, Iid::PLANK, Iid::SCRAP}) AddBagItem(hub, starter, STARTER_COUNT);
        hub.ShowStateHint();
        if (firstBox) firstBox();
        return;
    }
    // Each material is rolled and added on its own; one that does not fit does not stop the rest.
    for (const BoxMtrl& m : BoxStore::GetBoxMtrlList(box)) AddBagItem(hub, m.mid, Between(m.min, m.max));
}
