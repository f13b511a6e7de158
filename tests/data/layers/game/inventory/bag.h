// Fixture: the bag, with one include that is not a path from the source root.
#pragma once
#include "game/core/ids/iid.h"
#include "slot.h"
