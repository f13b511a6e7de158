// Console commands and the state dump's "input" section for the player's controls:
// `bind ACTION KEY`, `bind-reset [ACTION]`, `bindings`, `control NAME VALUE`.
#pragma once

class ControlsConsole {
public:
    static void Register();
};
