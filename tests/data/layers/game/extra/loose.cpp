// Fixture: a folder the layer table does not name.
#include "game/core/ids/iid.h"
