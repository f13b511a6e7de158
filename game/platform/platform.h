// Device and service facts the game asks the platform for. On the desktop there is no
// vendor SDK: the answers are fixed (always online, no daily bonus, a capable device).
#pragma once

#include <string>

class Platform {
public:
    static bool CheckNetworkAccess() { return true; }
    // -1: no daily bonus can be offered.
    static int GetBonusCount() { return -1; }
    static std::string GetPhoneModel() { return "Desktop"; }
    // Memory figure in MB, the unit the device tier reads.
    static int GetPhoneMemory() { return 8192; }
    static int GetAPILevel() { return 33; }
};
