// Experience events: the "getexp" table's first column, one per kind of action that
// earns experience.
#pragma once

class XPEvent {
public:
    static constexpr int COLLECT = 1;
    static constexpr int CANCEL = 2;
    static constexpr int PICKUP = 3;
    static constexpr int USE = 4;
    static constexpr int FISH = 5;
    static constexpr int MAKE = 6;
    static constexpr int ATTACK = 7;
    static constexpr int DEFEAT = 8;
};
