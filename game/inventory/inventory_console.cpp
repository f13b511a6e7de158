// Developer console commands for the bag.
#include "game/inventory/inventory_console.h"

#include "engine/core/console.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"

#include <string>

namespace {
// Lets a developer put items into the bag and print what it holds. Give checks its arguments,
// measures the bag and the overflow list, adds through AddToStoreBag and works out from the
// differences where the items went. Bag only reads. Register binds both to their console names.
eng::ConsoleResult Give(const eng::ConsoleArgs& args) {
    const int iid = args.Int(0);
    const int num = args.Int(1);
    if (!ItemStore::HasItem(iid)) return eng::ConsoleResult::Fail("unknown item " + std::to_string(iid));
    if (num < 1) return eng::ConsoleResult::Fail("count must be 1 or more");
    const int bagBefore = NewInvStore::GetBagItemNum(iid);
    const std::size_t waitingBefore = NewInvStore::GetStoreBag().size();
    NewInvStore::AddToStoreBag(iid, num);
    const int placed = NewInvStore::GetBagItemNum(iid) - bagBefore;
    std::string out = "gave " + std::to_string(num) + " x " + std::to_string(iid) + ": " + std::to_string(placed) +
                      " in the bag";
    // A new entry goes to the back of the list, so when the list has grown, back() is this
    // command's. With no empty slot and space for 4 in a stack, giving 10 reports 0 in the bag and
    // 10 waiting, because CanAddBagItem refuses the count as a whole.
    if (NewInvStore::GetStoreBag().size() > waitingBefore)
        out += ", " + std::to_string(NewInvStore::GetStoreBag().back().num) + " waiting in the overflow list";
    return eng::ConsoleResult::Ok(out);
}

eng::ConsoleResult Bag(const eng::ConsoleArgs&) {
    std::string out;
    for (int i = 0; i < NewInvStore::SIZE; ++i) {
        out += (i < 10 ? " " : "") + std::to_string(i) + ": ";
        if (const auto& item = NewInvStore::GetBagItem(i)) {
            out += std::to_string(item->iid) + " " + ItemStore::GetItem(item->iid).name + " x " +
                   std::to_string(item->num);
            // 0 means the slot has no durability entry, so nothing is printed for it.
            if (const int hp = NewInvStore::GetBagToolHP(i); hp > 0) out += " (durability " + std::to_string(hp) + ")";
        } else {
            out += "-";
        }
        out += '\n';
    }
    out += "overflow:";
    if (NewInvStore::GetStoreBag().empty()) out += " none";
    for (const ItemInfo& item : NewInvStore::GetStoreBag())
        out += " " + std::to_string(item.iid) + "x" + std::to_string(item.num);
    return eng::ConsoleResult::Ok(out);
}
} // namespace

void InventoryConsole::Register() {
    eng::Console::Register("give", "give IID N", "adds N of item IID to the bag; what does not fit waits in the overflow list",
                           "ii", Give);
    eng::Console::Register("bag", "bag", "prints the bag's slots, durabilities and the overflow list", "", Bag);
}
