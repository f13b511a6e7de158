// Developer console commands on the hub and the HUD: what the HUD shows, and the hub's
// own operations where the screen that will raise them is not there yet.
#pragma once

class HudConsole {
public:
    // Registers "hud", "catch", "item-click", "trash", "use-tool"; once at boot.
    static void Register();
};
