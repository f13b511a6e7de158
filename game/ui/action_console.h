// Developer console commands that work the action buttons as a player would: `tool IID`
// takes a tool from the quick bar, `throw SECONDS` charges the hook or the rod that long
// and lets go, `swing` swings the tool in hand. The dump's "hub" section gains the
// buttons' modes and the tool in hand.
#pragma once

class ActionConsole {
public:
    static void Register();
};
