// The hub's rule for items arriving (the hook, the rod, a hand pick-up, fetched water,
// creature drops): a crate is opened by the crate table, the very first crate after the
// opening gives the starter pack instead and brings the debris back into view; anything
// else goes into the bag, and what the bag cannot take is lost with the hint "库存满了！".
// Any hub implementation can use it; main thread only.
#pragma once

#include <functional>

class UIHub;

class ItemIntake {
public:
    // Text-table id of the full-bag hint ("库存满了！").
    static constexpr const char* BAG_FULL = "hint.bag_full";
    static constexpr int STARTER_COUNT = 30; // of rag, planks and scrap

    // `firstPlay`: the first-play opening is running (its crate is opened as any other).
    // `firstBox` runs when the starter pack is given (the spawner's scale back to 1).
    static void AddItem(UIHub& hub, int iid, int num, bool firstPlay, const std::function<void()>& firstBox = {});
    // Into the bag; false (with the hint) when not everything fitted. An item id the item
    // table does not know is logged and changes nothing.
    static bool AddBagItem(UIHub& hub, int iid, int num);
};
