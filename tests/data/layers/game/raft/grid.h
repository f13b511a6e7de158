// Fixture: a header of the grid.
#pragma once
#include "game/core/save/record.h"
