// Developer console commands on the survivor's progress and the preference store.
#pragma once

class SpineConsole {
public:
    // Registers "xp", "vitals" and "prefs"; called once at boot.
    static void Register();
};
