// The production and farming models: fire, night glow, the goods on the stations (food,
// water, the cup) and the crop stages, registered as templates the queues and plots copy.
#pragma once

class CraftingModels {
public:
    // Registers "Fx/Fire", "Fx/Halo", "Food/<id>" for every food and crop stage the
    // queues and plots show, and "Tool/1008" (the cup). Safe to call more than once.
    static void Register();
};
