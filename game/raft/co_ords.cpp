// A cell coordinate of the raft grids: level (or layer), column and row.
#include "game/raft/co_ords.h"

std::string CoOrds::ToString() const {
    return "Coordinate: (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}
