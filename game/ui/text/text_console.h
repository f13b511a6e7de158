// Developer console command on the text table's language.
#pragma once

class TextConsole {
public:
    // Registers "lang"; called once at boot.
    static void Register();
};
