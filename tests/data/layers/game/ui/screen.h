// Fixture: a screen, at the top.
#pragma once
#include "game/core/flow/flow.h"
#include "game/ui/hub/ui_hub.h"
