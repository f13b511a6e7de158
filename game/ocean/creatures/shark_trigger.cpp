// The shark's trigger volume.
#include "game/ocean/creatures/shark_trigger.h"

#include "game/ocean/creatures/shark_ctrl.h"

// Passes contacts and blows on the trigger volume to the shark, if its script reference still
// holds one.
void SharkTrigger::OnTriggerEnter(eng::GameObject& other) {
    if (SharkCtrl* s = ScriptShark.get()) s->TriggerEnter(other);
}

void SharkTrigger::UnderAttack(int atk) {
    if (SharkCtrl* s = ScriptShark.get()) s->UnderAttack(atk);
}
