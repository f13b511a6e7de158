// Fixture: the save layer reaching up into the survivor state.
#include "game/core/save/record.h"

#include "game/core/state/store.h"
// #include "game/content/models.h" is only a comment
