// The production screen's order and take-out steps.
#include "game/crafting/queue/production.h"

#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/compose_store.h"
#include "game/core/tables/xp_store.h"
#include "game/crafting/queue/compose_queue.h"
#include "game/inventory/new_inv_store.h"

// Each step here runs its checks before its changes, so a refusal leaves the queue, the bag and
// the materials alone. Order asks about materials before PollID, because a successful PollID
// already fills a slot; experience and payment follow it. TakeOut needs a finished product and
// room in the bag before the slot is cleared.
std::string Production::Order(ComposeQueue& queue, int iid) {
    if (!NewInvStore::IsAfford(Sid::ToSid(iid))) return NO_MATERIALS;
    if (!queue.PollID(iid)) return QUEUE_FULL;
    if (GameManager* gm = GameManager::Instance()) gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::MAKE)));
    NewInvStore::ConsumeMtrl(iid);
    return "";
}

std::string Production::TakeOut(ComposeQueue& queue, int slot) {
    const int iid = queue.GetID(slot);
    // With CurrentIndex 2 still running, slots 0 and 1 pass and 2 is refused until the state is
    // done.
    const bool finished = iid != 0 && (slot < queue.CurrentIndex ||
                                       (slot == queue.CurrentIndex && queue.State() == ComposeQueue::state::done));
    if (!finished) return "not finished";
    const int num = ComposeStore::GetCompose(iid).num;
    if (!NewInvStore::CanAddBagItem(iid, num)) return BAG_FULL;
    // iid was read earlier because the slot may hold another product after this.
    queue.RemoveID(slot);
    NewInvStore::AddBagItem(iid, num);
    // The guide's lesson is learnt when drinkable water is in the bag, not when ordered.
    if (iid == Iid::WATER) NoviceGuide::AddStep(NoviceGuide::COM);
    return "";
}
