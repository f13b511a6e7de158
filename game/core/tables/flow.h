// The debris mix of one game stage: its kinds in file order and their total weight.
#pragma once

#include "game/core/tables/flow_mtrl.h"

#include <vector>

class Flow {
public:
    std::vector<FlowMtrl> MtrlList;
    float TotalWeight = 0;

    void Add(const FlowMtrl& entry);

    // Units one piece of iid yields: count of the first entry for it, 1 when none.
    int GetCount(int iid) const;
};
