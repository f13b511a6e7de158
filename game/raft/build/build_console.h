// Console commands for building without the screens, through build mode's own
// operations (grid, price, record): `build`, `unbuild`, `move`, `raft`, and the helpers
// `chest-put`, `raft-level` and `upgrade-screen`.
#pragma once

class BuildConsole {
public:
    static void Register();
};
