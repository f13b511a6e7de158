// Fixture: the save layer including below it and its own folder.
#pragma once
#include "game/core/ids/iid.h"
#include "game/core/save/codec.h"
