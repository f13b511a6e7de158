// The octopus's trigger volume.
#include "game/ocean/creatures/octopus_trigger.h"

#include "game/ocean/creatures/octopus_ctrl.h"

// Passes contacts and blows on the trigger volume to the octopus, doing nothing once the script
// reference is empty.
void OctopusTrigger::OnTriggerEnter(eng::GameObject& other) {
    if (OctopusCtrl* o = ScriptOctopus.get()) o->TriggerEnter(other);
}

void OctopusTrigger::UnderAttack(int atk) {
    if (OctopusCtrl* o = ScriptOctopus.get()) o->UnderAttack(atk);
}
