// The sailing raft's parts made at the shipway at raft level 0: the shipway's recipes in
// table order (mast, anchor, sail, oar), each made once from its materials in the bag
// and the chests; with all of them made the raft is crafted (raft level 1) and stands on
// the shipway. The raft-building screen (UISail) and the console's `part` and
// `craft-raft` go through here.
#pragma once

#include <string>
#include <vector>

class SailParts {
public:
    static constexpr int SLOTS = 4;

    // The part ids: the first min(slots, recipes) shipway recipes.
    static std::vector<int> Ids();
    // Display names of the four parts ("mast" and so on, from the text table); others as in the table.
    static std::string Name(int iid);
    // Whether every material of part `iid` is owned in full.
    static bool CanMake(int iid);
    // Makes part `iid` (pays its materials, records it); false with the reason.
    static bool Make(int iid, std::string& why);
    static bool AllMade();
    // Every part made: raft level 1 (or the next), the model on the shipway. False with
    // the reason otherwise.
    static bool Craft(std::string& why);
};
