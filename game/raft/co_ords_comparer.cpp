// Orders grid coordinates by row (up or down) and then by column, for the raft's edge runs.
#include "game/raft/co_ords_comparer.h"

int CoOrdsComparer::Compare(const CoOrds& a, const CoOrds& b) const {
    if (a.z != b.z) {
        const int byZ = a.z < b.z ? -1 : 1;
        return mIsUp ? byZ : -byZ;
    }
    if (a.y != b.y) return a.y < b.y ? -1 : 1;
    return 0;
}
