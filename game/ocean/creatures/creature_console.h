// Developer console and state dump for the creatures: `attack` starts today's attack now,
// `octopus` makes the octopus surface, `aim` turns the castaway's view onto a creature and
// `goto` puts the castaway somewhere (for strikes in headless runs); the dump's
// "creatures" section holds both creatures, the warning, the arrow and the life bars.
#pragma once

class CreatureConsole {
public:
    // Registers the commands and the dump section once at boot.
    static void Register();
};
