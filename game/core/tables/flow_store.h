// The "flowmaterials" table: the debris mix of each game stage.
#pragma once

#include "game/core/tables/flow.h"

#include <map>

class FlowStore {
public:
    static void Init();

    // The stage's mix; else the warning "Flow : <stage> doesn't exist !" and an empty
    // mix. Callers that change a mix work on a copy.
    static const Flow& GetFlow(int stage);

    static const std::map<int, Flow>& GetAll();
    static void ResetForTests();

private:
    static inline std::map<int, Flow> mFlows;
    static inline bool mLoaded = false;
};
