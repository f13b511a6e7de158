// The debris mix of one game stage.
#include "game/core/tables/flow.h"

void Flow::Add(const FlowMtrl& entry) {
    MtrlList.push_back(entry);
    TotalWeight += entry.weight;
}

int Flow::GetCount(int iid) const {
    for (const FlowMtrl& m : MtrlList) {
        if (m.mid == iid) return m.count;
    }
    return 1;
}
