// The "material" table: the ingredients of every product (hand crafts, queue products,
// building parts and boat parts).
#pragma once

#include "game/core/tables/mtrl.h"

#include <vector>

class MtrlStore {
public:
    static void Init();

    // A new list of the ingredient rows of product iid in table order; empty when none.
    static std::vector<Mtrl> GetMtrlList(int iid);

    static const std::vector<Mtrl>& GetAll();
    static void ResetForTests();

private:
    static inline std::vector<Mtrl> mMtrls;
    static inline bool mLoaded = false;
};
