// Fixture: the flow reaching the screens through the hub, and once past it.
#include "game/core/flow/flow.h"
#include "game/ui/hub/ui_hub.h"
#include "game/ui/screen.h"
