// Fixture: the bottom layer, engine only.
#pragma once
#include "engine/core/other.h"
#include <vector>
