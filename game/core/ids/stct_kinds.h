// Every structure kind, one row each, keyed by structure code: the grid, the loader, the
// save store, the templates and the models all read them here.
#pragma once

#include "game/core/ids/stct_kind.h"

#include <span>

class StctKinds {
public:
    // In item-id order: raft equipment (family 4), then building parts (family 6).
    static std::span<const StctKind> All();
    // The kind of a structure code; none for EMPTY, BOAT and codes that name no kind.
    static const StctKind* Find(int sid);
    static bool IsKnown(int sid) { return Find(sid) != nullptr; }
    // The footprint of a structure code; a code that names no kind counts as one cell.
    static StctKind::footprint FootprintOf(int sid);
};
