// Fixture: an engine header that reaches into the game.
#pragma once
#include "engine/core/other.h"
#include "game/core/ids/iid.h"
