// The layouts of the build screen ("uiprefabs/UIBuild") and the raft-upgrade screen
// ("uiprefabs/UIUpgrade"), and the guide's pointing hands ("ui/Hand", "ui/RightHand"):
// what an editor would hold for them, with every widget wired to its screen.
#pragma once

#include <vector>

class BuildScreens {
public:
    static constexpr const char* BUILD = "uiprefabs/UIBuild";
    static constexpr const char* UPGRADE = "uiprefabs/UIUpgrade";
    static constexpr const char* HAND = "ui/Hand";
    static constexpr const char* RIGHT_HAND = "ui/RightHand";

    // The structure list, top to bottom: the floor first (the first-build guide points
    // at it), the other building parts, then the furniture and the equipment.
    static const std::vector<int>& ListSids();
    // Material rows of the raft-upgrade screen (one per "boat" row of a level).
    static constexpr int UPGRADE_ROWS = 4;
    // Slots of the build screen's materials panel (the most rows a structure's recipe has).
    static constexpr int RES_SLOTS = 4;

    static void Register();
};
