// Fixture: the grid including the bag, a folder of its own layer.
#include "game/raft/grid.h"
#include "game/inventory/bag.h"
