// Structure codes: a byte per structure kind, the item id with its family digit moved
// to the end (6000 floor -> 6, 4012 item net -> 124), and the two conversions.
#pragma once

class Sid {
public:
    static constexpr int EMPTY = 0;
    static constexpr int BOAT = 1;

    // Building parts (family 6).
    static constexpr int BASE = 6;      // floor, 6000
    static constexpr int WINDOW = 16;   // 6001
    static constexpr int DOOR = 26;     // 6002
    static constexpr int WALL = 36;     // 6003
    static constexpr int STAIRS = 46;   // 6004
    static constexpr int BED = 56;      // 6005
    static constexpr int CHAIR = 66;    // 6006
    static constexpr int TABLE = 76;    // 6007
    static constexpr int PILLAR = 86;   // 6008
    static constexpr int RAIL = 96;     // 6009

    // Raft equipment (family 4).
    static constexpr int CHEST = 14;             // 4001
    static constexpr int WATER_PURIFIER = 24;    // 4002
    static constexpr int COOKING_STATION = 34;   // 4003
    static constexpr int FURNACE = 54;           // 4005
    static constexpr int POT = 74;               // 4007
    static constexpr int PURIFIER = 84;          // 4008, the distiller
    static constexpr int SIMPLE_CROPPLOT = 94;   // 4009
    static constexpr int TREE_CROPPLOT = 104;    // 4010
    static constexpr int SHIPWAY = 114;          // 4011
    static constexpr int ITEM_NET = 124;         // 4012

    // iid / 1000 + (iid mod 1000) * 10. Meant for ids 0..9999 whose number within
    // the family is below 26, so the code fits a byte; other ids give codes that do not
    // round-trip.
    static constexpr int ToSid(int iid) { return iid / 1000 + (iid % 1000) * 10; }

    // sid / 10 + (sid mod 10) * 1000: the inverse of ToSid for every structure code.
    static constexpr int ToIid(int sid) { return sid / 10 + (sid % 10) * 1000; }
};
