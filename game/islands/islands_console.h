// Console commands of the islands, through the game's own operations: `sail ISLAND` (as
// the sea chart's explore button), `home`, `island` (resources and beasts), `part IID`
// and `craft-raft` (the raft-building screen's buttons), and on an island `goto KIND`
// (a developer's step next to the nearest tree, rock, soil, carrot, beast or the boat,
// facing it), `use IID` (a quick-bar tool into the hand), `strike` (the main button),
// `pickup`; plus the "island" section of state dumps.
#pragma once

class IslandsConsole {
public:
    static void Register();
};
