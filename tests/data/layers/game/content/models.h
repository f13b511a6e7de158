// Fixture: content at the top, including anything below.
#pragma once
#include "game/core/flow/flow.h"
#include "game/ui/screen.h"
