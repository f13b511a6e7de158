// The "survival" table: what each food, drink and medicine adds to VP, TP and HP.
#pragma once

#include "game/core/tables/survival.h"

#include <vector>

class SurvivalStore {
public:
    static void Init();

    // The first row for iid, or nullptr when the item is not consumable.
    static const Survival* GetSurvaival(int iid);

    static const std::vector<Survival>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Survival> mSurvivals;
    static inline bool mLoaded = false;
};
