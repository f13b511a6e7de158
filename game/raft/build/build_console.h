// Console commands for building without the screens, through build mode's own
// operations (grid, price, record): `build`, `unbuild`, `raft`, `raft-level`.
#pragma once

class BuildConsole {
public:
    static void Register();
};
