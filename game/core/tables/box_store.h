// The "box" table: the crate kinds and their possible contents.
#pragma once

#include "game/core/tables/box.h"

#include <vector>

class BoxStore {
public:
    static void Init();

    // Position of the crate kind iid; -1 when the item is not a crate.
    static int GetBoxIndex(int iid);

    // What one crate of the kind at index holds: k entries drawn by Box::GetList with k
    // uniform in 2..4. An index outside the table gives an empty list.
    static std::vector<BoxMtrl> GetBoxMtrlList(int index);
    // The same with the caller's draws (below(n) uniform in [0, n)).
    static std::vector<BoxMtrl> GetBoxMtrlList(int index, const Box::Draw& below);

    static const std::vector<Box>& GetBoxes();
    static void ResetForTests();

private:
    static inline std::vector<Box> mBoxes;
    static inline bool mLoaded = false;
};
