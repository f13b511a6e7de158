// Developer console command for the first-play guide: guide-done.
#pragma once

class GuideConsole {
public:
    // Registers the command once at boot; it acts only through the guide store's operations.
    static void Register();
};
