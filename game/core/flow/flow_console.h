// Developer console commands for the game flow: run ticks, continue, new game, restart.
#pragma once

class FlowConsole {
public:
    static void Register();
};
