// Fixture: the state layer including the save layer below it.
#pragma once
#include "game/core/save/record.h"
